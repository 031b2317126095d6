pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// The month grid of PXDatePicker. The arrow keys move by days and weeks, the paging keys by months.
ColumnLayout {
    id: root

    property date chosen
    property int year: 2000
    property int month
    readonly property int firstWeekday: new Date(year, month, 1, 12).getDay()

    signal picked(date day)

    // Days are typed `var`, since qmllint 6.4 crashes on the methods of a `date`.
    function show(day: var, byKeyboard: bool) {
        year = day.getFullYear()
        month = day.getMonth()
        cells.itemAt(firstWeekday + day.getDate() - 1)
            ?.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)
    }

    function dayAt(cell: int): var {
        return new Date(year, month, cell - firstWeekday + 1, 12)
    }

    function turn(months: int) {
        const first = new Date(year, month + months, 1, 12)
        year = first.getFullYear()
        month = first.getMonth()
    }

    spacing: PX.space.sm
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown
        if (event.accepted)
            turn(event.key === Qt.Key_PageUp ? -1 : 1)
    }

    RowLayout {
        spacing: 0

        PXIconButton { symbol: "chevron.left.2"; text: "이전 해"; onClicked: root.turn(-12) }
        PXIconButton { symbol: "chevron.left"; text: "이전 달"; onClicked: root.turn(-1) }
        PXText {
            Layout.fillWidth: true
            text: `${root.year}년 ${root.month + 1}월`
            horizontalAlignment: Text.AlignHCenter
            font: PX.typo.bodyStrong
        }
        PXIconButton { symbol: "chevron.right"; text: "다음 달"; onClicked: root.turn(1) }
        PXIconButton { symbol: "chevron.right.2"; text: "다음 해"; onClicked: root.turn(12) }
    }
    Grid {
        columns: 7
        spacing: 2

        PXRepeater {
            model: ["일", "월", "화", "수", "목", "금", "토"]

            PXText {
                required property string modelData

                width: 32
                height: 24
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                font: PX.typo.caption
                color: PX.palette.text2
            }
        }
        PXRepeater {
            id: cells

            model: 6 * 7

            PXPressable {
                id: cell

                required property int index
                readonly property date day: root.dayAt(index)

                width: 32
                height: 30
                text: Qt.formatDateTime(day, "yyyy년 M월 d일")
                selected: text === Qt.formatDateTime(root.chosen, "yyyy년 M월 d일")
                contentItem: PXText {
                    text: Qt.formatDateTime(cell.day, "d")
                    horizontalAlignment: Text.AlignHCenter
                    font: cell.selected ? PX.typo.bodyStrong : PX.typo.body
                    color: cell.selected ? PX.palette.accentText : PX.palette.text
                    opacity: Qt.formatDateTime(cell.day, "M") === `${root.month + 1}` ? 1 : PX.disabledOpacity
                    Accessible.ignored: true
                }
                onClicked: root.picked(day)
                Keys.onLeftPressed: root.show(root.dayAt(index - 1), true)
                Keys.onRightPressed: root.show(root.dayAt(index + 1), true)
                Keys.onUpPressed: root.show(root.dayAt(index - 7), true)
                Keys.onDownPressed: root.show(root.dayAt(index + 7), true)
            }
        }
    }
}
