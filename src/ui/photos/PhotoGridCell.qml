pragma ComponentBehavior: Bound

import QtQuick
import Pebblenix.Ui

// A photo that a click selects. A group's keeper can only be deselected.
PXPressable {
    id: root

    required property photoCell cell
    required property ThumbnailLoader thumbnails

    text: cell.accessibilityText
    selected: cell.isSelected
    enabled: !cell.isKeeper || selected
    background: AsyncThumbnail { loader: root.thumbnails; photo: root.cell }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.highlighted ? PX.alpha(PX.palette.textOnFill, 0.12) : "transparent"
        border.width: root.selected ? 3 : 1
        border.color: root.selected ? PX.palette.accent : PX.alpha(PX.palette.text, 0.1)
    }
    Rectangle {
        x: root.width - width - PX.space.sm
        y: PX.space.sm
        width: 20
        height: 20
        visible: !root.cell.isKeeper || root.selected
        radius: width / 2
        color: root.selected ? PX.palette.accentFill : PX.alpha(PX.palette.shade, 0.3)
        border { width: 2; color: PX.palette.textOnFill }

        PXSymbol { anchors.centerIn: parent; visible: root.selected; name: "checkmark"; color: PX.palette.textOnFill }
    }
    PXIf {
        when: root.cell.badge !== ""

        Rectangle {
            x: PX.space.xs
            y: root.height - height - PX.space.xs
            width: badge.width + 2 * badge.x
            height: badge.height + 2 * badge.y
            radius: 10
            color: !root.cell.isKeeper ? PX.alpha(PX.palette.shade, 0.6)
                 : root.selected ? PX.palette.noticeFill : PX.palette.keepFill

            PXText {
                id: badge

                x: PX.space.sm
                y: 2
                width: Math.min(implicitWidth, root.width - 2 * (PX.space.xs + x))
                text: root.cell.badge
                lineHeight: root.cell.isKeeper ? 0.9 : 1
                font: root.cell.isKeeper ? PX.typo.eyebrow : PX.typo.caption
                color: PX.palette.textOnFill
            }
        }
    }
}
