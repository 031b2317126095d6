import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pebblenix.Ui

// A one-line search field; its placeholder is its accessible name, and Escape empties it.
//   PXSearchField { placeholderText: "앱 검색…"; text: model.query; onTextEdited: model.query = text }
T.TextField {
    id: root

    function erase() {
        clear()
        textEdited()
    }

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 34
    leftPadding: 32
    rightPadding: 32
    verticalAlignment: TextInput.AlignVCenter
    renderType: Text.NativeRendering
    font: PX.typo.body
    color: PX.palette.text
    selectionColor: PX.palette.accentFill
    selectedTextColor: PX.palette.textOnFill
    selectByMouse: true
    opacity: enabled ? 1 : PX.disabledOpacity
    Keys.onEscapePressed: erase()
    Accessible.name: placeholderText
    background: Rectangle {
        radius: PX.radius.control
        color: PX.palette.surface
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? PX.palette.accent : PX.palette.border
    }

    PXSymbol { x: 11; height: root.height; name: "magnifyingglass"; size: 13 }
    PXText {
        x: root.leftPadding
        height: root.height
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: PX.palette.text2
        Accessible.ignored: true
    }
    PXIconButton {
        anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
        visible: root.length > 0
        focusPolicy: Qt.NoFocus
        symbol: "xmark"
        text: "검색어 지우기"
        onClicked: root.erase()
    }
}
