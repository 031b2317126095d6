import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Draws a VolumeCardModel.
PXCard {
    id: root

    required property string name
    required property string accessibleName
    required property bool isInternal
    required property string summary
    required property real usedFraction
    required property string used
    required property string available
    required property string reclaimable
    required property string warning
    required property bool isCritical
    required property bool showsBreakdown
    required property bool isAnalyzing
    required property bool hasFailed
    required property string message
    required property string action
    required property var categories
    readonly property color levelColor: isCritical ? PX.palette.danger
                                      : warning !== "" ? PX.palette.warning : PX.palette.accent

    signal open
    signal analyze

    style: PXCard.Tile
    Accessible.role: Accessible.Grouping
    Accessible.name: name

    PXPressable {
        Layout.fillWidth: true
        text: root.accessibleName
        leftInset: -PX.space.sm
        rightInset: -PX.space.sm
        topInset: -PX.space.sm
        bottomInset: -PX.space.sm
        onClicked: root.open()
        contentItem: ColumnLayout {
            spacing: PX.space.md

            StorageCardHeader {
                Layout.fillWidth: true
                symbol: root.isInternal ? "internaldrive.fill" : "externaldrive.fill"
                title: root.name
                summary: root.summary

                PXSymbol { name: "chevron.right" }
            }
            PXUsageBar { Layout.fillWidth: true; fraction: root.usedFraction; tint: root.levelColor }
            StatRow { Layout.fillWidth: true; label: "사용 중"; value: root.used; dot: root.levelColor }
            StatRow { Layout.fillWidth: true; label: "여유 공간"; value: root.available; dot: PX.palette.success }
            StatRow {
                Layout.fillWidth: true
                visible: value !== ""
                label: "확보 가능"
                value: root.reclaimable
                dot: PX.palette.text2
            }
            PXLabel {
                Layout.fillWidth: true
                visible: text !== ""
                symbol: "exclamationmark.triangle.fill"
                text: root.warning
                font: PX.typo.caption
                color: root.isCritical ? PX.palette.dangerText : PX.palette.warningText
            }
        }
    }
    PXDivider { visible: root.showsBreakdown }
    CategoryRows { model: root.categories }
    PXProgressLabel { visible: root.isAnalyzing; text: "종류별 사용량 분석 중…" }
    PXCaption { text: root.message; color: root.hasFailed ? PX.palette.warningText : PX.palette.text2 }
    PXButton {
        Layout.leftMargin: -horizontalPadding
        visible: text !== ""
        role: PXButton.Tertiary
        text: root.action
        onClicked: root.analyze()
    }
}
