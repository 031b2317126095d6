import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The total of a DashboardHeroModel and how it divides among the items.
ColumnLayout {
    id: root

    required property var hero

    spacing: PX.space.sm

    RowLayout {
        spacing: PX.space.sm

        PXCountUp {
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            bytes: root.hero.totalBytes
            font: PX.typo.tracked(PX.typo.display, -1)
            minimumScale: 0.6
        }
        PXCaption { Layout.alignment: Qt.AlignBaseline; text: "예상" }
    }
    PXSegmentedBar {
        segments: root.hero.barSegments.map(
            segment => ({ weight: segment.weight, color: PX.alpha(PX.palette.accent, segment.opacity) }))
    }
    PXCaption { text: root.hero.legend }
    PXCaption { text: "항목 사이에 겹치는 파일이 있을 수 있고, 실제로 확보되는 공간은 다를 수 있습니다." }
}
