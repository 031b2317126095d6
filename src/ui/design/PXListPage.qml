import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pebblenix.Ui

// A page whose body is one long list. Its children stand in a ColumnLayout above the rows and scroll with them.
//   PXListPage { model: rows; delegate: Row { width: ListView.view.width }; PXPageHeader { … } }
Item {
    id: root

    default property alias content: head.data
    property real maxWidth: Infinity
    property real padding: PX.space.xl
    property real topPadding: padding
    property alias spacing: head.spacing
    property alias rowSpacing: list.spacing
    property alias model: list.model
    property alias delegate: list.delegate
    // What stands below the rows, in a ColumnLayout too.
    property alias footer: foot.data
    readonly property alias view: list
    readonly property alias columnWidth: list.width
    // How much of the column is above the visible part.
    readonly property real scrolled: list.contentY - head.y

    function scrollToRow(index: int) {
        list.positionViewAtIndex(index, ListView.Beginning)
    }

    function scrollToTop() {
        list.positionViewAtBeginning()
        list.contentY = list.originY - list.topMargin
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true

    PXListView {
        id: list

        readonly property real headRoom: root.topPadding + (head.height > 0 ? head.height + head.spacing : 0)

        // A list grows its margin upwards; whoever looks at the head expects it to grow downwards.
        function makeHeadRoom() {
            const scrolled = contentY - originY + topMargin
            const showsHead = scrolled <= topMargin
            topMargin = headRoom
            if (showsHead)
                contentY = originY - topMargin + Math.max(0, Math.min(scrolled, topMargin))
            returnToBounds()
        }

        x: Math.round((root.width - width) / 2)
        width: Math.max(0, Math.min(root.width, root.maxWidth) - 2 * root.padding)
        height: root.height
        bottomMargin: root.padding + foot.height
        clip: false
        scrollArea: root
        T.ScrollBar.vertical: PXScrollBar {
            parent: root
            x: root.width - width
            height: root.height
        }
        onHeadRoomChanged: makeHeadRoom()
        Component.onCompleted: makeHeadRoom()

        ColumnLayout {
            id: head

            parent: list.contentItem
            y: list.originY - list.topMargin + root.topPadding
            // Above the rows, for what stays in view while they scroll.
            z: 2
            width: list.width
            spacing: PX.space.lg
        }
        ColumnLayout {
            id: foot

            parent: list.contentItem
            y: list.originY + list.contentHeight
            width: list.width
            spacing: head.spacing
        }
    }
}
