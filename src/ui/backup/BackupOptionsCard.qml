import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// What every backup does, and the one thing about it that can be switched.
PXCard {
    id: root

    required property BackupScreenModel model

    spacing: PX.space.sm

    RowLayout {
        spacing: PX.space.md

        PXLabel {
            Layout.alignment: Qt.AlignBaseline
            symbol: "checkmark.circle.fill"
            symbolColor: PX.palette.success
            text: "원본 · 연/월 폴더 · 무결성 검증"
            font: PX.typo.bodyStrong
        }
        PXCaption { Layout.alignment: Qt.AlignBaseline; Layout.fillWidth: false; text: "항상 적용 · 끌 수 없음" }
    }
    PXCaption {
        text: "미리보기가 아닌 원본 리소스(HEIC·RAW·편집·짝 리소스 포함)를 연/월 폴더와 촬영 시각으로 안전한 이름을 붙여 저장합니다. 정리하려면 검증이 필요하므로 끌 수 없습니다."
    }
    PXDivider { Layout.topMargin: PX.space.xs; Layout.bottomMargin: PX.space.xs }
    PXSwitch {
        Layout.fillWidth: true
        text: "완료 후 Finder에서 열기"
        checked: root.model.openFinderWhenDone
        onClicked: root.model.openFinderWhenDone = !checked
    }
}
