import QtQuick
import Pebblenix.Ui

// One StatRow for each of a card's categories.
PXRepeater {
    StatRow {
        required property var modelData

        label: modelData.label
        value: modelData.value
        dot: PX.palette.category(modelData.category)
    }
}
