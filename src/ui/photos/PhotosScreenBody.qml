pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// What stands above the thumbnails once the library is loaded.
ColumnLayout {
    id: root

    required property PhotosScreenModel model

    spacing: PX.space.lg

    PXDetailHero {
        tag: "사진 보관함"
        headline: root.model.overview.libraryHeadline
        detail: "중복·유사 사진을 찾아 직접 선택할 수 있습니다. 정리하기 전에 항상 백업을 검증합니다."
        symbol: "photo.on.rectangle.angled"
    }
    PXLabel {
        visible: root.model.frame.isLimited
        symbol: "lock.fill"
        text: "제한된 접근: 허용된 사진만 분석됩니다."
        color: PX.palette.warningText
    }
    PXNotice {
        visible: root.model.activity.hasInterruptedBackup
        tint: PX.palette.warning
        symbol: "externaldrive.badge.exclamationmark"
        text: "중단된 백업이 있습니다 · 백업 및 검증에서 이어서 진행하세요"

        BackupLink { onClicked: root.model.openBackup() }
    }
    PXNotice {
        visible: text !== ""
        symbol: "externaldrive.fill.badge.checkmark"
        text: root.model.activity.verifiedBackupText

        BackupLink { onClicked: root.model.openBackup() }
    }
    RowLayout {
        visible: root.model.activity.isBackingUpOrCleaning

        PXLabel {
            symbol: "hourglass"
            text: "백업 또는 정리가 진행 중입니다 · 진행 중에는 선택을 바꿀 수 없습니다."
            color: PX.palette.text2
        }
        BackupLink { onClicked: root.model.openBackup() }
    }
    PhotoTabPills {
        labels: root.model.overview.pills
        currentIndex: root.model.overview.tab
        onActivated: index => root.model.showTab(index)
    }
    ColumnLayout {
        spacing: PX.space.xs

        PXText { Layout.fillWidth: true; text: root.model.overview.headline; font: PX.typo.headline }
        PXCaption { text: root.model.overview.caution }
    }
    SimilarityControls { visible: root.model.overview.isSimilarTab; model: root.model }
    RowLayout {
        visible: root.model.lines.count > 0
        enabled: !root.model.frame.isBusy
        spacing: PX.space.md

        PXButton {
            text: root.model.overview.isGroupTab ? "표시된 그룹의 대표 외 모두 선택" : "모두 선택"
            onClicked: root.model.selectListed()
        }
        PXButton {
            role: PXButton.Tertiary
            text: "선택 해제"
            enabled: !root.model.selection.isEmpty
            onClicked: root.model.clearSelection()
        }
    }
    PXCaption { text: root.model.overview.unavailableNote; color: PX.palette.warningText }

    component BackupLink: PXButton {
        role: PXButton.Tertiary
        text: "백업 및 검증 열기"
    }
}
