import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A question with one action, destructive unless told otherwise. It closes itself on either answer.
//   PXConfirmationDialog { id: dialog; title: "…"; message: "…"; confirmText: "비우기"; onConfirmed: … }
//   PXButton { onClicked: dialog.open() }
PXSheet {
    id: root

    property alias message: label.text

    sheetWidth: 440
    destructive: true
    onConfirmed: close()
    onCancelled: close()

    PXText {
        id: label

        Layout.fillWidth: true
        color: PX.palette.text2
    }
}
