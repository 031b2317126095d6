import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The outcome of a command, near the top of a page. The button that it answers may stand far below, so it
// stays in view while the page scrolls.
Item {
    id: root

    // The page's property of that name.
    required property real scrolled
    property alias symbol: label.symbol
    property alias text: label.text
    // Once it floats, its backdrop starts at the top edge of the view, so that no line passes above it.
    readonly property real drift: Math.max(0, scrolled + PX.space.sm - y)

    Layout.fillWidth: true
    implicitHeight: label.implicitHeight
    visible: text !== ""
    z: 1

    Item {
        anchors.fill: label
        anchors.margins: -PX.space.sm
        visible: root.drift > 0
        // Square where it meets the edge, round below.
        clip: true

        Rectangle {
            y: -radius
            width: parent.width
            height: parent.height + radius
            radius: PX.radius.control
            color: PX.palette.tintViolet
            border.color: PX.palette.border
        }
        // No click reaches a button that it covers.
        MouseArea { anchors.fill: parent }
    }
    PXLabel {
        id: label

        y: root.drift
        width: root.width
        color: PX.palette.accentText
    }
}
