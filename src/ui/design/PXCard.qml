pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A padded, rounded container. Its children stand in a ColumnLayout, 12 apart unless `spacing` says otherwise.
//   PXCard { style: PXCard.Tile; tint: PX.palette.tintBlue; PXText { … } }
// An `interactive` card lifts under the pointer. Set `fillsHeight` when a child (a list) takes the card's height.
Item {
    id: root

    enum Style { Standard, Hero, Quiet, Panel, Tile }

    default property alias content: column.data
    property int style: PXCard.Standard
    property color tint: PX.palette.tintViolet
    property bool interactive
    property bool fillsHeight
    property alias spacing: column.spacing
    property real padding: style === PXCard.Hero ? 28 : large ? PX.space.xl : PX.space.lg
    property real verticalPadding: padding
    readonly property bool large: style === PXCard.Panel || style === PXCard.Tile
    readonly property int cornerRadius: large ? PX.radius.tile : PX.radius.card
    readonly property bool hovering: interactive && hover.hovered
    property real lift: hovering ? 1 : 0

    Layout.fillWidth: true
    Layout.fillHeight: fillsHeight
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    transform: Translate { y: -2 * root.lift }

    Behavior on lift { PXSettle {} }

    HoverHandler {
        id: hover

        enabled: root.interactive
    }
    PXShadow {
        visible: root.lift > 0
        cornerRadius: root.cornerRadius
        opacity: 0.08 * root.lift
    }
    Rectangle {
        anchors.fill: parent
        visible: root.style !== PXCard.Quiet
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
                                              : PX.alpha(Qt.color("white"), root.style === PXCard.Tile ? 0.1 : 0.05)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: "transparent"
        border.color: root.hovering ? PX.alpha(PX.palette.accent, 0.35)
                    : root.style === PXCard.Hero ? PX.alpha(PX.palette.accent, 0.3) : PX.palette.border
    }
    ColumnLayout {
        id: column

        x: root.padding
        y: root.verticalPadding
        width: root.width - 2 * root.padding
        height: root.fillsHeight ? root.height - 2 * root.verticalPadding : implicitHeight
        spacing: PX.space.md
    }
}
