import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A thin line across a column.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: PX.palette.border
}
