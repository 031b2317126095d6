import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// The strip under every screen. It takes room only while there is something to say about the Trash.
Item {
    id: root

    required property TrashBinModel model
    readonly property bool narrow: width - buttons.implicitWidth < 420
    // Where room is short, what must be read gets a row of its own, and the standing hint gives way.
    readonly property bool stacked: narrow && (model.hasMessage || model.isUnreadable)

    implicitHeight: model.isVisible ? bar.implicitHeight : 0
    Component.onCompleted: model.startPolling()

    PXBottomBar {
        id: bar

        width: root.width
        visible: root.model.isVisible
        horizontalPadding: root.narrow ? PX.space.lg : PX.space.xxl
        Accessible.role: Accessible.Grouping
        Accessible.name: "휴지통"

        TrashProgressCard { title: "휴지통을 비우는 중…"; progress: root.model.progress }
        GridLayout {
            columns: root.stacked ? 1 : 2
            columnSpacing: PX.space.md
            rowSpacing: PX.space.sm

            RowLayout {
                spacing: PX.space.md

                PXSymbol { name: "trash"; size: 16 }
                ColumnLayout {
                    spacing: 0

                    PXText { Layout.fillWidth: true; text: root.model.statusTitle; font: PX.typo.bodyStrong }
                    PXCaption {
                        visible: root.stacked || !root.narrow
                        text: root.model.statusDetail
                        color: root.model.messageIsError ? PX.palette.dangerText : PX.palette.text2
                    }
                    HoverHandler { id: hover }
                    PXToolTip { text: root.model.statusDetail; visible: hover.hovered }
                }
                PXButton {
                    role: PXButton.Tertiary
                    visible: root.model.hasMessage
                    text: "닫기"
                    onClicked: root.model.dismissMessage()
                }
            }
            RowLayout {
                id: buttons

                Layout.fillWidth: false
                Layout.alignment: Qt.AlignRight
                spacing: PX.space.sm

                PXButton {
                    role: PXButton.Tertiary
                    visible: root.model.isUnreadable
                    text: "전체 디스크 접근 권한 열기"
                    onClicked: root.model.openPermissions()
                }
                PXButton {
                    role: PXButton.Primary
                    visible: root.model.hasMoved
                    enabled: !root.model.isBusy
                    text: root.model.emptyMovedText
                    onClicked: confirmingMoved.open()
                }
                PXButton { enabled: !root.model.isBusy; text: "휴지통 전체 비우기…"; onClicked: confirmingAll.open() }
            }
        }
    }
    PXConfirmationDialog {
        id: confirmingMoved

        title: "Pebblenix가 옮긴 파일을 휴지통에서 영구 삭제할까요?"
        message: "되돌릴 수 없습니다. 직접 휴지통에 넣은 다른 파일은 그대로 둡니다."
        confirmText: root.model.confirmMovedText
        onConfirmed: root.model.emptyMoved()
    }
    PXConfirmationDialog {
        id: confirmingAll

        title: "휴지통을 모두 비울까요?"
        message: root.model.emptyAllWarning
        confirmText: root.model.confirmAllText
        onConfirmed: root.model.emptyAll()
    }
}
