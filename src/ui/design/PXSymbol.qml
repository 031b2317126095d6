import QtQuick
import Pebblenix.Ui

// A symbol of src/desktop/symbols.txt, centred in whatever frame it gets.
//   PXSymbol { name: "folder"; size: 16; color: PX.palette.accent }
Item {
    id: root

    property string name
    property int size: 14
    property color color: PX.palette.text2

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.centerIn: parent
        source: Drawing.symbol(root.name, root.color)
        sourceSize { width: root.size; height: root.size }
    }
}
