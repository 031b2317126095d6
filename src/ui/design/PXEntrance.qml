import QtQuick
import Pebblenix.Ui

// Takes `progress` from 0 to 1 once, after the stagger of `index`. It is 1 at once when entrances are off.
QtObject {
    id: root

    property int index
    property real played
    readonly property real progress: PX.playsEntrance ? played : 1
    readonly property SequentialAnimation animation: SequentialAnimation {
        PauseAnimation { duration: PX.motion.stagger(root.index) }
        PXSettle { target: root; property: "played"; to: 1; duration: PX.motion.entrance }
    }

    Component.onCompleted: {
        if (PX.playsEntrance)
            animation.start()
        else
            played = 1
    }
}
