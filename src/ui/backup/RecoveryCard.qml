import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Tells of work that a quit interrupted; its children are the actions.
PXCard {
    id: root

    default property alias action: actions.data
    property string symbol
    property color tint: PX.palette.accent
    property string title
    property string detail

    content: RowLayout {
        spacing: PX.space.md

        IconChip { symbol: root.symbol; tint: root.tint }
        ColumnLayout {
            spacing: PX.space.xs

            PXText { Layout.fillWidth: true; text: root.title; font: PX.typo.bodyStrong }
            PXCaption { text: root.detail }
        }
        RowLayout {
            id: actions

            Layout.fillWidth: false
            spacing: PX.space.sm
        }
    }
}
