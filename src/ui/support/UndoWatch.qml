import QtQuick
import Pebblenix.Ui

// Asks a RemovalFlow again whether its last run can still be undone: when its screen is shown, and when the
// window comes back from other programs, in which the run's items may have been put back or thrown away.
//   UndoWatch { flow: root.model.removal }
Item {
    id: root

    required property RemovalFlow flow

    visible: false
    Component.onCompleted: flow.checkUndo()

    Connections {
        target: root.Window.window

        function onActiveChanged() {
            if (root.Window.window.active)
                root.flow.checkUndo()
        }
    }
}
