import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A line of small print that is left out while it has no text.
PXText {
    Layout.fillWidth: true
    visible: text !== ""
    font: PX.typo.caption
    color: PX.palette.text2
}
