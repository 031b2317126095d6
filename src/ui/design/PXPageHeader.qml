import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The heading of a screen; its children are the actions at the trailing end. It does not pad itself.
//   PXPageHeader { eyebrow: "Photo library"; title: "사진 정리"; subtitle: "…"; PXButton { … } }
RowLayout {
    id: root

    default property alias action: actions.data
    property string eyebrow
    property string title
    property string subtitle

    Layout.fillHeight: false
    spacing: PX.space.lg

    ColumnLayout {
        // With this typeface's tall lines, it reads as a gap of 8.
        spacing: 2

        PXText {
            Layout.fillWidth: true
            text: root.eyebrow.toUpperCase()
            font: PX.typo.tracked(PX.typo.eyebrow, 2)
            color: PX.palette.accentText
        }
        PXText {
            Layout.fillWidth: true
            text: root.title
            font: PX.typo.largeTitle
            Accessible.role: Accessible.Heading
        }
        PXText {
            Layout.fillWidth: true
            Layout.topMargin: 2
            visible: text !== ""
            text: root.subtitle
            color: PX.palette.text2
        }
    }
    RowLayout {
        id: actions

        Layout.fillWidth: false
        Layout.fillHeight: false
        Layout.alignment: Qt.AlignBottom
        spacing: PX.space.md
    }
}
