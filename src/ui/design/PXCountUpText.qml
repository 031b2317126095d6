import QtQuick
import Pebblenix.Ui

// Any number shown as a byte count.
PXText {
    property real value

    text: Drawing.byteText(value)
    wrapMode: Text.NoWrap
}
