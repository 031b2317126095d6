import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The heading of a section; its children stand at the trailing end.
//   PXSectionHeader { title: "정리 항목"; PXButton { … } }
RowLayout {
    property alias title: label.text

    spacing: PX.space.md

    PXText {
        id: label

        Layout.fillWidth: true
        font: PX.typo.headline
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
    }
}
