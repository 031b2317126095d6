import QtQuick
import QtQuick.Layouts

// As many columns of at least `minimumCellWidth` as fit. Its children take `cellWidth` as their width.
Grid {
    property real minimumCellWidth
    property real maximumCellWidth: Infinity
    readonly property real cellWidth: Math.min(maximumCellWidth, (width + spacing) / columns - spacing)

    Layout.fillWidth: true
    Layout.preferredWidth: 0
    columns: Math.max(1, Math.floor((width + spacing) / (minimumCellWidth + spacing)))
}
