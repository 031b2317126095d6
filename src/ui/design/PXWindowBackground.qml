import QtQuick
import Pebblenix.Ui

// What lies behind every screen.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: PX.palette.canvasTop }
        GradientStop { position: 1; color: PX.palette.canvas }
    }

    Glow {
        width: parent.width
        height: Math.min(parent.height, reach)
        center: Qt.point(0.6, 0)
        reach: 520
        color: PX.alpha(PX.palette.accent, 0.1)
    }
}
