import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pebblenix.Ui

// A long list that makes only the rows in view. Tab and the arrow keys reach the rows' controls.
//   PXListView { model: files; delegate: FileRow { width: ListView.view.width } }
// The scroll bar lies over the rows' last 12 points, so inset their content.
ListView {
    id: root

    property alias scrollArea: scroller.area

    Layout.fillWidth: true
    Layout.fillHeight: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    currentIndex: -1
    keyNavigationEnabled: false
    T.ScrollBar.vertical: PXScrollBar {}
    Accessible.role: Accessible.List

    Scroller {
        id: scroller

        view: root
    }
}
