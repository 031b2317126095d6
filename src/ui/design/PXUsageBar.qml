import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One filled share of a track; it grows to its value when first shown.
//   PXUsageBar { fraction: volume.usedFraction; tint: PX.palette.accent }
Rectangle {
    id: root

    property real fraction
    property color tint: PX.palette.accent

    Layout.fillWidth: true
    implicitHeight: 8
    radius: height / 2
    color: PX.palette.track

    PXEntrance { id: entrance }
    Rectangle {
        width: root.fraction > 0 ? root.width * Math.min(root.fraction, 1) * entrance.progress : 0
        height: root.height
        radius: root.radius
        color: root.tint
    }
}
