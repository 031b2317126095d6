import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The top slice of a card of the review. It opens and closes the rows that follow it.
PXCardRow {
    id: root

    required property string title
    required property string subtitle
    required property string summary
    // Stands in place of the rows when there are none.
    required property string emptyText
    required property bool isEmpty
    property alias expanded: disclosure.expanded

    Layout.fillWidth: true
    first: true

    PXDisclosure {
        id: disclosure

        text: root.title
        font: PX.typo.headline
        onClicked: expanded = !expanded

        PXText { Layout.rightMargin: PX.space.xs; text: root.subtitle; font: PX.typo.caption; color: PX.palette.text2 }
        PXText { text: root.summary; font: PX.typo.bodyStrong }
    }
    PXText {
        Layout.fillWidth: true
        Layout.leftMargin: PX.space.xl
        visible: root.expanded && root.isEmpty
        text: root.emptyText
        color: PX.palette.text2
    }
}
