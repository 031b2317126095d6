pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One line of thumbnails. A group's first line also carries its header.
PXCardRow {
    id: root

    required property PhotosScreenModel screen
    required property real side
    // From one cell's leading edge to the next one's.
    required property real pitch
    required property bool opensCard
    required property bool closesCard
    required property string groupKey
    required property string groupTitle
    required property var cells
    property string highlightedGroup
    readonly property bool highlighted: groupKey !== "" && groupKey === highlightedGroup
    readonly property int cellCount: cells.length

    first: opensCard
    last: closesCard
    gap: PX.space.lg
    verticalPadding: PX.space.gutter / 2
    borderColor: highlighted ? PX.palette.warning : PX.palette.border
    borderWidth: highlighted ? 2 : 1

    RowLayout {
        visible: root.opensCard && root.groupKey !== ""

        PXCaption { text: root.groupTitle }
        PXButton {
            role: PXButton.Tertiary
            text: "대표 외 선택"
            enabled: !root.screen.frame.isBusy
            onClicked: root.screen.selectAllExceptRecommended(root.groupKey)
            Accessible.description: root.groupTitle
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.topMargin: root.opensCard && root.groupKey === "" ? PX.space.xs : 0
        Layout.bottomMargin: root.closesCard ? PX.space.xs : 0
        implicitHeight: root.side

        // Counted, so that a change of the selection leaves the cells and their pictures in place.
        PXRepeater {
            model: root.cellCount

            PhotoGridCell {
                required property int index

                x: Math.round(index * root.pitch)
                width: root.side
                height: root.side
                // When the line shortens, a cell hears of it once more before it goes.
                cell: root.cells[Math.min(index, root.cells.length - 1)]
                thumbnails: root.screen.thumbnails
                onClicked: root.screen.toggleSelection(cell)
            }
        }
    }
}
