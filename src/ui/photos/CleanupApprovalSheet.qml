import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Shows the cleanup plan, and lets it run once every warning is acknowledged.
PXSheet {
    id: root

    required property PhotoCleanupFlow flow

    visible: flow.isConfirming
    sheetWidth: 520
    title: flow.headline
    confirmText: "삭제"
    confirmEnabled: flow.canConfirm
    destructive: true
    onConfirmed: flow.confirm()
    onCancelled: flow.cancel()
    Component.onDestruction: flow.cancel()

    PXText { Layout.fillWidth: true; visible: text !== ""; text: root.flow.exclusionText }
    PXText {
        Layout.fillWidth: true
        visible: root.flow.isWithoutBackup
        text: "이 사진들은 백업되지 않았습니다. 삭제한 사진은 사진 앱의 ‘최근 삭제된 항목’으로 옮겨지고, 30일이 지나면 완전히 지워집니다."
        color: PX.palette.warningText
    }
    PXText {
        Layout.fillWidth: true
        visible: root.flow.hasFavorites
        text: "즐겨찾기 항목이 포함되어 있습니다."
        color: PX.palette.warningText
    }
    PXText { Layout.fillWidth: true; text: "iPhone/iPad 등 동기화된 모든 기기에서도 삭제됩니다." }
    PXDivider {}
    PXCheckBox {
        text: "동기화된 모든 기기에서 삭제됨을 이해했습니다"
        checked: root.flow.acknowledged
        onClicked: root.flow.acknowledged = !checked
    }
    PXCheckBox {
        visible: root.flow.isWithoutBackup
        text: "백업 없이 삭제한다는 것을 이해했습니다"
        checked: root.flow.noBackupAcknowledged
        onClicked: root.flow.noBackupAcknowledged = !checked
    }
    PXCheckBox {
        visible: root.flow.hasFavorites
        text: "즐겨찾기 사진이 포함되어 있음을 확인했습니다"
        checked: root.flow.favoritesAcknowledged
        onClicked: root.flow.favoritesAcknowledged = !checked
    }
}
