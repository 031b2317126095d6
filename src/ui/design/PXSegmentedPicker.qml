pragma ComponentBehavior: Bound

import QtQuick
import Pebblenix.Ui

// A few options side by side. It shows `currentIndex` and only asks for a change; `label` is its accessible name.
//   PXSegmentedPicker { label: "보기"; options: ["크기", "이름"]; currentIndex: tab; onActivated: index => tab = index }
Rectangle {
    id: root

    property string label
    property var options: []
    property int currentIndex
    readonly property int inset: 3
    readonly property real segmentWidth: (width - 2 * inset) / Math.max(options.length, 1)

    signal activated(int index)

    function step(from: int, direction: int) {
        const segment = segments.itemAt(from + direction)
        if (segment) {
            segment.forceActiveFocus(Qt.TabFocusReason)
            activated(from + direction)
        }
    }

    implicitWidth: 110 * options.length
    implicitHeight: 32
    radius: PX.radius.control + 1
    color: PX.alpha(PX.palette.text2, 0.14)
    opacity: enabled ? 1 : PX.disabledOpacity
    Accessible.role: Accessible.PageTabList
    Accessible.name: label

    Rectangle {
        property real position: root.currentIndex

        x: root.inset + Math.round(position * root.segmentWidth)
        y: root.inset
        width: Math.round(root.segmentWidth)
        height: root.height - 2 * root.inset
        visible: root.currentIndex >= 0 && root.currentIndex < root.options.length
        radius: root.radius - root.inset
        color: PX.dark ? PX.alpha(PX.palette.text2, 0.28) : PX.palette.surface

        Behavior on position { PXSettle {} }
    }
    PXRepeater {
        id: segments

        model: root.options.length

        PXPressable {
            id: segment

            required property int index

            x: root.inset + Math.round(index * root.segmentWidth)
            y: root.inset
            width: Math.round(root.segmentWidth)
            height: root.height - 2 * root.inset
            cornerRadius: root.radius - root.inset
            text: root.options[index] ?? ""
            selected: index === root.currentIndex
            background: null
            contentItem: PXText {
                text: segment.text
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                font: segment.selected ? PX.typo.bodyStrong : PX.typo.body
                color: segment.selected || segment.highlighted ? PX.palette.text : PX.palette.text2
                Accessible.ignored: true
            }
            onClicked: root.activated(index)
            Keys.onLeftPressed: root.step(index, -1)
            Keys.onRightPressed: root.step(index, 1)
            Accessible.role: Accessible.PageTab
        }
    }
}
