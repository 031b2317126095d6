import QtQuick
import Pebblenix.Ui

// A symbol on a rounded backdrop of its own colour.
//   IconChip { symbol: "internaldrive.fill"; tint: PX.palette.accent; size: 44 }
Rectangle {
    id: root

    property string symbol
    property color tint: PX.palette.accent
    property real size: 36

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.3
    color: PX.alpha(tint, 0.14)

    PXSymbol {
        anchors.centerIn: parent
        name: root.symbol
        size: Math.round(root.size * 0.45)
        color: root.tint
    }
}
