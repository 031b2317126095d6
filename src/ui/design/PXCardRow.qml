import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One slice of a standard card, for the rows of a long list that form cards together. Its children stand in
// a ColumnLayout; the `first` and `last` rows of a card round it off, and `gap` follows the last.
//   delegate: PXCardRow { width: ListView.view.width; first: row.opensGroup; last: row.closesGroup; … }
Item {
    id: root

    default property alias content: column.data
    property bool first
    property bool last
    property real gap: PX.space.md
    property real verticalPadding: PX.space.xs
    property alias spacing: column.spacing
    property color borderColor: PX.palette.border
    property int borderWidth: 1

    implicitHeight: slice.height + (last ? gap : 0)

    Item {
        id: slice

        width: root.width
        height: column.y + column.implicitHeight + (root.last ? PX.space.md : root.verticalPadding)
        clip: true

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: root.first ? 0 : -radius
            anchors.bottomMargin: root.last ? 0 : -radius
            radius: PX.radius.card
            color: PX.palette.surface
            border { width: root.borderWidth; color: root.borderColor }
        }
    }
    ColumnLayout {
        id: column

        x: PX.space.lg
        y: root.first ? PX.space.md : root.verticalPadding
        width: root.width - 2 * x
        spacing: PX.space.sm
    }
}
