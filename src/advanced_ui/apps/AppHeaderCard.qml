import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// The selected application, its size and the button that removes it.
PXCard {
    id: root

    required property AppsViewModel model
    readonly property bool narrow: width < 420

    style: PXCard.Hero
    padding: 20

    RowLayout {
        spacing: PX.space.lg

        AppIcon { side: 56; image: root.model.selectedApp.appIcon }
        ColumnLayout {
            spacing: 0

            PXText { Layout.fillWidth: true; text: root.model.selectedApp.name; font: PX.typo.title }
            PXCaption { text: root.model.selectedApp.locationText; elide: Text.ElideMiddle }
        }
    }
    GridLayout {
        columns: root.narrow ? 1 : 2
        columnSpacing: PX.space.lg
        rowSpacing: PX.space.md

        ColumnLayout {
            Layout.fillWidth: root.narrow
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: root.narrow ? 0 : PX.space.md
            spacing: PX.space.xs

            PXText { text: root.model.totalText; font: PX.typo.metric }
            PXCaption { text: root.model.totalCaption }
        }
        ColumnLayout {
            spacing: PX.space.xs

            PXButton {
                Layout.alignment: root.narrow ? Qt.AlignLeft : Qt.AlignRight
                role: PXButton.Primary
                text: "제거…"
                enabled: root.model.canRequestRemoval
                onClicked: root.model.requestRemoval()
            }
            PXCaption {
                text: root.model.blockedReason || "휴지통으로 이동 · 되돌릴 수 있음"
                color: root.model.blockedReason ? PX.palette.warningText : PX.palette.text2
                horizontalAlignment: root.narrow ? Text.AlignLeft : Text.AlignRight
            }
        }
    }
}
