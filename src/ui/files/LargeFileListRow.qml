import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

PXCardRow {
    id: root

    required property LargeFilesViewModel screen
    required property int index
    required property string key
    required property string name
    required property string folder
    required property string dateText
    required property string sizeText
    required property string protectionReason
    required property bool isSelected
    readonly property bool locked: protectionReason !== ""

    first: index === 0
    last: index === screen.files.count - 1
    gap: 0

    PXDivider { visible: !root.first }
    RowLayout {
        opacity: root.locked ? 0.6 : 1
        spacing: PX.space.md

        PXCheckBox {
            checked: root.isSelected
            locked: root.locked
            enabled: !root.locked && !root.screen.isBusy
            onClicked: root.screen.toggle(root.key)
            Accessible.name: root.locked ? root.name + ", 보호 위치라 옮길 수 없음" : root.name
        }
        FileNameLines {
            name: root.name
            folder: root.folder
            pillText: root.locked ? "보기만 가능" : ""

            PXLabel {
                visible: root.locked
                symbol: "lock.fill"
                text: root.protectionReason
                font: PX.typo.caption
                color: PX.palette.text2
                elide: Text.ElideRight
            }
        }
        PXText { text: root.dateText; font: PX.typo.caption; color: PX.palette.text2 }
        PXText { Layout.minimumWidth: 72; text: root.sizeText; horizontalAlignment: Text.AlignRight }
        RevealButton { fileName: root.name; onClicked: root.screen.reveal(root.key) }
    }
}
