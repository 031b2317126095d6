pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// The folders in which smart clean looks for duplicates.
PXCard {
    id: root

    required property SmartCleanViewModel model

    spacing: PX.space.sm

    PXSectionHeader {
        title: "중복 파일을 찾을 폴더"

        PXButton { text: "폴더 추가…"; onClicked: root.model.addFolder() }
    }
    PXText {
        Layout.fillWidth: true
        visible: root.model.folders.count === 0
        text: "폴더를 추가하지 않으면 캐시만 검사합니다. 다운로드처럼 구체적인 폴더를 추가하세요."
        color: PX.palette.text2
    }
    PXRepeater {
        model: root.model.folders

        Rectangle {
            id: folder

            required property string key
            required property string path

            Layout.fillWidth: true
            implicitHeight: 40
            radius: PX.radius.control
            color: PX.alpha(PX.palette.track, 0.5)
            Accessible.role: Accessible.ListItem
            Accessible.name: path

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: PX.space.md
                anchors.rightMargin: PX.space.sm
                spacing: PX.space.sm

                PXSymbol { name: "folder"; color: PX.palette.accent }
                PXText { Layout.fillWidth: true; text: folder.path; elide: Text.ElideMiddle }
                PXIconButton {
                    symbol: "minus.circle"
                    text: "폴더 제거"
                    onClicked: root.model.removeFolder(folder.key)
                    Accessible.description: folder.path
                }
            }
        }
    }
}
