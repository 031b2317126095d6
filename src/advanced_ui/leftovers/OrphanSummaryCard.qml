import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// What the leftovers add up to, and the commands that act on their list.
PXCard {
    id: root

    required property OrphanViewModel model

    style: PXCard.Hero
    verticalPadding: PX.space.xl
    spacing: PX.space.sm

    RowLayout {
        spacing: PX.space.xl

        ColumnLayout {
            spacing: 0

            PXCaption { text: "삭제된 앱의 찌꺼기" }
            RowLayout {
                spacing: PX.space.sm

                PXText { Layout.alignment: Qt.AlignBaseline; text: root.model.reclaimableText; font: PX.typo.display }
                PXCaption { Layout.alignment: Qt.AlignBaseline; text: "예상" }
            }
        }
        PXButton {
            role: PXButton.Primary
            text: "휴지통으로 이동…"
            enabled: root.model.hasSelection && !root.model.isBusy
            onClicked: root.model.requestRemoval()
        }
    }
    PXCaption {
        text: "다른 디스크나 폴더에서 실행하는 앱의 데이터일 수 있습니다. 아무것도 미리 체크되지 않으며, 모든 항목은 휴지통으로 이동하고 되돌릴 수 있습니다."
    }
    RowLayout {
        Layout.leftMargin: -PX.space.xs
        Layout.rightMargin: -PX.space.xs
        enabled: !root.model.isBusy
        spacing: PX.space.sm

        PXButton {
            role: PXButton.Tertiary
            text: "확실한 항목 모두 선택"
            enabled: root.model.rows.count > 0
            onClicked: root.model.selectCertain()
        }
        PXButton {
            role: PXButton.Tertiary
            text: root.model.quickSelectText
            enabled: root.model.quickSelectCount > 0
            onClicked: root.model.selectQuickKinds()
        }
        PXButton {
            role: PXButton.Tertiary
            text: "선택 해제"
            enabled: root.model.hasSelection
            onClicked: root.model.clearSelection()
        }
        PXSpacer {}
        PXButton {
            role: PXButton.Tertiary
            text: "다시 분석"
            busy: root.model.isLoaded && root.model.isLoading
            onClicked: root.model.load()
        }
    }
}
