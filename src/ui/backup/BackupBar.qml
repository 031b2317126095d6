import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// What the backup covers, how it stands, and the one thing that can be done with it now.
PXBottomBar {
    id: root

    required property BackupScreenModel model

    PXProgressBar {
        Layout.fillWidth: true
        visible: root.model.progress.isShown
        value: root.model.progress.fraction
    }
    RowLayout {
        spacing: PX.space.lg

        ColumnLayout {
            spacing: PX.space.xs

            PXText {
                Layout.fillWidth: true
                text: root.model.bar.headline
                font: PX.typo.bodyStrong
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            PXCaption {
                text: root.model.progress.isShown ? root.model.progress.text : root.model.bar.detail
                color: root.model.bar.detailNeedsAttention ? PX.palette.warningText : PX.palette.text2
            }
        }
        PXButton {
            visible: root.model.bar.offersStart
            role: PXButton.Primary
            text: "백업 시작하기"
            enabled: root.model.bar.isActionEnabled
            onClicked: root.model.startBackup()
        }
        PXButton {
            visible: root.model.bar.offersNewBackup
            text: "새 백업 만들기"
            enabled: root.model.bar.isActionEnabled
            onClicked: root.model.startNewBackup()
        }
        PXButton { visible: root.model.bar.offersStop; text: "중지"; onClicked: root.model.stopBackup() }
    }
}
