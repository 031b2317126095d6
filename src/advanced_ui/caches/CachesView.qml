pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

ColumnLayout {
    id: root

    required property CachesViewModel model
    readonly property bool hasRows: model.rows.count > 0

    spacing: 0
    Component.onCompleted: model.appear()

    UndoWatch { flow: root.model.removal }

    ColumnLayout {
        Layout.fillHeight: false
        Layout.margins: PX.space.md
        Layout.leftMargin: PX.space.xxl
        Layout.rightMargin: PX.space.xxl
        spacing: PX.space.md

        RowLayout {
            spacing: PX.space.sm

            PXText { Layout.fillWidth: true; text: "캐시 정리"; font: PX.typo.headline }
            PXButton {
                text: "다시 분석"
                busy: root.model.isLoaded && root.model.isLoading
                enabled: !root.model.isBusy
                onClicked: root.model.load()
            }
            PXButton {
                text: "안전 항목 모두 선택"
                enabled: root.hasRows && !root.model.isBusy
                onClicked: root.model.selectAllSafe()
            }
            PXButton {
                role: PXButton.Tertiary
                text: "선택 해제"
                enabled: root.model.hasSelection && !root.model.isBusy
                onClicked: root.model.clearSelection()
            }
        }
        PXCaption {
            text: root.model.explanation
        }
    }
    PXListPage {
        readonly property bool running: root.model.removal.isRunning

        padding: PX.space.xxl
        topPadding: 0
        spacing: PX.space.md
        model: root.model.rows
        delegate: CacheListRow {
            width: ListView.view.width
            first: index === 0
            last: index === root.model.rows.count - 1
            gap: 0
            isBusy: root.model.isBusy
            onToggled: root.model.toggle(key)
        }
        // The progress and the result stand above the rows.
        onRunningChanged: if (running) scrollToTop()

        NoticeBanner { text: root.model.notice }
        TrashProgressCard { title: "휴지통으로 옮기는 중…"; progress: root.model.removal.progress }
        RemovalResultCard { id: resultCard; result: root.model.result; canUndo: root.model.canUndo; onUndoRequested: root.model.undo() }
        PXProgressLabel {
            Layout.preferredHeight: 240
            visible: !root.model.isLoaded
            stacked: true
            text: "캐시 크기를 계산하는 중…"
        }
        PXEmptyState {
            Layout.fillHeight: false
            Layout.preferredHeight: 240
            visible: root.model.isLoaded && !root.hasRows
            symbol: "sparkles"
            description: "정리할 수 있는 캐시를 찾지 못했습니다."
        }
    }
    PXBottomBar {
        visible: root.hasRows
        horizontalPadding: PX.space.xxl

        RowLayout {
            PXText { Layout.fillWidth: true; text: root.model.selectionText }
            PXButton {
                role: PXButton.Primary
                text: "휴지통으로 이동…"
                enabled: root.model.hasSelection && !root.model.isBusy
                onClicked: root.model.requestRemoval()
            }
        }
    }
    CleanupListSheet {
        followUp: resultCard.firstAction
        model: root.model
        sheetWidth: 460
        title: "선택한 캐시를 휴지통으로 옮길까요?"
        trashText: "휴지통으로 이동합니다. 앱이 캐시를 다시 만들 수 있으며, 휴지통을 비워야 공간이 확보됩니다."
        permanentText: "휴지통을 거치지 않고 바로 영구 삭제합니다. 앱이 캐시를 다시 만들 수 있습니다."
        reviewText: "검토가 필요한 항목이 포함되어 있음을 확인했습니다"
    }
}
