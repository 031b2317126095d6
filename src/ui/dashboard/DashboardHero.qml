pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Where the analysis stands, with the actions that fit the moment and the measured storage beside them.
PXCard {
    id: root

    required property DashboardPageModel page
    readonly property var hero: page.hero
    readonly property bool hasTotal: hero.totalBytes > 0

    style: PXCard.Hero
    Accessible.role: Accessible.Grouping
    Accessible.name: "분석 요약"

    RowLayout {
        Layout.minimumHeight: 240
        spacing: PX.space.xl

        ColumnLayout {
            Layout.fillHeight: false
            spacing: PX.space.sm

            PXText {
                Layout.fillWidth: true
                text: root.hero.title
                font: root.hasTotal ? PX.typo.caption : PX.typo.title
                color: root.hasTotal ? PX.palette.text2 : PX.palette.text
            }
            PXSpinner { visible: root.hero.isRunning }
            PXText {
                Layout.fillWidth: true
                visible: !root.hasTotal
                text: root.hero.detail
                color: PX.palette.text2
            }
            // Made anew for each result, so that the total counts up and the bar grows.
            PXIf {
                when: root.hasTotal

                ReclaimableSpace { hero: root.hero }
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: PX.space.sm
                spacing: PX.space.sm

                PXButton {
                    visible: !root.hero.isRunning && !root.hero.isDone
                    role: PXButton.Primary
                    symbol: "magnifyingglass"
                    text: "지금 분석하기"
                    onClicked: root.page.analyzeAll()
                }
                PXButton {
                    visible: root.hero.isRunning
                    text: "중지"
                    onClicked: root.page.cancelAnalysis()
                }
                PXButton {
                    visible: root.hasTotal
                    role: PXButton.Primary
                    text: "정리 항목 검토하기"
                    onClicked: root.page.reviewResults()
                }
                PXButton {
                    visible: root.hero.isDone && root.page.canClean
                    text: "지금 정리하기"
                    onClicked: root.page.openSystemClean()
                }
                PXButton {
                    visible: root.hero.isDone
                    role: PXButton.Tertiary
                    verticalPadding: PX.space.sm
                    text: "다시 분석"
                    onClicked: root.page.analyzeAll()
                }
            }
        }
        StorageDonut { donut: root.page.donut }
    }
}
