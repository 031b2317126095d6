pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The tabs of the photos screen. It shows `currentIndex` and only asks for a change.
Item {
    id: root

    property var labels: []
    property int currentIndex
    readonly property int count: labels.length
    readonly property Item current: row.children[currentIndex] ?? null

    signal activated(int index)

    Layout.fillWidth: true
    implicitHeight: row.height
    Accessible.role: Accessible.PageTabList
    Accessible.name: "사진 종류"

    Rectangle {
        x: root.current?.x ?? 0
        y: root.current?.y ?? 0
        width: root.current?.width ?? 0
        height: root.current?.height ?? 0
        radius: height / 2
        color: PX.alpha(PX.palette.accent, 0.14)

        Behavior on x { PXSettle {} }
        Behavior on width { PXSettle {} }
    }
    Flow {
        id: row

        width: root.width
        spacing: PX.space.xs

        PXRepeater {
            model: root.count

            PXPressable {
                id: pill

                required property int index

                text: root.labels[index]
                selected: index === root.currentIndex
                horizontalPadding: PX.space.md
                verticalPadding: PX.space.sm
                cornerRadius: height / 2
                background: null
                contentItem: PXText {
                    text: pill.text
                    wrapMode: Text.NoWrap
                    font: pill.selected ? PX.typo.bodyStrong : PX.typo.body
                    color: pill.selected ? PX.palette.accentText : pill.highlighted ? PX.palette.text : PX.palette.text2
                    Accessible.ignored: true
                }
                onClicked: root.activated(index)
                Accessible.role: Accessible.PageTab
            }
        }
    }
}
