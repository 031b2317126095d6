import Pebblenix.Ui

// The confirmation of a RemovalFlow. Give it a title, a confirmText and content, as for any sheet.
PXSheet {
    required property RemovalFlow flow
    readonly property bool permanent: flow.deleteImmediately

    visible: flow.isConfirming
    destructive: permanent
    confirmEnabled: flow.canConfirm
    onConfirmed: flow.confirm()
    onCancelled: flow.cancel()
}
