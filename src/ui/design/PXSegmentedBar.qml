import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Weighted segments side by side in a capsule; they grow one after another when first shown.
//   PXSegmentedBar { segments: [{ weight: 3, color: PX.palette.accent }, { weight: 1, hatched: true }] }
BarPainter {
    property var segments: []
    readonly property list<PXEntrance> entrances: [
        PXEntrance { index: 0 }, PXEntrance { index: 1 }, PXEntrance { index: 2 },
        PXEntrance { index: 3 }, PXEntrance { index: 4 }, PXEntrance { index: 5 },
        PXEntrance { index: 6 }, PXEntrance { index: 7 }, PXEntrance { index: 8 }
    ]

    Layout.fillWidth: true
    implicitHeight: 10
    gap: 2
    cornerRadius: height / 2
    shares: segments
    growth: segments.map((_, index) => entrances[Math.min(index, entrances.length - 1)].progress)
    trackColor: PX.palette.track
    hatchColor: PX.palette.neutral
}
