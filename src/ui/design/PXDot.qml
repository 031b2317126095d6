import QtQuick
import Pebblenix.Ui

// The small circle of a legend or a status line.
Rectangle {
    implicitWidth: 8
    implicitHeight: 8
    radius: width / 2
    color: PX.palette.success
}
