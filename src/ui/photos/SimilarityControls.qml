import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// Starts, follows and stops the search for similar photos.
RowLayout {
    id: root

    required property PhotosScreenModel model
    readonly property bool analyzing: model.activity.isAnalyzing
    readonly property bool showsProgress: analyzing && model.activity.progressText !== ""

    spacing: PX.space.md

    PXButton {
        text: root.model.activity.hasAnalyzed ? "다시 분석" : "유사 사진 찾기"
        enabled: !root.model.frame.isBusy && !root.model.activity.hasPendingSelectionOrPlan
        onClicked: root.model.analyzeSimilarity()
    }
    PXCaption {
        visible: root.model.activity.hasPendingSelectionOrPlan && !root.analyzing
        text: "선택이나 정리 계획이 있으면 분석할 수 없습니다. 먼저 선택을 해제하세요."
    }
    PXSpinner { visible: root.analyzing && !root.showsProgress }
    PXProgressBar {
        Layout.fillWidth: false
        Layout.preferredWidth: 220
        visible: root.showsProgress
        value: root.model.activity.progress
    }
    PXText { visible: root.showsProgress; text: root.model.activity.progressText; font: PX.typo.caption }
    PXButton { visible: root.analyzing; text: "중지"; onClicked: root.model.stopSimilarityAnalysis() }
}
