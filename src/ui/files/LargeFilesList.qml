pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

Item {
    id: root

    required property LargeFilesViewModel model

    UndoWatch { flow: root.model.removal }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: PX.space.xl
        anchors.rightMargin: PX.space.xl
        anchors.bottomMargin: PX.space.lg
        spacing: PX.space.md

        LargeFilesControls { model: root.model }
        PXCaption { text: root.model.notice; color: PX.palette.warningText }
        TrashProgressCard { title: "휴지통으로 옮기는 중…"; progress: root.model.removal.progress }
        RowLayout {
            visible: root.model.state === LargeFilesViewModel.Done
            spacing: PX.space.md

            PXLabel {
                Layout.fillWidth: true
                symbol: root.model.removedAny ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
                color: root.model.removedAny ? PX.palette.successText : PX.palette.warningText
                text: root.model.resultText
            }
            PXButton {
                id: undo

                visible: root.model.canUndo
                enabled: !root.model.isBusy
                text: "되돌리기"
                onClicked: root.model.undoLastRun()
            }
        }
        PXText { Layout.fillWidth: true; visible: text !== ""; text: root.model.failure; color: PX.palette.dangerText }
        PXListPage {
            id: list

            // Reaches into the page's margins, so that the scroll bar stands beside the rows.
            Layout.leftMargin: -padding
            Layout.rightMargin: -padding
            topPadding: 0
            spacing: PX.space.md
            model: root.model.files
            delegate: LargeFileListRow { width: ListView.view.width; screen: root.model }
            Accessible.role: Accessible.Grouping
            Accessible.name: "대용량 파일 목록"
            footer: LargeFilesHelp { Layout.topMargin: PX.space.md; visible: root.model.files.count > 0 }

            PXEmptyState {
                readonly property real room: 150

                // In a short window the words matter more than the picture.
                Layout.preferredHeight: Math.min(room, list.height)
                visible: root.model.files.count === 0
                symbol: list.height < room ? "" : "tray"
                title: "조건에 맞는 파일이 없습니다"
                description: "필터를 바꾸거나 다시 분석해 보세요."
            }
        }
        FileSelectionBar {
            PXText {
                Layout.fillWidth: true
                text: root.model.selectionText
                font: root.model.hasSelection ? PX.typo.bodyStrong : PX.typo.body
                color: root.model.hasSelection ? PX.palette.text : PX.palette.text2
                elide: Text.ElideRight
            }
            PXButton {
                role: PXButton.Primary
                text: "휴지통으로 이동…"
                busy: root.model.isPreparing
                help: root.model.hasSelection ? "선택한 파일을 휴지통으로 옮깁니다. 확인 창이 먼저 열립니다."
                                              : "먼저 정리할 파일을 체크하세요"
                enabled: root.model.hasSelection && !root.model.isBusy
                onClicked: root.model.prepareCandidates()
            }
        }
    }
    RemovalSheet {
        flow: root.model.removal
        followUp: undo
        title: permanent ? "선택한 파일을 바로 삭제할까요?" : "선택한 파일을 휴지통으로 옮길까요?"

        PXText { Layout.fillWidth: true; text: root.model.planText }
        FileDisposalNote {
            flow: root.model.removal
            trashText: "휴지통으로만 옮기며, 바로 되돌리거나 정리 기록에서 되돌릴 수 있습니다. 휴지통을 비워야 공간이 확보됩니다."
        }
        DeleteImmediatelyOption { flow: root.model.removal }
    }
}
