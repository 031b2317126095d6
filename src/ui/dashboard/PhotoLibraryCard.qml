import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Draws a PhotoCardModel.
PXCard {
    id: root

    required property var card

    signal open
    signal analyze

    style: PXCard.Tile
    tint: PX.palette.tintViolet
    Accessible.role: Accessible.Grouping
    Accessible.name: header.title

    StorageCardHeader {
        id: header

        symbol: "photo.on.rectangle.angled"
        title: "사진 보관함"
        summary: root.card.summary

        PXIconButton {
            Layout.rightMargin: -PX.space.xs
            symbol: "chevron.right"
            text: "사진 정리 열기"
            onClicked: root.open()
        }
    }
    CategoryRows { model: root.card.categories }
    PXProgressLabel { visible: root.card.isAnalyzing; text: "분석 중…" }
    PXLabel {
        visible: root.card.isQueued
        symbol: "clock"
        text: "대기 중 · 진행 중인 분석이 끝나면 시작합니다"
        color: PX.palette.text2
    }
    PXCaption { visible: root.card.canAnalyze; text: "사진, 동영상, 스크린샷이 차지하는 공간을 보여줍니다. 사진 접근 권한을 요청할 수 있습니다." }
    PXButton {
        Layout.leftMargin: -horizontalPadding
        visible: root.card.canAnalyze
        role: PXButton.Tertiary
        text: "분석하기"
        onClicked: root.analyze()
    }
    PXCaption { text: root.card.note; color: PX.palette.warningText }
}
