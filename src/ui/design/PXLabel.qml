import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A symbol and a text in one colour; the symbol stays beside the first line when the text wraps.
//   PXLabel { symbol: "lock.fill"; text: "…"; font: PX.typo.caption; color: PX.palette.warningText }
RowLayout {
    property alias symbol: mark.name
    property alias symbolColor: mark.color
    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property alias elide: label.elide

    spacing: 6
    baselineOffset: label.baselineOffset

    PXSymbol {
        id: mark

        visible: name !== ""
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: Math.ceil(size * 1.5)
        size: label.font.pixelSize
        color: label.color
    }
    PXText {
        id: label

        Layout.fillWidth: true
    }
}
