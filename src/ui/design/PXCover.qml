import QtQuick
import Pebblenix.Ui

// Covers its parent with a veil and a centred panel that holds its children. While it is `active`, its
// siblings are disabled, so make it the last child of a plain Item that holds the screen.
//   PXCover { visible: model.isDeleting; title: "사진을 삭제하는 중…"; PXSpinner { … } }
Rectangle {
    id: root

    default property alias content: card.content
    // The accessible name.
    property string title
    property bool active: visible
    property real maxWidth: 400
    property alias spacing: card.spacing

    anchors.fill: parent
    color: PX.alpha(PX.palette.canvas, 0.88)
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    ModalGuard { cover: root.active && root.parent ? root : null }
    Item {
        anchors.centerIn: parent
        width: Math.min(root.maxWidth, root.width - 2 * PX.space.lg)
        height: card.implicitHeight

        PXShadow { cornerRadius: card.cornerRadius; blur: 48; offset: 16; opacity: PX.dark ? 0.4 : 0.18 }
        PXCard {
            id: card

            anchors.fill: parent
            style: PXCard.Panel
            padding: PX.space.xxl
            spacing: PX.space.lg
        }
    }
}
