import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// One leftover, below a line when `divided`. Only a `checkable` one has a box.
ColumnLayout {
    id: root

    // A LeftoverLine.
    required property var line
    property bool divided
    property bool checkable
    property bool checked

    signal toggled

    spacing: PX.space.sm
    Accessible.role: Accessible.ListItem
    Accessible.name: line.path

    PXDivider { visible: root.divided }
    RowLayout {
        opacity: root.line.isSelectable ? 1 : 0.7
        spacing: PX.space.md

        RowCheckBox {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            visible: root.checkable
            rowName: root.line.path
            checked: root.checked
            locked: !root.line.isSelectable
            enabled: root.line.isSelectable
            onClicked: root.toggled()
        }
        ColumnLayout {
            spacing: 2

            RowLayout {
                spacing: PX.space.md

                BadgedTitle { text: root.line.title; badge: root.line.badge }
                PXText {
                    text: root.line.sizeText || "—"
                    font: PX.typo.metric
                    color: root.line.sizeText ? PX.palette.text : PX.palette.text2
                }
            }
            PXCaption { text: root.line.path; elide: Text.ElideMiddle }
            PXCaption {
                text: root.line.reason
                color: root.line.badge.needsReview ? PX.palette.warningText : PX.palette.text2
            }
            FailureLabel { text: root.line.failure }
        }
    }
}
