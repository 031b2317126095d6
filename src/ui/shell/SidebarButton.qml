import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

PXPressable {
    id: root

    property string symbol
    readonly property color labelColor: selected ? PX.palette.text : PX.palette.text2

    horizontalPadding: PX.space.md
    contentItem: RowLayout {
        spacing: PX.space.md

        PXSymbol { Layout.preferredWidth: 20; name: root.symbol; size: 15; color: root.labelColor }
        PXText {
            Layout.fillWidth: true
            text: root.text
            minimumScale: 0.8
            elide: Text.ElideRight
            color: root.labelColor
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        radius: root.cornerRadius
        color: root.selected ? PX.alpha(PX.palette.accent, 0.08)
             : root.highlighted ? PX.palette.hover : "transparent"
        border.width: root.selected ? 1 : 0
        border.color: PX.alpha(PX.palette.accent, 0.25)

        Glow {
            anchors.fill: parent
            visible: root.selected
            cornerRadius: root.cornerRadius
            center: Qt.point(0, 0.5)
            reach: width
            color: PX.alpha(PX.palette.accent, 0.2)
        }
    }
}
