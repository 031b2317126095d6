import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A running removal. It takes no room while there is none.
PXCard {
    id: root

    required property string title
    required property TrashProgressModel progress

    visible: progress.isKnown
    spacing: PX.space.sm
    Accessible.role: Accessible.Grouping
    Accessible.name: title + " " + progress.countText

    RowLayout {
        PXText { Layout.fillWidth: true; Layout.alignment: Qt.AlignBaseline; text: root.title; font: PX.typo.headline }
        PXText { Layout.alignment: Qt.AlignBaseline; text: root.progress.countText; font: PX.typo.metric }
    }
    PXProgressBar { value: root.progress.fraction }
    PXText { Layout.fillWidth: true; visible: text !== ""; text: root.progress.tallyText; color: PX.palette.text2 }
    PXCaption { text: root.progress.currentName; elide: Text.ElideMiddle }
}
