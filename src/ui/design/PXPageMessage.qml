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
    readonly property real drift: Math.max(0, scrolled + PX.space.md - y)

    Layout.fillWidth: true
    implicitHeight: label.implicitHeight
    visible: text !== ""
    z: 1

    Rectangle {
        anchors.fill: label
        anchors.margins: -PX.space.sm
        visible: root.drift > 0
        radius: PX.radius.control
        color: PX.palette.tintViolet
        border.color: PX.palette.border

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
