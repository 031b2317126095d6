pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// One deleted application and, while it is expanded, its leftovers.
PXCardRow {
    id: root

    required property OrphanViewModel screen
    required property int index
    required property string key
    required property string name
    required property string bundleID
    required property var badge
    required property string locationsText
    required property string sizeText
    required property string failuresText
    required property string firstFailure
    required property var leftovers
    required property bool isSelectable
    required property bool isSelected
    readonly property bool expanded: leftovers.length > 0

    first: index === 0
    last: index === screen.rows.count - 1
    gap: 0
    Accessible.role: Accessible.ListItem
    Accessible.name: bundleID

    PXDivider { visible: !root.first }
    RowLayout {
        opacity: root.isSelectable ? 1 : 0.7
        spacing: PX.space.md

        RowCheckBox {
            rowName: root.name
            checked: root.isSelected
            locked: !root.isSelectable
            enabled: root.isSelectable && !root.screen.isBusy
            onClicked: root.screen.toggle(root.key)
        }
        ColumnLayout {
            spacing: 2

            BadgedTitle { text: root.name; badge: root.badge }
            PXCaption { text: root.bundleID; elide: Text.ElideMiddle }
            FailureLabel { text: root.expanded ? "" : root.firstFailure }
        }
        PXStatusPill { visible: text !== ""; kind: PXStatusPill.Danger; text: root.failuresText }
        PXCaption { Layout.fillWidth: false; text: root.locationsText }
        PXText {
            Layout.minimumWidth: 72
            text: root.sizeText
            font: PX.typo.metric
            horizontalAlignment: Text.AlignRight
        }
        PXButton {
            Layout.preferredWidth: 52
            role: PXButton.Tertiary
            text: root.expanded ? "접기" : "펼치기"
            onClicked: root.screen.toggleExpanded(root.key)
            Accessible.description: root.name
        }
    }
    PXRepeater {
        model: root.leftovers

        LeftoverRow {
            required property var modelData

            Layout.leftMargin: 36
            Layout.rightMargin: 64
            line: modelData
            divided: true
        }
    }
}
