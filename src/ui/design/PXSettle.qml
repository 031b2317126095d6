import QtQuick
import Pebblenix.Ui

// An animation on the design's curve, which starts fast and settles gently; instant with reduced motion.
//   Behavior on x { PXSettle {} }
NumberAnimation {
    duration: PX.motion.fade
    easing.type: Easing.BezierSpline
    easing.bezierCurve: PX.motion.settle
}
