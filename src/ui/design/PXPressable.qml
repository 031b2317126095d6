import QtQuick
import QtQuick.Templates as T
import Pebblenix.Ui

// A button without a look of its own, for rows, tiles and cells: it brings the keyboard, the focus ring,
// the accessible press and the tooltip. `text` is its accessible name.
//   PXPressable { text: row.name; padding: 12; onClicked: …; contentItem: RowLayout { … } }
// Show a chosen one with `selected`, never with `checked`.
T.AbstractButton {
    id: root

    property string help
    property real cornerRadius: PX.radius.control
    property bool selected
    readonly property bool highlighted: enabled && (hovered || down)

    function pressByKey(event: KeyEvent) {
        if (!event.isAutoRepeat)
            clicked()
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    baselineOffset: contentItem ? contentItem.y + contentItem.baselineOffset : 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    background: Rectangle {
        radius: root.cornerRadius
        color: root.selected ? PX.alpha(PX.palette.accent, 0.14)
             : root.highlighted ? PX.palette.hover : "transparent"
    }
    Keys.onReturnPressed: event => pressByKey(event)
    Keys.onEnterPressed: event => pressByKey(event)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: help
    Accessible.selected: selected
    Accessible.onPressAction: if (enabled) clicked()

    PXControlAids {
        control: root
        help: root.help
        cornerRadius: root.cornerRadius
    }
}
