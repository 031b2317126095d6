import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A file's name with an optional pill, and its folder below. Further children follow as more lines.
ColumnLayout {
    id: root

    required property string name
    required property string folder
    property alias pillText: pill.text
    property alias pillKind: pill.kind

    spacing: 2

    RowLayout {
        spacing: PX.space.sm

        PXText { Layout.fillWidth: true; Layout.maximumWidth: implicitWidth; text: root.name; elide: Text.ElideMiddle }
        PXStatusPill { id: pill; visible: text !== "" }
    }
    PXCaption { text: root.folder; elide: Text.ElideMiddle }
}
