import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Which photos are backed up.
PXCard {
    id: root

    required property BackupScreenModel model

    PXSectionHeader { title: "백업할 항목" }
    PXChoice {
        text: "모든 사진"
        detail: root.model.scope.allDetail
        checked: root.model.scope.choseAll
        enabled: root.model.scope.isEditable
        onClicked: root.model.chooseAll()
    }
    PXChoice {
        text: "선택한 항목"
        detail: root.model.scope.selectionDetail
        checked: root.model.scope.choseSelection
        enabled: root.model.scope.isEditable && root.model.scope.hasSelection
        onClicked: root.model.chooseSelection()
    }
    PXChoice {
        id: period

        text: "특정 기간"
        detail: root.model.scope.periodDetail
        checked: root.model.scope.chosePeriod
        enabled: root.model.scope.isEditable
        onClicked: root.model.choosePeriod(root.model.periodFrom, root.model.periodTo)
    }
    RowLayout {
        Layout.leftMargin: period.leftPadding
        visible: period.checked
        enabled: period.enabled
        spacing: PX.space.md

        PXDatePicker {
            label: "시작"
            date: root.model.periodFrom
            onPicked: day => root.model.choosePeriod(day, root.model.periodTo)
        }
        PXDatePicker {
            label: "종료"
            date: root.model.periodTo
            onPicked: day => root.model.choosePeriod(root.model.periodFrom, day)
        }
    }
    PXCaption { Layout.leftMargin: period.leftPadding; text: root.model.scope.skippedNote }
}
