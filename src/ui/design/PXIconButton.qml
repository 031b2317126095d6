import QtQuick
import Pebblenix.Ui

// A button that shows only a symbol; `text` is its accessible name.
//   PXIconButton { symbol: "magnifyingglass"; text: name + " Finder에서 보기"; help: "Finder에서 보기" }
PXPressable {
    property alias symbol: mark.name
    property alias color: mark.color

    implicitWidth: 24
    implicitHeight: 24
    cornerRadius: 6
    opacity: enabled ? 1 : PX.disabledOpacity
    contentItem: PXSymbol { id: mark }
}
