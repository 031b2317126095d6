import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

PXCardRow {
    id: root

    required property CachesViewModel screen
    required property int index
    required property string key
    required property string title
    required property var badge
    required property string reason
    required property string path
    required property string sizeText
    required property bool isSelectable
    required property bool isSelected

    first: index === 0
    last: index === screen.rows.count - 1
    gap: 0
    Accessible.role: Accessible.ListItem
    Accessible.name: title

    PXDivider { visible: !root.first }
    RowLayout {
        opacity: root.isSelectable ? 1 : 0.6
        spacing: PX.space.md

        RowCheckBox {
            Layout.alignment: Qt.AlignTop
            rowName: root.title
            checked: root.isSelected
            locked: !root.isSelectable
            enabled: root.isSelectable && !root.screen.isBusy
            onClicked: root.screen.toggle(root.key)
        }
        ColumnLayout {
            spacing: 2

            BadgedTitle { text: root.title; badge: root.badge }
            Caption { text: root.reason }
            Caption { text: root.path; elide: Text.ElideMiddle }
        }
        PXText { Layout.alignment: Qt.AlignTop; text: root.sizeText; font: PX.typo.metric }
    }
}
