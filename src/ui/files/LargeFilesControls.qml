import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The filters, the summary with its commands, the legend and the help above the large files.
ColumnLayout {
    id: root

    required property LargeFilesViewModel model

    spacing: PX.space.sm

    RowLayout {
        enabled: !root.model.isBusy
        spacing: PX.space.md

        PXMenuPicker {
            Layout.maximumWidth: 200
            label: "크기"
            options: root.model.sizeTitles
            currentIndex: root.model.size
            onActivated: index => root.model.size = index
        }
        PXMenuPicker {
            Layout.maximumWidth: 260
            label: "수정일"
            options: root.model.ageTitles
            currentIndex: root.model.age
            onActivated: index => root.model.age = index
        }
        PXMenuPicker {
            Layout.maximumWidth: 260
            label: "형식"
            options: root.model.kindTitles
            currentIndex: root.model.kind
            onActivated: index => root.model.kind = index
        }
    }
    RowLayout {
        spacing: PX.space.md

        PXText {
            Layout.fillWidth: true
            text: root.model.summaryText
            font: PX.typo.caption
            color: PX.palette.text2
            elide: Text.ElideMiddle
        }
        PXButton {
            role: PXButton.Tertiary
            text: "보이는 항목 모두 선택"
            enabled: !root.model.isBusy && root.model.files.count > 0
            onClicked: root.model.selectAllVisible()
        }
        PXButton {
            role: PXButton.Tertiary
            text: "선택 해제"
            enabled: !root.model.isBusy && root.model.hasSelection
            onClicked: root.model.clearSelection()
        }
        PXButton { text: "다시 분석"; enabled: !root.model.isBusy; onClicked: root.model.storage.start() }
    }
    RowLayout {
        spacing: PX.space.lg

        PXLabel {
            Layout.fillWidth: false
            symbol: "square"
            text: "체크 가능: 정리할 수 있는 파일"
            font: PX.typo.caption
            color: PX.palette.accentText
        }
        PXLabel {
            symbol: "lock.fill"
            text: "보기만 가능: 앱 데이터·사진 보관함 등 옮길 수 없는 파일"
            font: PX.typo.caption
            color: PX.palette.text2
        }
    }
    ColumnLayout {
        spacing: PX.space.xs

        PXText {
            Layout.fillWidth: true
            text: "정리할 파일을 체크한 뒤, 아래 [휴지통으로 이동…]을 누르세요. 휴지통으로만 옮기며 정리 기록에서 되돌릴 수 있고, 휴지통을 비워야 공간이 확보됩니다."
        }
        PXText {
            Layout.fillWidth: true
            text: "가장 큰 파일 2,000개 안에서 찾고, 크기는 디스크 할당 용량 기준 추정치입니다. 자물쇠 표시 파일(앱 데이터 ~/Library, 사진 보관함·앱 안)은 보여 주기만 하고 옮기지 않습니다."
            font: PX.typo.caption
            color: PX.palette.text2
        }
    }
}
