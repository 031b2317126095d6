import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pebblenix.Ui

// A window-modal sheet: a title, its children in a ColumnLayout that scrolls when the window is too low, and
// two buttons. Escape cancels, Return confirms while `confirmEnabled`, a click outside does nothing.
//   PXSheet { visible: model.confirming; title: "…"; confirmText: "삭제"; onConfirmed: …; onCancelled: … }
// It never closes itself: its owner answers both signals by hiding it.
T.Popup {
    id: root

    default property alias content: body.content
    property string title
    property real sheetWidth: 480
    property string confirmText
    property bool confirmEnabled: true
    property bool destructive
    // Stands at the leading end of the button row.
    property string footnote
    // Takes the keyboard after the sheet has closed when the control that opened it cannot, as soon as it
    // is shown and enabled: the first action of what the answer brings, such as a result's undo.
    property Item followUp

    signal confirmed
    signal cancelled

    function confirmByKey(event: KeyEvent) {
        // A key still held from opening the sheet must not also answer it.
        if (confirmEnabled && !event.isAutoRepeat)
            confirmed()
    }

    anchors.centerIn: T.Overlay.overlay
    width: Math.min(sheetWidth, (T.Overlay.overlay?.width ?? Infinity) - 2 * PX.space.xl)
    height: Math.min(column.implicitHeight, (T.Overlay.overlay?.height ?? Infinity) - 2 * PX.space.xl)
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    onAboutToShow: {
        guard.cover = T.Overlay.overlay
        body.contentY = 0
        body.focus = true
    }
    onClosed: guard.cover = null
    T.Overlay.modal: Rectangle { color: PX.palette.scrim }
    enter: Transition {
        PXSettle { property: "opacity"; from: 0; to: 1 }
    }
    background: PXPopupBackground {
        radius: PX.radius.tile
        color: PX.palette.surface
        shadowBlur: 40

        ModalGuard { id: guard; followUp: root.followUp }
    }
    // A scope, so that the keys still arrive when the focused control is hidden or disabled.
    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: root.cancelled()
        Keys.onReturnPressed: event => root.confirmByKey(event)
        Keys.onEnterPressed: event => root.confirmByKey(event)
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: 0

            PXText {
                Layout.fillWidth: true
                Layout.margins: PX.space.xl
                Layout.bottomMargin: 0
                visible: text !== ""
                text: root.title
                font: PX.typo.headline
                Accessible.role: Accessible.Heading
            }
            PXPage {
                id: body

                topPadding: root.title === "" ? PX.space.xl : PX.space.md
                bottomPadding: PX.space.xs
                spacing: PX.space.md
            }
            RowLayout {
                Layout.fillHeight: false
                Layout.margins: PX.space.xl
                Layout.topMargin: PX.space.lg
                spacing: PX.space.sm

                PXText { Layout.fillWidth: true; text: root.footnote; color: PX.palette.text2 }
                PXButton { text: "취소"; onClicked: root.cancelled() }
                PXButton {
                    role: PXButton.Primary
                    destructive: root.destructive
                    text: root.confirmText
                    enabled: root.confirmEnabled
                    onClicked: root.confirmed()
                }
            }
        }
    }
}
