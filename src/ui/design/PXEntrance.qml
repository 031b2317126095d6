import QtQuick
import Pebblenix.Ui

// Takes `progress` from 0 to 1 once, after the stagger of `index`. It is 1 at once with reduced motion.
QtObject {
    id: root

    property int index
    property real played
    readonly property real progress: PX.reduceMotion ? 1 : played
    readonly property SequentialAnimation animation: SequentialAnimation {
        PauseAnimation { duration: PX.motion.stagger(root.index) }
        PXSettle { target: root; property: "played"; to: 1; duration: PX.motion.entrance }
    }

    Component.onCompleted: {
        if (PX.reduceMotion)
            played = 1
        else
            animation.start()
    }
}
