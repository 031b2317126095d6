import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// The last seconds in which a run that deletes at once can be called off.
PXCard {
    id: root

    required property SmartCleanViewModel model

    style: PXCard.Hero
    verticalPadding: PX.space.lg
    Component.onCompleted: cancel.forceActiveFocus()

    PXText {
        Layout.alignment: Qt.AlignHCenter
        text: root.model.remainingSeconds
        font: PX.typo.sized(72, Font.Bold)
        color: PX.palette.accentText
    }
    PXText { Layout.fillWidth: true; text: root.model.countdownText; horizontalAlignment: Text.AlignHCenter }
    PXButton {
        id: cancel

        Layout.alignment: Qt.AlignHCenter
        Layout.minimumWidth: 120
        Layout.bottomMargin: PX.space.sm
        text: "취소"
        onClicked: root.model.cancelCountdown()
    }
    Shortcut { sequence: "Escape"; onActivated: root.model.cancelCountdown() }
}
