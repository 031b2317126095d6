import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A check box that shows `checked` and only asks for a change, so a model may refuse it.
//   PXCheckBox { text: "…"; checked: model.acknowledged; onClicked: model.acknowledged = !checked }
// In a row, leave `text` out and give it an Accessible.name. A `locked` one shows a lock in place of the box.
PXToggle {
    id: root

    property bool locked
    property alias color: label.color

    Layout.fillWidth: text !== ""
    leftPadding: text === "" ? 24 : 26
    verticalPadding: 2
    indicator: Rectangle {
        x: root.text === "" ? Math.round((root.width - width) / 2) : 0
        y: root.text === "" ? Math.round((root.height - height) / 2) : 3
        implicitWidth: 18
        implicitHeight: 18
        radius: 5
        color: root.locked ? "transparent" : root.checked ? PX.palette.accentFill : PX.palette.surface
        border.width: root.checked || root.locked ? 0 : 1
        border.color: root.hovered && root.enabled ? PX.palette.accent : PX.palette.controlBorder

        PXSymbol {
            anchors.centerIn: parent
            visible: root.checked || root.locked
            name: root.locked ? "lock" : "checkmark"
            color: root.locked ? PX.palette.text2 : PX.palette.textOnFill
        }
    }
    contentItem: PXText {
        id: label

        text: root.text
        font: root.font
        Accessible.ignored: true
    }
}
