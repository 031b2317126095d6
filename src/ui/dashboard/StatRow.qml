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
    // On one line, so that the row's height never waits for its width: a row built together with its card
    // would otherwise keep the height of the moment in which it had no width yet.
    PXText {
        Layout.fillWidth: true
        text: root.label
        color: PX.palette.text2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    PXText { text: root.value; Accessible.ignored: true }
}
