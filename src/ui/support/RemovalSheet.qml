import Pebblenix.Ui

// The confirmation of a RemovalFlow. Give it a title and content, as for any sheet.
PXSheet {
    required property RemovalFlow flow
    readonly property bool permanent: flow.deleteImmediately

    visible: flow.isConfirming
    destructive: permanent
    confirmText: permanent ? "바로 삭제" : "휴지통으로 이동"
    confirmEnabled: flow.canConfirm
    onConfirmed: flow.confirm()
    onCancelled: flow.cancel()
}
