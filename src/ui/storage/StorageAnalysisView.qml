pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The storage screen: what the measurement found, by kind of file and by folder.
ScanOverlayHost {
    id: root

    required property StoragePageModel model
    readonly property StorageAnalysisViewModel storage: model.storage

    isRunning: storage.isScanning
    title: "저장공간을 측정하고 있어요"
    detail: storage.progressText
    onCancel: storage.cancel()
    Component.onCompleted: model.appear()

    PXListPage {
        anchors.fill: parent
        maxWidth: PX.layout.regularMaxWidth
        padding: PX.space.xxl
        spacing: PX.space.xl
        model: root.model.folders
        delegate: FolderRowView {
            width: ListView.view.width
            onToggled: root.model.toggleFolder(key)
        }

        PXPageHeader {
            eyebrow: "Storage"
            title: "디스크 분석"
            subtitle: "공간을 차지하는 파일을 확인합니다."

            PXText {
                visible: text !== ""
                text: root.model.measuredText
                font: PX.typo.caption
                color: PX.palette.text2
            }
            PXButton {
                role: root.model.hasResult || root.storage.isScanning ? PXButton.Secondary : PXButton.Primary
                text: root.storage.isScanning ? "측정 중지" : root.model.hasResult ? "다시 측정" : "측정 시작"
                onClicked: root.storage.isScanning ? root.storage.cancel() : root.storage.start()
            }
        }
        PXDetailHero {
            tag: root.model.tag
            headline: root.model.headline
            detail: root.model.detail
            symbol: "chart.pie"
        }
        PXNotice {
            visible: text !== ""
            tint: PX.palette.warning
            symbol: "exclamationmark.triangle.fill"
            text: root.storage.notice
        }
        PXNotice {
            visible: text !== ""
            tint: PX.palette.danger
            symbol: "xmark.octagon.fill"
            text: root.model.failure
        }
        PXEmptyState {
            Layout.fillHeight: false
            visible: root.model.isIdle
            symbol: "internaldrive.fill"
            title: "아직 측정하지 않았습니다"
            description: "‘측정 시작’을 누르면 종류별 용량과 큰 폴더를 보여 드립니다."
        }
        PXProgressLabel {
            visible: root.storage.isScanning
            stacked: true
            text: root.storage.progressText
        }
        StorageChartCard {
            visible: root.model.hasResult
            model: root.model
        }
        PXSectionHeader {
            Layout.bottomMargin: -PX.space.md
            visible: root.model.hasResult
            title: "폴더별 용량"
        }
    }
}
