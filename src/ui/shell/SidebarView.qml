pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

Rectangle {
    id: root

    required property Navigation navigation
    // In a low window the rows move closer, so that all of them stay in view.
    readonly property bool compact: height < 620

    gradient: Gradient {
        GradientStop { position: 0; color: PX.palette.canvasTop }
        GradientStop { position: 1; color: PX.alpha(PX.palette.canvas, 0.6) }
    }
    Accessible.role: Accessible.Pane
    Accessible.name: "사이드바"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillHeight: false
            Layout.margins: PX.space.lg
            spacing: PX.space.md

            Image {
                source: "../art/AppIcon.svg"
                sourceSize { width: 44; height: 44 }
            }
            ColumnLayout {
                spacing: 0

                PXText { text: "Pebblenix"; font: PX.typo.headline }
                PXCaption { text: "Mac을 더 가볍고 여유롭게" }
            }
        }
        PXPage {
            padding: PX.space.sm
            topPadding: 0
            spacing: PX.space.xs

            PXRepeater {
                model: root.navigation.rows

                ColumnLayout {
                    id: entry

                    required property var modelData
                    required property int index

                    spacing: 2 * PX.space.xs

                    PXText {
                        Layout.leftMargin: PX.space.md
                        Layout.topMargin: root.compact ? PX.space.sm : PX.space.lg
                        visible: text !== ""
                        text: entry.modelData.header
                        font: PX.typo.tracked(PX.typo.eyebrow, 1.5)
                        color: PX.palette.text2
                        Accessible.role: Accessible.Heading
                    }
                    SidebarButton {
                        Layout.fillWidth: true
                        verticalPadding: root.compact ? 6 : 10
                        text: entry.modelData.title
                        symbol: entry.modelData.symbol
                        selected: entry.index === root.navigation.selectedRow
                        onClicked: root.navigation.openRow(entry.index)
                    }
                }
            }
        }
    }
}
