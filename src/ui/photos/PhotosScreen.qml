pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The screen on which photos are reviewed and selected for cleaning.
Item {
    id: root

    required property PhotosScreenModel model
    property string highlightedGroup
    readonly property int cellSide: 120
    readonly property int widestColumn: 140
    readonly property real gridWidth: page.columnWidth - 2 * PX.space.lg
    readonly property int columns: Math.floor((gridWidth + PX.space.gutter) / (cellSide + PX.space.gutter))
    readonly property real pitch: Math.min((gridWidth - cellSide) / Math.max(columns - 1, 1),
                                           widestColumn + PX.space.gutter)

    onColumnsChanged: model.setColumns(columns)
    Component.onCompleted: model.appear()

    // In a layout the page would first get the bar's width, and its head would keep heights from then.
    PXListPage {
        id: page

        width: root.width
        height: bar.visible ? bar.y : root.height
        model: root.model.frame.isReady ? root.model.lines : null
        delegate: PhotoGridLine {
            width: page.columnWidth
            screen: root.model
            side: root.cellSide
            pitch: root.pitch
            highlightedGroup: root.highlightedGroup
        }
        footer: PXText {
            Layout.fillWidth: true
            text: root.model.overview.overflowNote
            visible: root.model.frame.isReady && text !== ""
            font: PX.typo.caption
            color: PX.palette.text2
        }

        PXPageHeader {
            eyebrow: "Photo library"
            title: "사진 정리"
            subtitle: "소중한 추억은 남기고, 중복된 공간만 찾아보세요."
        }
        CleanupOutcomeBanner { flow: root.model.cleanup }
        PXProgressLabel {
            Layout.preferredHeight: page.height / 2
            visible: root.model.frame.isLoading
            text: "사진 보관함을 분석하는 중…"
            stacked: true
        }
        PXEmptyState {
            Layout.preferredHeight: page.height / 2
            visible: description !== ""
            symbol: "lock.fill"
            description: root.model.frame.permissionMessage
        }
        PXEmptyState {
            Layout.preferredHeight: Math.max(implicitHeight, page.height / 2)
            visible: title !== ""
            symbol: "exclamationmark.triangle.fill"
            title: root.model.frame.failureMessage

            PXButton { text: "다시 불러오기"; onClicked: root.model.reload() }
        }
        PhotosScreenBody { visible: root.model.frame.isReady; model: root.model }
    }
    PhotoSelectionBarView {
        id: bar

        y: root.height - height
        width: root.width
        visible: !root.model.selection.isEmpty
        model: root.model
        onShowGroupRequested: {
            root.highlightedGroup = root.model.selection.fullySelectedGroup
            page.scrollToRow(root.model.showFullySelectedGroup())
        }
    }
    DeletingPhotosCard { flow: root.model.cleanup }
    CleanupApprovalSheet { flow: root.model.cleanup }
    Connections {
        // The banner stands at the top of a page that may be scrolled far down.
        function onOutcomeChanged() {
            if (root.model.cleanup.outcomeText !== "")
                page.scrollToTop()
        }

        target: root.model.cleanup
    }
}
