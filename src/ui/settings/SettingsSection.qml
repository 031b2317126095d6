import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A heading and the card that holds its rows.
ColumnLayout {
    default property alias rows: card.content
    property alias title: heading.text
    property alias symbol: heading.symbol

    spacing: PX.space.sm

    PXLabel {
        id: heading

        font: PX.typo.headline
        color: PX.palette.text2
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    PXCard {
        id: card

        style: PXCard.Panel
    }
}
