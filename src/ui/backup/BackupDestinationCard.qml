import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The folder that takes the backup, and whether the backup fits there.
PXCard {
    id: root

    required property BackupScreenModel model

    spacing: PX.space.sm

    PXSectionHeader {
        title: "백업 대상"

        PXButton {
            text: root.model.destination.isChosen ? "변경" : "대상 선택…"
            enabled: root.model.destination.isEditable
            onClicked: root.model.chooseDestination()
        }
    }
    PXText {
        Layout.fillWidth: true
        visible: !root.model.destination.isChosen
        text: "외장 디스크나 NAS 폴더를 선택하세요."
        color: PX.palette.text2
    }
    RowLayout {
        visible: root.model.destination.isChosen
        spacing: PX.space.md

        IconChip { Layout.alignment: Qt.AlignTop; symbol: "externaldrive" }
        ColumnLayout {
            spacing: PX.space.xs

            PXText {
                Layout.fillWidth: true
                text: root.model.destination.name
                font: PX.typo.bodyStrong
                elide: Text.ElideMiddle
            }
            PXCaption { text: root.model.destination.path; elide: Text.ElideMiddle }
            // It keeps its place while a plan is being made, so that the page does not jump.
            PXCaption { visible: true; text: root.model.destination.planLine; color: PX.palette.text }
        }
    }
    PXCaption { text: root.model.frame.notice; color: PX.palette.warningText }
}
