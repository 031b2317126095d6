import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A tinted banner with a symbol and a message; its children stand at the trailing end.
//   PXNotice { tint: PX.palette.warning; symbol: "exclamationmark.triangle.fill"; text: "…"; PXButton { … } }
// A `dismissible` one also has a close button, which emits `dismissed`.
Rectangle {
    id: root

    default property alias action: actions.data
    property color tint: PX.palette.accent
    property alias symbol: label.symbol
    property alias text: label.text
    property bool dismissible

    signal dismissed

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * PX.space.md
    radius: PX.radius.card
    color: Qt.tint(PX.palette.surface, PX.alpha(tint, 0.12))
    border.color: PX.alpha(tint, 0.2)

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: root.width - 2 * PX.space.md
        spacing: PX.space.md

        PXLabel {
            id: label

            Layout.fillHeight: false
            spacing: PX.space.sm
            symbolColor: root.tint
        }
        RowLayout {
            id: actions

            Layout.fillWidth: false
            visible: children.length > 0
            spacing: PX.space.sm
        }
        PXIconButton {
            visible: root.dismissible
            symbol: "xmark"
            text: "알림 닫기"
            onClicked: root.dismissed()
        }
    }
}
