import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

PXCardRow {
    id: root

    property bool isBusy
    required property int index
    required property string key
    required property string title
    required property var badge
    required property string reason
    required property string path
    required property string sizeText
    required property bool isSelectable
    required property bool isSelected

    signal toggled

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
            enabled: root.isSelectable && !root.isBusy
            onClicked: root.toggled()
        }
        ColumnLayout {
            spacing: 2

            BadgedTitle { text: root.title; badge: root.badge }
            PXCaption { text: root.reason }
            PXCaption { text: root.path; elide: Text.ElideMiddle }
        }
        PXText { Layout.alignment: Qt.AlignTop; text: root.sizeText; font: PX.typo.metric }
    }
}
