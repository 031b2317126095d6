pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

Item {
    id: root

    required property OrphanViewModel model

    UndoWatch { flow: root.model.removal }

    PXListPage {
        anchors.fill: parent
        topPadding: 0
        model: root.model.rows
        delegate: OrphanGroupRow { width: ListView.view.width; screen: root.model }

        OrphanSummaryCard { model: root.model }
        TrashProgressCard { title: "휴지통으로 옮기는 중…"; progress: root.model.removal.progress }
        NoticeBanner { text: root.model.notice }
        RemovalResultCard { id: resultCard; result: root.model.result; canUndo: root.model.canUndo; onUndoRequested: root.model.undo() }
        PXProgressLabel { visible: !root.model.isLoaded; stacked: true; text: "삭제된 앱의 흔적을 찾는 중…" }
        PXEmptyState {
            Layout.fillHeight: false
            visible: root.model.isLoaded && root.model.rows.count === 0
            symbol: "sparkles"
            description: "삭제된 앱이 남긴 데이터를 찾지 못했습니다."
        }
    }
    CleanupListSheet {
        followUp: resultCard.firstAction
        model: root.model
        sheetWidth: 520
        title: "선택한 찌꺼기를 휴지통으로 옮길까요?"
        trashText: "휴지통으로 이동하며 끝난 뒤 되돌릴 수 있습니다. 휴지통을 비워야 공간이 확보됩니다."
        permanentText: "휴지통을 거치지 않고 바로 영구 삭제합니다. 되돌릴 수 없습니다."
        reviewText: "다른 앱의 데이터가 아님을 확인했습니다"
    }
}
