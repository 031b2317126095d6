import QtQuick
import Pebblenix.Ui

// The raised surface of menus, tooltips and sheets.
Rectangle {
    id: root

    property alias shadowBlur: shadow.blur

    radius: PX.radius.control
    color: PX.palette.raised
    border.color: PX.palette.border

    PXShadow {
        id: shadow

        cornerRadius: root.radius
        blur: 16
        offset: blur / 3
        opacity: PX.dark ? 0.4 : 0.16
    }
}
