import QtQuick
import Pebblenix.Ui

// Marks its parent as holding the keyboard focus.
//   PXFocusRing { visible: control.visualFocus; cornerRadius: PX.radius.control }
Rectangle {
    property real cornerRadius

    anchors.fill: parent
    anchors.margins: -3
    z: 1
    radius: cornerRadius + 3
    color: "transparent"
    border { width: 2; color: PX.palette.accent }
}
