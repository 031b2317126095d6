pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A padded, rounded container. Its children stand in a ColumnLayout, 12 apart unless `spacing` says otherwise.
//   PXCard { style: PXCard.Tile; tint: PX.palette.tintBlue; PXText { … } }
Item {
    id: root

    enum Style { Standard, Hero, Panel, Tile }

    default property alias content: column.data
    property int style: PXCard.Standard
    property color tint: PX.palette.tintViolet
    property alias spacing: column.spacing
    property real padding: style === PXCard.Hero ? 28 : large ? PX.space.xl : PX.space.lg
    property real verticalPadding: padding
    readonly property bool large: style === PXCard.Panel || style === PXCard.Tile
    readonly property int cornerRadius: large ? PX.radius.tile : PX.radius.card

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * verticalPadding

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.style === PXCard.Tile ? root.tint : PX.palette.surface
    }
    PXIf {
        when: root.large || root.style === PXCard.Hero

        Glow {
            width: root.width
            height: root.height
            cornerRadius: root.cornerRadius
            center: Qt.point(root.style === PXCard.Tile ? 1 : 0, 0)
            reach: root.style === PXCard.Tile ? 320 : root.style === PXCard.Hero ? 520 : Math.hypot(width, height)
            color: root.style === PXCard.Hero ? PX.alpha(PX.palette.accent, 0.12)
                                              : PX.alpha(PX.palette.sheen, root.style === PXCard.Tile ? 0.1 : 0.05)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: "transparent"
        border.color: root.style === PXCard.Hero ? PX.alpha(PX.palette.accent, 0.3) : PX.palette.border
    }
    ColumnLayout {
        id: column

        x: root.padding
        y: root.verticalPadding
        width: root.width - 2 * root.padding
        height: implicitHeight
        spacing: PX.space.md
    }
}
