pragma ComponentBehavior: Bound

import QtQuick
import Pebblenix.Ui

AdaptiveGrid {
    id: root

    required property DashboardPageModel page

    minimumCellWidth: 250
    maximumCellWidth: 420
    spacing: PX.space.lg

    PXRepeater {
        model: root.page.systemVolumes

        VolumeStorageCard {
            width: root.cellWidth
            tint: PX.palette.tintBlue
            onOpen: root.page.openStorage()
            onAnalyze: root.page.measureStorage()
        }
    }
    PhotoLibraryCard {
        width: root.cellWidth
        visible: root.page.showsPhotos
        card: root.page.photoCard
        onOpen: root.page.openPhotos()
        onAnalyze: root.page.analyzePhotos()
    }
    EmptyExternalCard {
        width: root.cellWidth
        visible: root.page.lacksExternalVolume
    }
    PXRepeater {
        model: root.page.externalVolumes

        VolumeStorageCard {
            width: root.cellWidth
            tint: PX.palette.tintPeach
            onOpen: root.page.openStorage()
            onAnalyze: root.page.measureStorage()
        }
    }
}
