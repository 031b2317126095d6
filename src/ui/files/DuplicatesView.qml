pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

Item {
    id: root

    required property DuplicatesViewModel model
    readonly property bool scanning: model.state === DuplicatesViewModel.Scanning
    readonly property bool hasGroups: model.showsGroups && model.rows.count > 0

    UndoWatch { flow: root.model.removal }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: PX.space.xl
        anchors.rightMargin: PX.space.xl
        anchors.bottomMargin: PX.space.lg
        spacing: 10

        RowLayout {
            spacing: PX.space.sm

            PXButton {
                role: root.model.state === DuplicatesViewModel.Idle ? PXButton.Primary : PXButton.Secondary
                text: "폴더 선택…"
                enabled: !root.model.isBusy
                onClicked: root.model.chooseFolderAndScan()
            }
            PXButton { visible: root.scanning; text: "중지"; onClicked: root.model.cancelScan() }
            PXCaption {
                text: root.model.scannedRootText
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignRight
            }
        }
        PXText { Layout.fillWidth: true; visible: text !== ""; text: root.model.notice; color: PX.palette.warningText }
        PXText { Layout.fillWidth: true; visible: text !== ""; text: root.model.failure; color: PX.palette.dangerText }
        PXIf {
            id: result

            when: root.model.state === DuplicatesViewModel.Done

            DuplicatesResultBanner { model: root.model; problemsRoom: Math.max(20, root.height - 400) }
        }
        TrashProgressCard { title: "휴지통으로 옮기는 중…"; progress: root.model.removal.progress }
        PXCaption {
            visible: root.model.showsGroups && text !== ""
            text: root.model.unreadableText
            color: PX.palette.warningText
        }
        RowLayout {
            visible: root.hasGroups
            spacing: PX.space.md

            PXText { Layout.alignment: Qt.AlignBaseline; text: root.model.summaryText; font: PX.typo.headline }
            PXCaption {
                Layout.alignment: Qt.AlignBaseline
                text: "APFS 복제본은 용량이 거의 확보되지 않을 수 있습니다."
                horizontalAlignment: Text.AlignRight
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PXEmptyState {
                anchors.fill: parent
                visible: root.model.state === DuplicatesViewModel.Idle
                symbol: "doc.on.doc"
                description: "폴더를 선택하면 내용이 완전히 같은 파일을 찾습니다. 1MB 이상 파일만 비교하며, 아무것도 자동으로 선택하지 않습니다."
            }
            PXProgressLabel { anchors.fill: parent; visible: root.scanning; stacked: true; text: root.model.scanStageLabel }
            PXEmptyState {
                anchors.fill: parent
                visible: root.model.showsGroups && !root.hasGroups
                symbol: "checkmark.circle"
                title: "중복 파일이 없습니다."
            }
            PXListView {
                anchors.fill: parent
                // Reaches into the page's margin, so that the scroll bar stands beside the rows.
                anchors.rightMargin: -PX.space.xl
                visible: root.hasGroups
                model: root.model.rows
                delegate: DuplicateFileRow { width: ListView.view.width - PX.space.xl; screen: root.model }
                Accessible.name: "중복 파일 목록"
            }
        }
        FileSelectionBar {
            visible: root.hasGroups

            PXText { Layout.fillWidth: true; text: root.model.selectionText; font: PX.typo.caption }
            PXButton {
                text: "선택 해제"
                enabled: root.model.hasSelection && !root.model.isBusy
                onClicked: root.model.clearSelection()
            }
            PXButton {
                role: PXButton.Primary
                text: "휴지통으로 이동…"
                busy: root.model.isPreparing
                enabled: root.model.hasSelection && !root.model.isBusy
                onClicked: root.model.preparePlan()
            }
        }
    }
    RemovalSheet {
        flow: root.model.removal
        // The result is made when the run ends.
        followUp: result.count > 0 ? (result.itemAt(0) as DuplicatesResultBanner)?.firstAction ?? null : null
        sheetWidth: 440
        title: "선택한 파일을 휴지통으로 옮길까요?"

        PXText { Layout.fillWidth: true; text: root.model.planText }
        FileDisposalNote { flow: root.model.removal; trashText: "삭제가 아니라 휴지통으로 이동하며, 되돌릴 수 있습니다." }
        DeleteImmediatelyOption { flow: root.model.removal }
        PXCaption { text: "옮기기 직전에 파일이 바뀌지 않았는지 다시 확인하고, 그룹마다 한 개는 반드시 남깁니다." }
    }
}
