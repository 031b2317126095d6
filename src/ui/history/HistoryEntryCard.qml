pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One past run, with its undo button and its items.
PXCard {
    id: root

    required property CleanupHistoryViewModel history
    required property string key
    required property string title
    required property string symbol
    required property string dateText
    required property string summary
    required property string recoveryNote
    required property bool canRestore
    required property string itemsTitle
    required property var items
    required property string moreText
    required property bool isExpanded

    style: PXCard.Panel

    RowLayout {
        spacing: PX.space.md

        IconChip { Layout.alignment: Qt.AlignTop; symbol: root.symbol }
        ColumnLayout {
            spacing: PX.space.xs

            RowLayout {
                spacing: PX.space.sm

                PXText { text: root.title; font: PX.typo.bodyStrong }
                PXCaption { text: root.dateText; elide: Text.ElideRight }
            }
            PXText { Layout.fillWidth: true; text: root.summary }
            PXCaption { text: root.recoveryNote }
        }
        PXButton {
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: PX.space.lg
            visible: root.canRestore
            enabled: root.history.restoringKey === ""
            busy: root.history.restoringKey === root.key
            text: "되돌리기"
            help: "휴지통으로 옮긴 항목을 원래 위치로 되돌립니다. 그 자리에 다른 항목이 있으면 건너뜁니다."
            onClicked: root.history.restore(root.key)
        }
    }
    PXDisclosure {
        visible: text !== ""
        text: root.itemsTitle
        font: PX.typo.caption
        expanded: root.isExpanded
        onClicked: root.history.toggleItems(root.key)
    }
    ColumnLayout {
        visible: root.isExpanded
        spacing: PX.space.sm

        PXRepeater {
            model: root.isExpanded ? root.items : []

            HistoryItemRow {}
        }
        PXText { visible: text !== ""; text: root.moreText; font: PX.typo.caption; color: PX.palette.text2 }
    }
}
