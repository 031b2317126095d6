pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pebblenix.Ui

// The focus ring and the tooltip of a control, each made only while it is needed.
Item {
    id: root

    required property T.Control control
    property string help
    property real cornerRadius

    anchors.fill: parent
    z: 1
    // A hidden item would keep the keyboard, and Return would press a button that nobody sees.
    onVisibleChanged: if (!visible) control.focus = false

    PXIf {
        when: root.control.visualFocus

        PXFocusRing { cornerRadius: root.cornerRadius }
    }
    PXIf {
        when: root.help !== "" && root.control.hovered

        Item {
            PXToolTip {
                parent: root
                text: root.help
                Component.onCompleted: open()
            }
        }
    }
}
