pragma ComponentBehavior: Bound

import QtQuick
import Pebblenix.Ui

Item {
    id: root

    required property LargeFilesViewModel model

    PXEmptyState {
        anchors.fill: parent
        visible: root.model.content === LargeFilesViewModel.Invitation
        symbol: "doc.text.magnifyingglass"
        title: "대용량 파일을 찾으려면 먼저 분석하세요"
        description: root.model.invitationText

        PXButton { role: PXButton.Primary; text: "분석 시작"; onClicked: root.model.storage.start() }
    }
    Column {
        anchors.centerIn: parent
        visible: root.model.content === LargeFilesViewModel.Measuring
        spacing: PX.space.md

        PXProgressLabel { anchors.horizontalCenter: parent.horizontalCenter; stacked: true; text: root.model.measuringText }
        PXButton { anchors.horizontalCenter: parent.horizontalCenter; text: "중지"; onClicked: root.model.storage.cancel() }
    }
    PXIf {
        when: root.model.content === LargeFilesViewModel.List

        LargeFilesList { width: root.width; height: root.height; model: root.model }
    }
}
