import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One file of a duplicate group. The group's first row also carries its header.
PXCardRow {
    id: root

    required property DuplicatesViewModel screen
    required property string key
    required property string name
    required property string folder
    required property string dateText
    required property string groupTitle
    required property bool isSelected
    required property bool opensGroup
    required property bool closesGroup

    first: opensGroup
    last: closesGroup

    RowLayout {
        visible: root.opensGroup

        PXText { Layout.fillWidth: true; text: root.groupTitle; font: PX.typo.bodyStrong }
        PXButton {
            role: PXButton.Tertiary
            text: "추천 외 모두 선택"
            enabled: !root.screen.isBusy
            onClicked: root.screen.selectAllButRecommended(root.key)
            Accessible.description: root.name
        }
    }
    PXDivider {}
    RowLayout {
        spacing: PX.space.md

        PXCheckBox {
            checked: root.isSelected
            enabled: !root.screen.isBusy
            onClicked: root.screen.toggleSelection(root.key)
            Accessible.name: root.isSelected ? "선택 해제" : "선택"
            Accessible.description: root.name
        }
        FileNameLines { name: root.name; folder: root.folder; pillText: root.opensGroup ? "추천 보존" : ""; pillKind: PXStatusPill.Success }
        PXText { text: root.dateText; font: PX.typo.caption; color: PX.palette.text2 }
        RevealButton { fileName: root.name; onClicked: root.screen.reveal(root.key) }
    }
}
