pragma ComponentBehavior: Bound

import QtQuick
import Pebblenix.Ui

// The history screen: past runs, newest first, each with what can still be undone.
Item {
    id: root

    required property CleanupHistoryViewModel model

    Component.onCompleted: model.reload()

    // Items may have been put back or thrown away in other programs.
    Connections {
        target: root.Window.window

        function onActiveChanged() {
            if (root.Window.window.active)
                root.model.reload()
        }
    }
    PXListPage {
        id: page

        anchors.fill: parent
        maxWidth: PX.layout.narrowMaxWidth
        padding: PX.space.xxl
        spacing: PX.space.xl
        rowSpacing: PX.space.lg
        model: root.model.entries
        delegate: HistoryEntryCard {
            width: ListView.view.width
            history: root.model
        }

        PXPageHeader {
            eyebrow: "Activity & recovery"
            title: "정리 기록"
            subtitle: "지난 정리 작업과 되돌리기 상태를 확인합니다."

            PXButton { text: "새로고침"; onClicked: root.model.reload() }
        }
        PXPageMessage { symbol: "arrow.uturn.backward.circle"; text: root.model.message; scrolled: page.scrolled }
        PXDetailHero {
            visible: root.model.isLoaded && root.model.entries.count === 0
            tag: "정리 기록"
            headline: "아직 정리한 기록이 없습니다"
            detail: "중복 파일, 캐시, 앱, 사진을 정리하면 여기에서 결과를 보고 휴지통으로 옮긴 항목을 되돌릴 수 있습니다."
            symbol: "clock.arrow.circlepath"
        }
    }
}
