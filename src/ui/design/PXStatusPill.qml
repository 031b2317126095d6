import QtQuick
import Pebblenix.Ui

// A short status in a tinted capsule.
//   PXStatusPill { kind: PXStatusPill.Warning; text: "검토 필요" }
Rectangle {
    id: root

    enum Kind { Success, Warning, Danger, Neutral }

    property int kind: PXStatusPill.Neutral
    property alias text: label.text
    readonly property color tint: [PX.palette.successText, PX.palette.warningText, PX.palette.dangerText,
                                   PX.palette.text2][kind]

    implicitWidth: label.implicitWidth + 2 * PX.space.sm
    implicitHeight: label.implicitHeight + 2
    baselineOffset: label.y + label.baselineOffset
    radius: height / 2
    color: PX.alpha(tint, 0.14)

    PXText {
        id: label

        anchors.centerIn: parent
        wrapMode: Text.NoWrap
        font: PX.typo.captionStrong
        color: root.tint
    }
}
