import QtQuick
import Pebblenix.Ui

// A switch that shows `checked` and only asks for a change. Its `text` stands before it, unless `showsText` is off.
//   PXSwitch { text: "백업 없이 바로 정리"; showsText: false; checked: model.on; onClicked: model.on = !checked }
PXToggle {
    id: root

    property bool showsText: true

    rightPadding: implicitIndicatorWidth + (showsText ? PX.space.sm : 0)
    cornerRadius: height / 2
    indicator: Rectangle {
        x: root.width - width
        y: Math.round((root.height - height) / 2)
        implicitWidth: 38
        implicitHeight: 22
        radius: height / 2
        color: root.checked ? PX.palette.accentFill : PX.alpha(PX.palette.controlBorder, 0.6)

        Rectangle {
            x: root.checked ? 18 : 2
            y: 2
            width: 18
            height: 18
            radius: width / 2
            color: PX.palette.textOnFill

            Behavior on x { PXSettle {} }
        }
    }
    contentItem: PXText {
        text: root.showsText ? root.text : ""
        font: root.font
        Accessible.ignored: true
    }
}
