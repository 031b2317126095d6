import QtQuick
import Pebblenix.Ui

// All text goes through this: it is never read as markup, and Korean breaks between words.
//   PXText { Layout.fillWidth: true; text: "…"; font: PX.typo.headline }
// It wraps once it is given a width. With `elide` it stays on one line, unless `wrapMode` is set too.
Item {
    id: root

    property string text
    property alias font: label.font
    property alias color: label.color
    property alias elide: label.elide
    property alias wrapMode: label.wrapMode
    property alias maximumLineCount: label.maximumLineCount
    property alias horizontalAlignment: label.horizontalAlignment
    property alias lineHeight: label.lineHeight
    // Below 1, the text stays on one line and shrinks down to this share of its size to fit.
    property real minimumScale: 1
    readonly property alias truncated: label.truncated

    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: label.implicitHeight
    baselineOffset: label.y + label.baselineOffset
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label

        y: Math.max(0, Math.round((root.height - height) / 2))
        width: root.width
        text: wrapMode === Text.NoWrap ? root.text.replace(/\n/g, " ") : Drawing.keepingWordsWhole(root.text)
        textFormat: Text.PlainText
        renderType: Text.NativeRendering
        font: PX.typo.body
        color: PX.palette.text
        wrapMode: elide === Text.ElideNone && root.minimumScale === 1 ? Text.Wrap : Text.NoWrap
        fontSizeMode: root.minimumScale < 1 ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: font.pixelSize * root.minimumScale
    }
}
