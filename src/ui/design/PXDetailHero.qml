import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The wide card that introduces a detail screen.
//   PXDetailHero { tag: "사진 보관함"; headline: "…"; detail: "…"; symbol: "photo.on.rectangle.angled" }
Rectangle {
    id: root

    property string tag
    property string headline
    property string detail
    property string symbol

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * PX.space.xl
    radius: PX.radius.tile
    color: PX.palette.surface
    border.color: PX.palette.border

    Glow {
        anchors.fill: parent
        anchors.margins: 1
        cornerRadius: root.radius - 1
        center: Qt.point(0.8, 0)
        reach: 420
        color: PX.alpha(PX.palette.accent, 0.16)
    }
    RowLayout {
        id: row

        anchors.centerIn: parent
        width: root.width - 2 * PX.space.xl
        spacing: PX.space.xl

        ColumnLayout {
            spacing: PX.space.sm

            RowLayout {
                spacing: PX.space.sm

                PXDot {}
                PXCaption { text: root.tag; color: PX.palette.accentText }
            }
            PXText { Layout.fillWidth: true; text: root.headline; font: PX.typo.title }
            PXText { Layout.fillWidth: true; visible: text !== ""; text: root.detail; color: PX.palette.text2 }
        }
        Rectangle {
            Layout.leftMargin: PX.space.lg
            implicitWidth: 112
            implicitHeight: 112
            radius: PX.radius.hero
            color: PX.alpha(PX.palette.track, 0.5)

            PXSymbol { anchors.centerIn: parent; name: root.symbol; size: 52; color: PX.palette.accent }
        }
    }
}
