import QtQuick
import Pebblenix.Ui

// Holds a screen and covers it with the scan card while `isRunning`, until the user hides the card for that run.
//   ScanOverlayHost { isRunning: model.isScanning; title: "…"; detail: "…"; onCancel: model.cancel()
//                     PXPage { anchors.fill: parent } }
Item {
    id: root

    default property alias content: screen.data
    property bool isRunning
    property alias title: card.title
    property alias detail: card.detail
    property bool hidden

    signal cancel

    onIsRunningChanged: if (isRunning) hidden = false

    Item {
        id: screen

        anchors.fill: parent
    }
    ScanOverlay {
        id: card

        active: root.isRunning && !root.hidden
        enabled: active
        visible: opacity > 0
        opacity: active ? 1 : 0
        onCancel: root.cancel()
        onHide: root.hidden = true

        Behavior on opacity {
            NumberAnimation { duration: PX.motion.fade; easing.type: Easing.OutQuad }
        }
    }
}
