import QtQuick
import Pebblenix.Ui

ScanOverlayHost {
    id: root

    required property DashboardPageModel model

    isRunning: model.hero.isRunning
    title: "저장공간을 살펴보고 있어요"
    detail: "캐시, 중복 파일, 사진을 차례로 분석합니다. 다른 화면으로 이동해도 분석은 계속됩니다."
    onCancel: model.cancelAnalysis()
    Component.onCompleted: model.refresh()

    PXPage {
        anchors.fill: parent
        maxWidth: PX.layout.wideMaxWidth
        padding: PX.space.xxl
        spacing: PX.space.xl

        PXAppear {
            index: 0

            PXPageHeader {
                eyebrow: "Your storage, beautifully clear"
                title: "Mac의 공간을 더 가볍게."
                subtitle: "Mac과 사진 보관함의 저장공간을 분석하고, 안전하게 정리하세요."
            }
        }
        PXAppear {
            index: 1

            SignatureBanner {}
        }
        PXAppear {
            index: 2

            DashboardHero { page: root.model }
        }
        PXEmptyState {
            visible: title !== ""
            symbol: "externaldrive.badge.exclamationmark"
            title: root.model.volumeError
        }
        PXAppear {
            index: 3
            visible: root.model.volumeError === ""

            StorageCardGrid { page: root.model }
        }
        PXAppear {
            index: 4

            QuickToolsRow { page: root.model }
        }
        PXAppear {
            index: 5

            CleanableItemsPanel { page: root.model }
        }
    }
}
