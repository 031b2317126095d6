import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A linear progress bar: `value` from 0 to 1, or a sweeping runner while `indeterminate`.
//   PXProgressBar { value: progress.fraction }
Rectangle {
    id: root

    property real value
    property bool indeterminate
    property real sweep

    Layout.fillWidth: true
    implicitWidth: 160
    implicitHeight: 6
    radius: height / 2
    color: PX.palette.track
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "진행률"

    SequentialAnimation on sweep {
        running: root.indeterminate && root.visible && !PX.reduceMotion
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 1; duration: 1700; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 1700; easing.type: Easing.InOutQuad }
    }

    Rectangle {
        visible: !root.indeterminate
        width: root.value > 0 ? root.width * Math.min(root.value, 1) : 0
        height: root.height
        radius: root.radius
        color: PX.palette.accent
    }
    Rectangle {
        visible: root.indeterminate
        x: PX.reduceMotion ? 0 : root.sweep * (root.width - width)
        width: root.width / 3
        height: root.height
        radius: root.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: PX.palette.accent }
            GradientStop { position: 1; color: PX.alpha(PX.palette.accent, 0.5) }
        }
    }
}
