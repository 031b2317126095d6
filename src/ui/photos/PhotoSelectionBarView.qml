import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The totals of the selected photos, and the way to clean them up.
PXBottomBar {
    id: root

    required property PhotosScreenModel model
    readonly property bool blocked: model.frame.failureMessage !== ""

    signal showGroupRequested

    RowLayout {
        visible: warning.text !== ""
        spacing: PX.space.sm

        PXLabel {
            id: warning

            Layout.fillWidth: false
            symbol: "exclamationmark.triangle.fill"
            text: root.model.selection.fullySelectedWarning
            font: PX.typo.caption
            color: PX.palette.warningText
        }
        PXButton {
            visible: root.model.selection.fullySelectedGroup !== ""
            role: PXButton.Tertiary
            text: "그룹 보기"
            onClicked: root.showGroupRequested()
        }
    }
    PXLabel {
        visible: root.blocked
        symbol: "exclamationmark.circle"
        text: "사진 보관함을 다시 읽지 못해 선택한 항목을 정리할 수 없습니다. 다시 불러온 뒤 진행하세요."
        font: PX.typo.caption
        color: PX.palette.warningText
    }
    RowLayout {
        spacing: PX.space.md

        PXText { Layout.fillWidth: true; text: root.model.selection.summaryText; font: PX.typo.bodyStrong }
        PXButton { text: "선택 해제"; enabled: !root.model.frame.isBusy; onClicked: root.model.clearSelection() }
        PXButton {
            visible: !root.model.activity.deletesDirectly
            role: PXButton.Primary
            text: "선택 항목 정리하기"
            help: "먼저 백업하고 검증한 뒤 정리합니다. 이 화면에서는 아무것도 삭제하지 않습니다."
            enabled: !root.model.frame.isBusy && !root.blocked
            onClicked: root.model.openBackup()
        }
        PXButton {
            visible: root.model.activity.deletesDirectly
            role: PXButton.Primary
            text: busy ? "확인 준비 중…" : "선택 항목 삭제…"
            help: "백업 없이 바로 정리합니다. 삭제 전에 확인을 받고, 삭제한 사진은 ‘최근 삭제된 항목’에서 30일 동안 되살릴 수 있습니다."
            busy: root.model.activity.isPreparingCleanup
            enabled: !root.model.frame.isBusy && !root.blocked
            onClicked: root.model.cleanup.request()
        }
    }
}
