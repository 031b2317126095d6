import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The tagline beside the illustration or, in a narrow window, above it. It looks the same in the dark.
Rectangle {
    id: root

    readonly property bool stacked: width < 700
    readonly property real pictureHeight: width * 13 / 35
    readonly property real textHeight: texts.implicitHeight + 2 * PX.space.xxl

    Layout.fillWidth: true
    implicitWidth: 800
    implicitHeight: stacked ? textHeight + pictureHeight : Math.max(300, Math.min(pictureHeight, 380), textHeight)
    radius: 24
    color: PX.palette.bannerFill
    border.color: PX.alpha(PX.palette.sheen, 0.7)

    PXShadow { cornerRadius: root.radius; blur: 20; offset: 12; opacity: 0.18 }
    Image {
        anchors.right: parent.right
        // The pebbles stand in the picture's right half; under the text they move to the middle.
        anchors.rightMargin: root.stacked ? 0.2 * width : 0
        y: root.stacked ? root.textHeight : (root.height - height) / 2
        height: Math.min(root.pictureHeight, root.height)
        width: height * 35 / 13
        source: "../art/SignatureBanner.svg"
        sourceSize.width: PX.layout.wideMaxWidth
        asynchronous: true
    }
    ColumnLayout {
        id: texts

        x: PX.space.xl
        y: root.stacked ? PX.space.xxl : Math.round((root.height - height) / 2)
        width: root.width * (root.stacked ? 1 : 0.46) - 2 * PX.space.xl
        spacing: PX.space.md

        PXText {
            Layout.fillWidth: true
            text: "MOSSGROVE SIGNATURE"
            font: PX.typo.tracked(PX.typo.eyebrow, 1.8)
            color: PX.palette.bannerEyebrow
        }
        PXText {
            Layout.fillWidth: true
            text: "Mac의 공간을\n가볍고 안전하게."
            font: PX.typo.sized(32, Font.Bold)
            lineHeight: 0.9
            color: PX.palette.bannerTitle
        }
        PXText {
            Layout.fillWidth: true
            text: "저장공간을 한눈에 살펴보고, 정리할 수 있는 항목을 안전하게 찾아 드립니다."
            color: PX.palette.bannerBody
        }
    }
}
