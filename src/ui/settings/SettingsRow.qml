import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// One setting; its child is the control at the trailing end.
RowLayout {
    id: root

    property string title
    property string detail
    property bool detailIsWarning

    spacing: PX.space.xxl
    Accessible.role: Accessible.Grouping

    ColumnLayout {
        spacing: PX.space.xs

        PXText { Layout.fillWidth: true; text: root.title; font: PX.typo.bodyStrong }
        PXCaption {
            text: root.detail
            color: root.detailIsWarning ? PX.palette.warningText : PX.palette.text2
        }
    }
}
