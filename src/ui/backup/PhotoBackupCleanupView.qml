pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The screen on which photos are backed up and verified, and then cleaned from the library.
Item {
    id: root

    required property BackupScreenModel model

    Component.onCompleted: model.appear()
    Component.onDestruction: model.disappear()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PXProgressLabel {
            Layout.fillHeight: true
            visible: root.model.frame.isLoading
            text: "사진 보관함을 분석하는 중…"
            stacked: true
        }
        PXEmptyState {
            visible: description !== ""
            symbol: "lock.fill"
            description: root.model.frame.permissionMessage

            BackButton { onClicked: root.model.openPhotosRequested() }
        }
        PXEmptyState {
            visible: title !== ""
            symbol: "exclamationmark.triangle.fill"
            title: root.model.frame.failureMessage

            PXButton { text: "다시 불러오기"; onClicked: root.model.reload() }
            BackButton { onClicked: root.model.openPhotosRequested() }
        }
        PXIf {
            when: root.model.frame.isReady

            BackupPage { model: root.model }
        }
        BackupBar { visible: root.model.frame.isReady; model: root.model }
    }
    DeletingPhotosCard { flow: root.model.cleanupFlow }
    CleanupApprovalSheet { flow: root.model.cleanupFlow }

    component BackButton: PXButton {
        role: PXButton.Tertiary
        text: "사진 정리로 돌아가기"
    }
}
