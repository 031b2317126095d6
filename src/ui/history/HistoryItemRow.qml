import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One item of a past run and what became of it.
RowLayout {
    id: root

    required property historyItem modelData

    spacing: PX.space.md

    ColumnLayout {
        baselineOffset: name.baselineOffset
        Layout.alignment: Qt.AlignBaseline
        spacing: 0

        PXText {
            id: name

            Layout.fillWidth: true
            text: root.modelData.name
            elide: Text.ElideMiddle
        }
        PXCaption { text: root.modelData.path; elide: Text.ElideMiddle }
    }
    PXText {
        Layout.alignment: Qt.AlignBaseline
        Layout.maximumWidth: 180
        text: root.modelData.status
        horizontalAlignment: Text.AlignRight
        font: PX.typo.caption
        color: PX.palette.text2
    }
    PXText {
        Layout.alignment: Qt.AlignBaseline
        Layout.minimumWidth: 64
        text: root.modelData.sizeText
        horizontalAlignment: Text.AlignRight
        font: PX.typo.caption
    }
}
