pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The notice of the backup flow, and what an earlier run of the program left unfinished.
ColumnLayout {
    id: root

    required property BackupScreenModel model

    visible: model.frame.notice !== "" || model.interruptedBackups.count > 0 || model.frame.recoveredCleanup !== ""
    spacing: PX.space.lg

    PXNotice {
        visible: text !== ""
        tint: PX.palette.warning
        symbol: "exclamationmark.triangle.fill"
        text: root.model.frame.notice
    }
    PXRepeater {
        model: root.model.interruptedBackups

        RecoveryCard {
            id: backup

            required property string key
            required title

            symbol: "externaldrive.badge.exclamationmark"
            tint: PX.palette.warning
            detail: "이어서 진행하면 이미 복사된 파일이 그대로 있는지 먼저 확인합니다."

            PXButton {
                text: "이어서 진행"
                enabled: !root.model.frame.isBusy
                onClicked: root.model.resumeBackup(backup.key)
            }
            PXButton {
                role: PXButton.Tertiary
                text: "무시"
                onClicked: root.model.dismissInterruptedBackup(backup.key)
            }
        }
    }
    RecoveryCard {
        visible: title !== ""
        symbol: "clock.arrow.circlepath"
        title: root.model.frame.recoveredCleanup
        detail: root.model.frame.recoveredCleanupReason

        PXButton { text: "확인"; onClicked: root.model.dismissRecoveredCleanups() }
    }
}
