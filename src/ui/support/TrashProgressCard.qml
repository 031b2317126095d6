import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A running removal. It only shows what it is given.
PXCard {
    id: root

    required property string title
    required property TrashProgressModel progress

    spacing: PX.space.sm
    Accessible.role: Accessible.Grouping
    Accessible.name: progress.isKnown ? title + " " + progress.countText : title

    RowLayout {
        PXText { Layout.fillWidth: true; Layout.alignment: Qt.AlignBaseline; text: root.title; font: PX.typo.headline }
        PXText { Layout.alignment: Qt.AlignBaseline; text: root.progress.countText; font: PX.typo.metric }
    }
    PXProgressBar { value: root.progress.fraction; indeterminate: !root.progress.isKnown }
    PXText { Layout.fillWidth: true; visible: text !== ""; text: root.progress.tallyText; color: PX.palette.text2 }
    PXText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.progress.currentName
        font: PX.typo.caption
        color: PX.palette.text2
        elide: Text.ElideMiddle
    }
}
