import QtQuick
import Pebblenix.Ui

// Says that work goes on. It turns only while visible. Sizes: 16 small, 24 normal, 32 large.
Item {
    id: root

    property int size: 16
    property color color: PX.palette.accent
    property real turn

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "진행 중"

    NumberAnimation on turn {
        running: root.visible
        from: 0
        to: 1
        duration: 900
        loops: Animation.Infinite
    }

    // Painted anew in place of being rotated, which the software renderer does raggedly.
    RingPainter {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        lineWidth: Math.max(2, root.size / 9)
        shares: [{ weight: root.turn, color: "transparent" }, { weight: 0.3, color: root.color }]
        trackColor: PX.alpha(root.color, 0.2)
    }
}
