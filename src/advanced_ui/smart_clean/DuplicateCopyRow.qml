import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// One file of a duplicate group in the review. The group's first row also carries its title.
PXCardRow {
    id: root

    required property SmartCleanViewModel screen
    required property string key
    required property string name
    required property string folder
    required property string groupTitle
    required property bool isSelected
    required property bool opensGroup

    Accessible.role: Accessible.ListItem
    Accessible.name: folder + "/" + name

    PXDivider { visible: root.opensGroup }
    PXText { visible: root.opensGroup; text: "같은 파일 " + root.groupTitle; font: PX.typo.bodyStrong }
    RowLayout {
        spacing: PX.space.md

        RowCheckBox {
            rowName: root.Accessible.name
            checked: root.isSelected
            enabled: !root.screen.isBusy
            onClicked: root.screen.toggleDuplicate(root.key)
        }
        FileNameLines { name: root.name; folder: root.folder; pillText: root.isSelected ? "" : "보관"; pillKind: PXStatusPill.Success }
    }
}
