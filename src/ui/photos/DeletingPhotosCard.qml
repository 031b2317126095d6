import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Covers a screen while photos are deleted, and brings the window to the front with the outcome.
PXCover {
    id: root

    required property PhotoCleanupFlow flow

    visible: flow.isDeleting
    title: "사진을 삭제하는 중…"
    maxWidth: 420
    spacing: PX.space.md

    PXSpinner { Layout.alignment: Qt.AlignHCenter; size: 32 }
    PXText { Layout.fillWidth: true; text: root.title; font: PX.typo.title; horizontalAlignment: Text.AlignHCenter }
    PXText {
        Layout.fillWidth: true
        text: "macOS가 ‘사진 삭제’ 확인 창을 띄웁니다. 그 창에서 ‘삭제’를 눌러야 지워집니다. 창이 보이지 않으면 다른 창 뒤에 있는지 확인해 주세요."
        color: PX.palette.text2
        horizontalAlignment: Text.AlignHCenter
    }
    Connections {
        function onOutcomeChanged() {
            if (root.flow.outcomeText !== "")
                root.Window.window?.requestActivate()
        }

        target: root.flow
    }
}
