pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

ColumnLayout {
    id: root

    required property DashboardPageModel page

    spacing: PX.space.md
    Accessible.role: Accessible.Grouping
    Accessible.name: header.title

    PXSectionHeader {
        id: header

        title: "빠른 도구"

        PXText { text: "필요한 작업으로 바로 이동하세요"; font: PX.typo.caption; color: PX.palette.text2 }
    }
    AdaptiveGrid {
        id: grid

        minimumCellWidth: 170
        spacing: PX.space.md

        PXRepeater {
            model: root.page.tools

            PXPressable {
                id: tool

                required property var modelData
                required property int index

                width: grid.cellWidth
                padding: PX.space.md
                cornerRadius: PX.radius.card
                text: modelData.title
                onClicked: root.page.openTool(index)
                contentItem: RowLayout {
                    spacing: PX.space.md

                    PXSymbol { Layout.preferredWidth: 20; name: tool.modelData.symbol; color: PX.palette.accent }
                    PXText { Layout.fillWidth: true; text: tool.text; elide: Text.ElideRight; Accessible.ignored: true }
                }
                background: Rectangle {
                    radius: tool.cornerRadius
                    color: PX.alpha(PX.palette.surface, tool.highlighted ? 1 : 0.7)
                    border.color: tool.highlighted ? PX.alpha(PX.palette.accent, 0.35) : PX.palette.border
                }
            }
        }
    }
}
