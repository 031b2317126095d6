pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// The smart-clean tab: one region for each state of its model, below the model's notice.
ColumnLayout {
    id: root

    required property SmartCleanViewModel model
    readonly property int phase: model.state
    readonly property bool reviewing: phase === SmartCleanViewModel.Review || phase === SmartCleanViewModel.Running

    spacing: 0
    Component.onCompleted: model.reloadFolders()

    UndoWatch { flow: root.model.removal }

    ColumnLayout {
        Layout.fillHeight: false
        Layout.leftMargin: PX.space.xxl
        Layout.rightMargin: PX.space.xxl
        Layout.bottomMargin: PX.space.md
        spacing: PX.space.md

        PXText {
            Layout.fillWidth: true
            text: "캐시와 중복 파일을 한 번에 찾아 정리합니다. 지우기 전에 항상 확인합니다."
            color: PX.palette.text2
        }
        NoticeBanner { text: root.model.notice }
    }
    PXIf {
        when: root.reviewing

        SmartCleanReview { model: root.model }
    }
    PXPage {
        visible: !root.reviewing
        padding: PX.space.xxl
        topPadding: PX.space.xs
        bottomPadding: PX.space.lg

        ScanFolderSection { visible: root.phase === SmartCleanViewModel.Idle; model: root.model }
        PXButton {
            Layout.minimumWidth: 160
            role: PXButton.Primary
            visible: root.phase === SmartCleanViewModel.Idle
            symbol: "wand.and.stars"
            text: "검사 시작"
            onClicked: root.model.scan()
        }
        PXCard {
            visible: root.phase === SmartCleanViewModel.Scanning

            RowLayout {
                PXProgressLabel { text: "캐시와 중복 파일을 검사하는 중…" }
                PXButton { text: "중지"; onClicked: root.model.cancelScan() }
            }
        }
        PXCard {
            visible: root.phase === SmartCleanViewModel.Preparing

            PXProgressLabel { stacked: true; text: "지울 항목을 다시 확인하는 중…" }
        }
        PXIf {
            when: root.phase === SmartCleanViewModel.Countdown

            CountdownBanner { model: root.model }
        }
        SmartCleanResultCard { visible: root.phase === SmartCleanViewModel.Done; model: root.model }
        PXNotice {
            visible: root.phase === SmartCleanViewModel.Failed
            tint: PX.palette.danger
            symbol: "exclamationmark.triangle.fill"
            text: "작업 기록을 저장할 수 없어 아무것도 지우지 않았습니다."

            PXButton { text: "처음으로"; onClicked: root.model.reset() }
        }
    }
}
