import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// The confirmation of a CleanupListModel's plan.
RemovalSheet {
    id: root

    required property CleanupListModel model
    // What will become of the items, with and without the Trash.
    required property string trashText
    required property string permanentText
    required property string reviewText

    flow: model.removal
    confirmEnabled: flow.canConfirm && model.hasPlannedItems

    PXText { Layout.fillWidth: true; text: root.model.planText }
    PXText {
        Layout.fillWidth: true
        text: root.permanent ? root.permanentText : root.trashText
        color: root.permanent ? PX.palette.dangerText : PX.palette.text2
    }
    DeleteImmediatelyOption { flow: root.flow }
    PXCaption { text: root.model.notice; color: PX.palette.warningText }
    PXButton {
        visible: root.model.needsFullDiskAccess
        text: "전체 디스크 접근 권한 열기"
        onClicked: root.model.openFullDiskAccess()
    }
    PXCheckBox {
        visible: root.flow.needsReview
        text: root.reviewText
        checked: root.flow.isReviewed
        onClicked: root.flow.isReviewed = !checked
    }
}
