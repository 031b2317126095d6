import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The bar under a file list. Its children stand in a RowLayout.
Rectangle {
    default property alias content: row.data

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * PX.space.md
    radius: PX.radius.tile
    color: PX.palette.surface
    border.color: PX.palette.border

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: PX.space.md
        anchors.leftMargin: PX.space.lg
        spacing: PX.space.md
    }
}
