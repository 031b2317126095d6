import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The row that opens and closes a group; its children stand at the trailing end. It shows `expanded` and only
// asks for a change, and the group's content is the owner's, so it may be rows of a long list.
//   PXDisclosure { id: group; text: "항목 3개 보기"; onClicked: expanded = !expanded }
//   PXIf { when: group.expanded; ColumnLayout { … } }
PXPressable {
    id: root

    default property alias trailing: row.data
    property bool expanded
    property alias color: label.color

    Layout.fillWidth: true
    padding: PX.space.xs
    font: PX.typo.body
    Accessible.description: expanded ? "펼쳐짐" : "접힘"
    Keys.onLeftPressed: if (expanded) clicked()
    Keys.onRightPressed: if (!expanded) clicked()
    contentItem: RowLayout {
        id: row

        spacing: PX.space.sm

        PXSymbol { name: root.expanded ? "chevron.down" : "chevron.right"; size: 11 }
        PXText {
            id: label

            Layout.fillWidth: true
            text: root.text
            font: root.font
            Accessible.ignored: true
        }
    }
}
