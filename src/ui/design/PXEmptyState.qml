import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// What stands where there is nothing to show, centred in the room it gets; its children are the actions.
//   PXEmptyState { symbol: "tray"; title: "…"; description: "…"; PXButton { … } }
Item {
    id: root

    default property alias action: actions.data
    property string symbol
    property string title
    property string description

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight + 2 * PX.space.xl
    clip: height < column.implicitHeight

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(root.width, 420)
        spacing: PX.space.xs

        IconChip {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: PX.space.md
            visible: symbol !== ""
            symbol: root.symbol
            size: 64
        }
        PXText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.title
            horizontalAlignment: Text.AlignHCenter
            font: PX.typo.metric
        }
        PXText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.description
            horizontalAlignment: Text.AlignHCenter
            color: PX.palette.text2
        }
        RowLayout {
            id: actions

            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: PX.space.md
            visible: children.length > 0
            spacing: PX.space.sm
        }
    }
}
