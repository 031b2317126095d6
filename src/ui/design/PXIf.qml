import QtQuick
import Pebblenix.Ui

// Makes its one child only while `when` holds, in its own place among its parent's children.
//   PXIf { when: model.hasReport; ResultCard { … } }
// Use it in place of a Loader, which in Qt 6.4 cannot make a component of a file with bound components.
PXRepeater {
    property bool when

    model: when ? 1 : 0
}
