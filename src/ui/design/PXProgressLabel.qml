import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A spinner with what it waits for: side by side, or `stacked` and centred where it stands for a whole page.
//   PXProgressLabel { text: "캐시 크기를 계산하는 중…"; stacked: true; Layout.fillHeight: true }
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property bool stacked

    Layout.fillWidth: true
    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight + (stacked ? 2 * PX.space.xl : 0)

    GridLayout {
        id: grid

        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        columns: root.stacked ? 1 : 2
        columnSpacing: PX.space.sm
        rowSpacing: PX.space.md

        PXSpinner {
            Layout.alignment: Qt.AlignCenter
            size: root.stacked ? 24 : 16
        }
        PXText {
            id: label

            Layout.fillWidth: true
            horizontalAlignment: root.stacked ? Text.AlignHCenter : Text.AlignLeft
            color: PX.palette.text2
        }
    }
}
