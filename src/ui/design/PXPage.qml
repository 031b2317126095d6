import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pebblenix.Ui

// A scrolling page. Its children stand in a ColumnLayout, centred and at most `maxWidth` wide with `padding`.
//   PXPage { maxWidth: PX.layout.narrowMaxWidth; PXPageHeader { … } PXCard { … } }
// For hundreds of rows use PXListPage.
Flickable {
    id: root

    default property alias content: column.data
    property real maxWidth: Infinity
    property real padding: PX.space.xl
    property real topPadding: padding
    property real bottomPadding: padding
    property alias spacing: column.spacing
    // How much of the column is above the visible part.
    readonly property real scrolled: contentY - column.y

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + topPadding + bottomPadding
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    T.ScrollBar.vertical: PXScrollBar {}

    Scroller { view: root }
    ColumnLayout {
        id: column

        x: Math.round((root.width - width) / 2)
        y: root.topPadding
        width: Math.max(0, Math.min(root.width, root.maxWidth) - 2 * root.padding)
        spacing: PX.space.lg
    }
}
