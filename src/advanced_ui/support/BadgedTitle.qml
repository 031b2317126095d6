import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// A row's title with a pill right behind it. The title gives way when room is short.
RowLayout {
    id: root

    property alias text: label.text
    // A Badge; one without a text shows no pill.
    required property var badge

    spacing: 0

    PXText {
        id: label

        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        font: PX.typo.bodyStrong
        elide: Text.ElideRight
    }
    PXStatusPill {
        Layout.leftMargin: PX.space.sm
        visible: text !== ""
        text: root.badge.text
        kind: root.badge.isSafe ? PXStatusPill.Success
            : root.badge.needsReview ? PXStatusPill.Warning : PXStatusPill.Neutral
    }
    PXSpacer {}
}
