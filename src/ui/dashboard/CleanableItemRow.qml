import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Draws a CleanableCardModel, under a divider unless it is the first.
ColumnLayout {
    id: root

    required property int index
    required property string key
    required property string title
    required property string symbol
    required property string primary
    required property string secondary
    required property bool isMeasured
    required property bool isUnavailable
    required property bool canReview
    required property bool canRetry

    signal review
    signal retry

    spacing: 0
    Accessible.role: Accessible.ListItem
    Accessible.name: title

    PXDivider { visible: root.index > 0 }
    RowLayout {
        Layout.topMargin: PX.space.md
        Layout.bottomMargin: PX.space.md
        spacing: PX.space.md
        opacity: root.isUnavailable ? 0.55 : 1

        IconChip { symbol: root.symbol; size: 32 }
        ColumnLayout {
            spacing: 0

            PXText { Layout.fillWidth: true; text: root.title; font: PX.typo.bodyStrong }
            PXCaption {
                text: root.secondary
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
        PXText {
            Layout.preferredWidth: 88
            text: root.primary
            horizontalAlignment: Text.AlignRight
            minimumScale: 0.7
            font: PX.typo.metric
            color: root.isMeasured ? PX.palette.text : PX.palette.text2
        }
        RowLayout {
            Layout.fillWidth: false
            spacing: PX.space.sm

            PXButton {
                Layout.preferredWidth: 72
                role: PXButton.Tertiary
                text: "검토하기"
                enabled: root.canReview
                onClicked: root.review()
                Accessible.description: root.title
            }
            PXButton {
                visible: root.canRetry
                role: PXButton.Tertiary
                text: "다시 시도"
                onClicked: root.retry()
                Accessible.description: root.title
            }
        }
    }
}
