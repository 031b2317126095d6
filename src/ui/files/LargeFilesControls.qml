import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The filters and the summary with its commands, above the large files.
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

        PXCaption { text: root.model.summaryText; elide: Text.ElideMiddle }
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
}
