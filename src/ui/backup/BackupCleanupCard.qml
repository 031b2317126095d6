import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Which of the selected photos may be deleted, and what became of the last deletion.
PXCard {
    id: root

    required property BackupScreenModel model

    spacing: PX.space.sm

    PXSectionHeader { title: "사진 정리" }
    PXSwitch {
        Layout.fillWidth: true
        text: "백업 없이 바로 정리"
        checked: root.model.cleanup.withoutBackup
        enabled: root.model.cleanup.isEditable
        onClicked: root.model.setCleanupWithoutBackup(!checked)
    }
    PXCaption {
        text: root.model.cleanup.withoutBackup
              ? "백업을 기다리지 않고 선택한 사진을 정리합니다. 삭제한 사진은 사진 앱의 ‘최근 삭제된 항목’에서 30일 동안 되살릴 수 있습니다."
              : "백업이 검증된 사진만 정리합니다. 백업이 필요 없는 사진이면 위 옵션을 켜세요."
    }
    PXDivider { Layout.topMargin: PX.space.xs; Layout.bottomMargin: PX.space.xs }
    RowLayout {
        visible: !root.model.cleanup.hasSelection
        spacing: PX.space.md

        PXText { Layout.fillWidth: true; text: "사진 정리에서 정리할 항목을 선택하세요."; color: PX.palette.text2 }
        PXButton { text: "사진 정리 열기"; onClicked: root.model.openPhotosRequested() }
    }
    RowLayout {
        visible: root.model.cleanup.hasSelection
        spacing: PX.space.md

        PXText { Layout.fillWidth: true; text: root.model.cleanup.selectionText }
        PXButton {
            text: "정리 계획 만들기"
            enabled: root.model.cleanup.canPlan
            busy: root.model.cleanup.isPreparing
            onClicked: root.model.cleanupFlow.request()
        }
    }
    CleanupOutcomeBanner { visible: text !== "" && !flow.succeeded; flow: root.model.cleanupFlow }
    PXText { Layout.fillWidth: true; visible: text !== ""; text: root.model.cleanup.result; font: PX.typo.bodyStrong }
    PXCaption {
        visible: root.model.cleanup.result !== ""
        text: "‘최근 삭제된 항목’과 iCloud 동기화 지연으로 실제 공간 확보 시점은 다를 수 있습니다."
    }
}
