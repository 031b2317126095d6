import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A labelled field that opens a popup: what the menu picker and the date picker share.
PXPressable {
    id: root

    property string label
    property string valueText
    property string symbol

    text: label
    horizontalPadding: PX.space.md
    verticalPadding: 6
    opacity: enabled ? 1 : PX.disabledOpacity
    Accessible.role: Accessible.ComboBox
    Accessible.description: valueText
    contentItem: RowLayout {
        spacing: PX.space.sm

        PXText { visible: text !== ""; text: root.label; color: PX.palette.text2; Accessible.ignored: true }
        PXText { Layout.fillWidth: true; text: root.valueText; elide: Text.ElideRight; Accessible.ignored: true }
        PXSymbol { name: root.symbol; size: 12 }
    }
    background: Rectangle {
        radius: root.cornerRadius
        color: PX.palette.surface
        border.color: root.highlighted ? PX.alpha(PX.palette.accent, 0.5) : PX.palette.border
    }
}
