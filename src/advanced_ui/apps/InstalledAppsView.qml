pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

Item {
    id: root

    required property AppsViewModel model

    Component.onCompleted: model.refresh()

    UndoWatch { flow: root.model.removal }

    // Applications come and go while the user works in other programs.
    Connections {
        target: root.Window.window

        function onActiveChanged() {
            if (root.Window.window.active)
                root.model.refresh()
        }
    }
    AppListColumn {
        id: list

        x: PX.space.xl
        width: 280
        height: root.height
        model: root.model
    }
    PXPage {
        anchors { fill: parent; leftMargin: list.x + list.width + PX.space.lg - padding }
        z: -1
        topPadding: 0

        NoticeBanner { text: root.model.notice }
        TrashProgressCard { title: root.model.progressTitle; progress: root.model.removal.progress }
        RemovalResultCard {
            id: resultCard

            result: root.model.result
            canUndo: root.model.canUndo
            onUndoRequested: root.model.undo()
            onRevealRequested: root.model.revealBundle()
        }
        PXEmptyState {
            Layout.fillHeight: false
            Layout.preferredHeight: 280
            visible: !root.model.hasSelection && !resultCard.visible
            symbol: "app.badge"
            description: "왼쪽에서 앱을 선택하면 용량과 남은 데이터를 볼 수 있습니다. 이 화면은 선택만으로는 아무것도 바꾸지 않습니다."
        }
        AppHeaderCard { visible: root.model.hasSelection; model: root.model }
        AppLeftoversCard { visible: root.model.hasSelection; model: root.model }
    }
    AppRemovalSheet { model: root.model; followUp: resultCard.firstAction }
}
