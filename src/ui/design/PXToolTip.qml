import QtQuick
import QtQuick.Templates as T
import Pebblenix.Ui

// A hint near its parent. Buttons and check boxes show one for their `help`.
//   PXToolTip { text: row.path; visible: hover.hovered }
T.ToolTip {
    id: root

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: -height - PX.space.sm
    implicitWidth: Math.min(label.implicitWidth, 320) + leftPadding + rightPadding
    implicitHeight: label.implicitHeight + topPadding + bottomPadding
    margins: PX.space.sm
    horizontalPadding: 10
    verticalPadding: 6
    delay: 600
    closePolicy: T.Popup.NoAutoClose
    contentItem: PXText {
        id: label

        text: root.text
        font: PX.typo.caption
    }
    background: PXPopupBackground {}
}
