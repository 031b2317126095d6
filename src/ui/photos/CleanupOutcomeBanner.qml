import Pebblenix.Ui

// How the last attempt to delete photos ended.
PXNotice {
    required property PhotoCleanupFlow flow

    visible: text !== ""
    tint: flow.succeeded ? PX.palette.success : PX.palette.warning
    symbol: flow.succeeded ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
    text: flow.outcomeText
    dismissible: true
    onDismissed: flow.dismissOutcome()
}
