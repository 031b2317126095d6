import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pebblenix.Ui

// Stands where external disks would be shown.
Item {
    id: root

    implicitHeight: 150

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            id: outline

            readonly property real radius: PX.radius.card
            readonly property real side: root.width - 1 - 2 * radius
            readonly property real end: root.height - 1 - 2 * radius

            fillColor: "transparent"
            strokeColor: PX.alpha(PX.palette.controlBorder, 0.6)
            strokeStyle: ShapePath.DashLine
            dashPattern: [6, 5]
            capStyle: ShapePath.FlatCap
            startX: radius + 0.5
            startY: 0.5

            PathLine { relativeX: outline.side; relativeY: 0 }
            Corner { relativeX: radiusX; relativeY: radiusY }
            PathLine { relativeX: 0; relativeY: outline.end }
            Corner { relativeX: -radiusX; relativeY: radiusY }
            PathLine { relativeX: -outline.side; relativeY: 0 }
            Corner { relativeX: -radiusX; relativeY: -radiusY }
            PathLine { relativeX: 0; relativeY: -outline.end }
            Corner { relativeX: radiusX; relativeY: -radiusY }
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: root.width - 2 * PX.space.lg
        spacing: PX.space.sm

        PXSymbol { Layout.alignment: Qt.AlignHCenter; name: "externaldrive.badge.plus"; size: 22 }
        PXText {
            Layout.fillWidth: true
            text: "외장 디스크를 연결하면 표시됩니다."
            horizontalAlignment: Text.AlignHCenter
            color: PX.palette.text2
        }
    }

    component Corner: PathArc {
        radiusX: PX.radius.card
        radiusY: PX.radius.card
    }
}
