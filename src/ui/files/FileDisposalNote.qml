import QtQuick.Layouts
import Pebblenix.Ui

// What a confirmation says will become of the files.
PXText {
    required property RemovalFlow flow
    required property string trashText

    Layout.fillWidth: true
    text: flow.deleteImmediately ? "휴지통을 거치지 않고 바로 영구 삭제합니다. 되돌릴 수 없습니다." : trashText
    color: flow.deleteImmediately ? PX.palette.dangerText : PX.palette.text2
}
