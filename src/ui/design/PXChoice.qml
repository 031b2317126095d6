import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One of several rows of which one is chosen: a round mark, a title and a line of detail.
//   PXChoice { text: "모든 사진"; detail: model.allDetail; checked: model.choseAll; onClicked: model.chooseAll() }
PXToggle {
    id: root

    property string detail

    Layout.fillWidth: true
    leftPadding: implicitIndicatorWidth + PX.space.md
    Accessible.role: Accessible.RadioButton
    Accessible.description: detail
    indicator: Rectangle {
        y: 1
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        color: root.checked ? PX.palette.accentFill : PX.palette.surface
        border.width: root.checked ? 0 : 1
        border.color: root.hovered && root.enabled ? PX.palette.accent : PX.palette.controlBorder

        PXDot { anchors.centerIn: parent; visible: root.checked; color: PX.palette.textOnFill }
    }
    contentItem: ColumnLayout {
        spacing: 2

        PXText { Layout.fillWidth: true; text: root.text; font: PX.typo.bodyStrong; Accessible.ignored: true }
        PXCaption { text: root.detail }
    }
}
