import QtQuick
import Pebblenix.Ui

// A labelled day that opens a calendar. It shows `date` and only asks for a change. Both are moments in local
// time (QDateTime, not QDate); a picked one is the noon of its day.
//   PXDatePicker { label: "시작"; date: model.periodFrom; onPicked: day => model.periodFrom = day }
PXPopupButton {
    id: root

    property date date: new Date()

    signal picked(date day)

    valueText: Qt.formatDateTime(date, "yyyy년 M월 d일")
    symbol: "calendar"
    onClicked: {
        const byKeyboard = visualFocus
        popup.open()
        calendar.show(date, byKeyboard)
    }

    PXDropDown {
        id: popup

        padding: PX.space.md
        contentItem: PXCalendar {
            id: calendar

            chosen: root.date
            onPicked: day => {
                popup.close()
                root.picked(day)
            }
        }
    }
}
