import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

RowLayout {
    id: root

    property string label
    property string value
    property alias dot: mark.color

    spacing: PX.space.sm
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ", " + value

    PXDot { id: mark }
    PXText { Layout.fillWidth: true; text: root.label; color: PX.palette.text2; Accessible.ignored: true }
    PXText { text: root.value; Accessible.ignored: true }
}
