import QtQuick
import QtQuick.Templates as T
import Pebblenix.Ui

// The slim vertical scroll bar of pages and lists; absent while everything fits.
T.ScrollBar {
    id: root

    implicitWidth: 12
    padding: 3
    visible: size < 0.999
    hoverEnabled: true
    minimumSize: Math.min(1, 32 / Math.max(height, 1))
    contentItem: Rectangle {
        radius: width / 2
        color: PX.palette.text2
        opacity: root.pressed ? 0.7 : root.hovered ? 0.55 : 0.3
    }
    Accessible.name: "스크롤 막대"
}
