import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A column whose content fades in and rises into place when it is first shown, staggered by `index`.
//   PXAppear { index: 1; PXCard { … } }
ColumnLayout {
    property alias index: entrance.index
    readonly property PXEntrance entrance: PXEntrance { id: entrance }

    Layout.fillHeight: false
    spacing: PX.space.md
    opacity: entrance.progress
    transform: Translate { y: Math.round(10 * (1 - entrance.progress)) }
}
