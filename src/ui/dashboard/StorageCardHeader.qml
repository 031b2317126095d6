import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The first line of a storage card; its children stand at the trailing end.
RowLayout {
    property alias symbol: chip.symbol
    property alias title: titleLabel.text
    property alias summary: summaryLabel.text

    spacing: PX.space.md

    IconChip { id: chip; size: 44 }
    ColumnLayout {
        spacing: 0

        PXText { id: titleLabel; Layout.fillWidth: true; elide: Text.ElideMiddle; font: PX.typo.headline }
        PXCaption { id: summaryLabel }
    }
}
