import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The card of a long read-only operation. Screens show it through ScanOverlayHost.
PXCover {
    id: root

    property string detail
    property real bob

    signal cancel
    signal hide

    onActiveFocusChanged: if (activeFocus) hideButton.forceActiveFocus()

    SequentialAnimation on bob {
        running: root.visible && !PX.reduceMotion
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: -5; duration: 1200; easing.type: Easing.InOutQuad }
        NumberAnimation { from: -5; to: 0; duration: 1200; easing.type: Easing.InOutQuad }
    }

    Image {
        Layout.alignment: Qt.AlignHCenter
        // The texts and the buttons come first in a low window.
        visible: status === Image.Ready && root.height >= 440
        source: "../art/ScanMascot.svg"
        sourceSize { width: 190; height: 130 }
        transform: Translate { y: root.bob }
    }
    ColumnLayout {
        spacing: PX.space.sm

        PXText {
            Layout.fillWidth: true
            text: root.title
            horizontalAlignment: Text.AlignHCenter
            font: PX.typo.title
        }
        PXText {
            Layout.fillWidth: true
            text: root.detail
            horizontalAlignment: Text.AlignHCenter
            color: PX.palette.text2
        }
        PXCaption { text: "파일은 읽기만 하고 바꾸거나 지우지 않습니다."; horizontalAlignment: Text.AlignHCenter }
    }
    PXProgressBar { indeterminate: true; Accessible.ignored: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: PX.space.md

        PXButton { id: hideButton; text: "가리기"; onClicked: root.hide() }
        PXButton { role: PXButton.Primary; text: "중지"; onClicked: root.cancel() }
    }
}
