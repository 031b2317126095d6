import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The bar pinned under a page. Its children stand in a ColumnLayout.
//   PXBottomBar { RowLayout { PXText { Layout.fillWidth: true } PXButton { … } } }
Rectangle {
    id: root

    default property alias content: column.data
    property real horizontalPadding: PX.space.xl

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * PX.space.md
    color: PX.palette.bar

    PXDivider { width: root.width }
    ColumnLayout {
        id: column

        x: root.horizontalPadding
        y: PX.space.md
        width: root.width - 2 * x
        spacing: PX.space.sm
    }
}
