import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pebblenix.Ui

Window {
    id: root

    required property RootModel model
    // The first screen fades in anyway, so the window need not wait for it to be built.
    property bool hasAppeared

    width: 1120
    height: 820
    minimumWidth: 860
    minimumHeight: 560
    visible: true
    title: "Pebblenix"
    color: PX.palette.canvas
    onFrameSwapped: hasAppeared = true
    onClosing: (close) => close.accepted = model.mayClose()
    Component.onCompleted: model.appear()

    Connections {
        target: root.model
        function onReadyToClose() { root.close() }
    }
    // There is one window, so closing it quits.
    Shortcut { sequences: ["Ctrl+Q", "Ctrl+W"]; onActivated: root.close() }

    T.SplitView {
        anchors.fill: parent
        handle: Rectangle {
            id: divider

            implicitWidth: 1
            color: PX.palette.border
            containmentMask: Item { x: -3; width: 7; height: divider.height }
        }

        SidebarView {
            navigation: root.model.navigation
            T.SplitView.minimumWidth: 230
            T.SplitView.preferredWidth: 240
            T.SplitView.maximumWidth: 280
        }
        PXWindowBackground {
            T.SplitView.fillWidth: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                PXTopBar {
                    Layout.fillHeight: false
                    Layout.margins: PX.space.md
                    Layout.leftMargin: PX.space.xxl
                    Layout.rightMargin: PX.space.xxl
                    screenTitle: root.model.navigation.screenTitle
                    volumeName: root.model.volumeName
                }
                PXNotice {
                    Layout.fillHeight: false
                    Layout.leftMargin: PX.space.xxl
                    Layout.rightMargin: PX.space.xxl
                    Layout.bottomMargin: PX.space.md
                    visible: root.model.isClosing
                    symbol: "hourglass"
                    text: "진행 중인 작업을 마무리하고 있습니다. 작업 기록이 완성되면 창이 닫힙니다."
                }
                ScreenLoader { active: root.hasAppeared; screen: root.model.navigation.screen }
                ScreenLoader { Layout.fillHeight: false; screen: root.model.bottomBar }
            }
        }
    }
    PhotoDeletionDialog { prompt: root.model.deletionPrompt }
}
