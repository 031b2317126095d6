import QtQuick
import Pebblenix.Ui

// Says that work goes on. It turns only while visible. Sizes: 16 small, 24 normal, 32 large.
Item {
    id: root

    property int size: 16
    property color color: PX.palette.accent

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "진행 중"

    RingPainter {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        lineWidth: Math.max(2, root.size / 9)
        shares: [{ weight: 0.3, color: root.color }]
        trackColor: PX.alpha(root.color, 0.2)

        NumberAnimation on rotation {
            running: root.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
