import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One folder of a size tree; each tree forms one card.
PXCardRow {
    id: root

    required property string key
    required property string name
    required property string sizeText
    required property string countText
    required property real fraction
    required property int depth
    required property bool isRemainder
    required property bool isExpandable
    required property bool isExpanded
    required property bool closesTree

    signal toggled

    first: depth === 0
    last: closesTree
    verticalPadding: 0

    PXPressable {
        Layout.fillWidth: true
        hoverEnabled: root.isExpandable
        text: root.name
        padding: PX.space.sm
        leftPadding: PX.space.sm + root.depth * PX.space.lg
        Accessible.role: Accessible.TreeItem
        Accessible.description: !root.isExpandable ? "" : root.isExpanded ? "펼쳐짐" : "접힘"
        Keys.onLeftPressed: if (root.isExpanded) root.toggled()
        Keys.onRightPressed: if (!root.isExpanded) root.toggled()
        onClicked: root.toggled()
        contentItem: RowLayout {
            spacing: PX.space.sm

            PXSymbol {
                opacity: root.isExpandable ? 1 : 0
                name: root.isExpanded ? "chevron.down" : "chevron.right"
                size: 11
            }
            PXSymbol { name: "folder"; color: bar.tint }
            PXText {
                Layout.fillWidth: true
                text: root.name
                elide: Text.ElideMiddle
                font: root.first ? PX.typo.bodyStrong : PX.typo.body
                color: root.isRemainder ? PX.palette.text2 : PX.palette.text
                Accessible.ignored: true
            }
            PXText { text: root.countText; font: PX.typo.caption; color: PX.palette.text2 }
            PXUsageBar {
                id: bar

                Layout.fillWidth: false
                Layout.preferredWidth: Math.round(root.width / 6)
                Layout.leftMargin: PX.space.sm
                implicitHeight: 6
                fraction: root.fraction
                tint: root.isRemainder ? PX.palette.text2 : PX.palette.accent
            }
            PXText {
                Layout.preferredWidth: 72
                text: root.sizeText
                horizontalAlignment: Text.AlignRight
                font: PX.typo.bodyStrong
            }
        }
    }
}
