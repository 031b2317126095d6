pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// Confirms the removal of the selected application and lets the user tick the leftovers that go with it.
RemovalSheet {
    id: root

    required property AppsViewModel model

    flow: model.removal
    sheetWidth: 560
    title: model.question
    footnote: model.removalText
    confirmEnabled: flow.canConfirm && model.hasSelection

    PXText {
        Layout.fillWidth: true
        text: root.permanent ? "모든 항목이 바로 영구 삭제됩니다. 되돌릴 수 없습니다."
                             : "모든 항목은 휴지통으로 이동하며 끝난 뒤 되돌릴 수 있습니다. 휴지통을 비워야 공간이 확보됩니다."
        color: root.permanent ? PX.palette.dangerText : PX.palette.text2
    }
    RowLayout {
        visible: root.model.hasSelection
        spacing: PX.space.md

        PXSymbol { Layout.preferredWidth: 24; name: "checkmark.square.fill"; size: 18; color: PX.palette.accentText }
        ColumnLayout {
            spacing: 2

            PXText { text: "앱 본체"; font: PX.typo.bodyStrong }
            PXCaption { text: root.model.selectedApp.path; elide: Text.ElideMiddle }
        }
        PXText { text: root.model.selectedApp.sizeText; font: PX.typo.metric }
    }
    PXDivider {}
    PXPage {
        Layout.fillHeight: false
        // In a low window the list gives way, so that the options below it stay in view.
        Layout.maximumHeight: Math.max(120, Math.min(260, Window.height - 420))
        Layout.leftMargin: -padding
        Layout.rightMargin: -padding
        visible: root.model.leftovers.count > 0
        topPadding: 0
        bottomPadding: 0
        spacing: PX.space.sm

        PXRepeater {
            model: root.visible ? root.model.leftovers : null

            LeftoverRow {
                required property int index
                required property string key
                required property bool isTicked

                divided: index > 0
                checkable: true
                checked: isTicked
                onToggled: root.model.toggle(key)
            }
        }
    }
    PXDivider { visible: root.model.leftovers.count > 0 }
    PXCaption { text: "앱이 실행 중이면 제거할 수 없습니다. 먼저 앱을 종료하세요."; color: PX.palette.warningText }
    DeleteImmediatelyOption { flow: root.flow }
}
