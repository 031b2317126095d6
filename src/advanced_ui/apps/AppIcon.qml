import QtQuick
import Pebblenix.Advanced
import Pebblenix.Ui

// An application's own icon, or a generic one when its image is empty.
IconPainter {
    id: root

    required property real side

    implicitWidth: side
    implicitHeight: side

    IconChip { anchors.centerIn: parent; visible: root.isEmpty; symbol: "app"; tint: PX.palette.text2; size: root.side }
}
