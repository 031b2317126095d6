import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Draws a StorageDonutModel.
PXRing {
    id: root

    required property var donut

    slices: donut.slices.map(slice => ({ weight: slice.fraction, color: PX.palette.category(slice.category) }))
    Accessible.role: Accessible.Chart
    Accessible.name: donut.accessibleName

    ColumnLayout {
        anchors.centerIn: parent
        width: root.width - 2 * PX.space.xxl
        spacing: 0

        PXText {
            Layout.fillWidth: true
            text: root.donut.centerTitle
            horizontalAlignment: Text.AlignHCenter
            font: PX.typo.metric
            minimumScale: 0.6
            Accessible.ignored: true
        }
        PXCaption {
            text: root.donut.caption
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
