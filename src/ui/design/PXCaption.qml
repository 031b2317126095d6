import QtQuick.Layouts
import Pebblenix.Ui

// A line of small print across a column. It takes no room without a text.
PXText {
    Layout.fillWidth: true
    visible: text !== ""
    font: PX.typo.caption
    color: PX.palette.text2
}
