import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The breadcrumb above every screen and, when `volumeName` is not empty, the chip of the measured volume.
RowLayout {
    id: root

    property string screenTitle
    property string volumeName

    spacing: PX.space.md

    RowLayout {
        Layout.fillWidth: false
        spacing: PX.space.xs
        Accessible.role: Accessible.StaticText
        Accessible.name: "MossGrove, " + root.screenTitle

        PXText { text: "MossGrove"; font: PX.typo.caption; color: PX.palette.text2; Accessible.ignored: true }
        PXSymbol { name: "chevron.right"; size: 10 }
        PXText { text: root.screenTitle; font: PX.typo.caption; Accessible.ignored: true }
    }
    // As high as the chip, so that the screen below does not move when the chip comes.
    PXSpacer { implicitHeight: chip.implicitHeight }
    Rectangle {
        id: chip

        visible: root.volumeName !== ""
        implicitWidth: volume.width + 2 * PX.space.md
        implicitHeight: volume.implicitHeight + 2 * PX.space.sm
        radius: height / 2
        color: PX.alpha(PX.palette.surface, 0.6)
        border.color: PX.palette.border

        RowLayout {
            id: volume

            anchors.centerIn: parent
            spacing: PX.space.sm

            PXDot {}
            PXText {
                Layout.maximumWidth: 280
                text: root.volumeName
                elide: Text.ElideMiddle
                font: PX.typo.caption
                color: PX.palette.text2
            }
        }
    }
}
