import QtQuick
import Pebblenix.Ui

// The soft shadow of its parent, a rounded rectangle with an opaque fill.
//   PXShadow { cornerRadius: 16; blur: 30; offset: 16; opacity: 0.3 }
BorderImage {
    id: root

    property int cornerRadius
    property int blur: 10
    property int offset: 4
    readonly property int edge: cornerRadius + 2 * blur

    x: -blur
    y: offset - blur
    z: -1
    width: parent.width + 2 * blur
    height: parent.height + 2 * blur
    source: Drawing.shadow(cornerRadius, blur)
    border { left: root.edge; top: root.edge; right: root.edge; bottom: root.edge }
}
