pragma ComponentBehavior: Bound

import QtQuick
import Pebblenix.Ui

// A text button in one of three roles; secondary unless told otherwise.
//   PXButton { role: PXButton.Primary; symbol: "magnifyingglass"; text: "지금 분석하기"; onClicked: … }
// `destructive` turns it red, `busy` puts a spinner before the text, `help` is its tooltip.
PXPressable {
    id: root

    enum Role { Primary, Secondary, Tertiary }

    property int role: PXButton.Secondary
    property string symbol
    property bool destructive
    property bool busy
    readonly property bool primary: role === PXButton.Primary
    readonly property bool tertiary: role === PXButton.Tertiary
    readonly property color labelColor: primary ? PX.palette.textOnFill
                                      : destructive ? PX.palette.dangerText : PX.palette.accentText

    horizontalPadding: primary ? PX.space.xl : tertiary ? PX.space.xs : PX.space.lg
    verticalPadding: tertiary ? PX.space.xs : PX.space.sm
    opacity: 1 - 0.15 * press.depth
    scale: 1 - 0.03 * press.depth
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: label.implicitHeight
        baselineOffset: label.baselineOffset
        // Opacity acts on each item alone, and white text would vanish in a faded fill on a light page.
        opacity: root.enabled || root.primary && !PX.dark ? 1 : PX.disabledOpacity

        Row {
            id: row

            anchors.centerIn: parent
            spacing: PX.space.sm

            PXIf {
                when: root.busy

                PXSpinner { height: label.height; size: 14; color: root.labelColor }
            }
            PXSymbol {
                height: label.height
                visible: name !== "" && !root.busy
                name: root.symbol
                size: 13
                color: root.labelColor
            }
            PXText {
                id: label

                text: root.text
                wrapMode: Text.NoWrap
                font: root.primary ? PX.typo.bodyStrong : PX.typo.body
                color: root.labelColor
                Accessible.ignored: true
            }
        }
    }
    background: Rectangle {
        readonly property color rest: root.tertiary ? "transparent"
                                    : !root.primary ? PX.palette.surface
                                    : root.destructive ? PX.palette.dangerFill : PX.palette.accentFill

        radius: root.cornerRadius
        opacity: root.enabled ? 1 : PX.disabledOpacity
        color: root.highlighted ? Qt.tint(rest, root.primary ? PX.alpha(PX.palette.sheen, 0.1) : PX.palette.hover) : rest
        border.width: root.role === PXButton.Secondary ? 1 : 0
        border.color: PX.palette.border
    }

    QtObject {
        id: press

        property real depth: root.down ? 1 : 0

        Behavior on depth {
            NumberAnimation { duration: PX.motion.press; easing.type: Easing.OutQuad }
        }
    }
}
