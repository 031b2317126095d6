pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

PXCard {
    id: root

    required property DuplicatesViewModel model
    // The height beyond which the problem lines scroll.
    required property real problemsRoom
    readonly property Item firstAction: undo

    verticalPadding: PX.space.md

    RowLayout {
        spacing: PX.space.md

        ColumnLayout {
            spacing: PX.space.xs

            PXLabel {
                Layout.fillWidth: true
                symbol: root.model.removedAny ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
                symbolColor: root.model.removedAny ? PX.palette.success : PX.palette.warning
                text: root.model.resultText
                font: PX.typo.headline
            }
            PXText { visible: text !== ""; text: root.model.problemsTitle; font: PX.typo.caption; color: PX.palette.warningText }
            PXListView {
                Layout.fillHeight: false
                Layout.preferredHeight: Math.min(contentHeight, root.problemsRoom)
                visible: count > 0
                model: root.model.problemLines
                delegate: PXText {
                    required property string modelData

                    width: ListView.view.width
                    text: modelData
                    font: PX.typo.caption
                    color: PX.palette.text2
                    elide: Text.ElideMiddle
                }
            }
            PXText { visible: text !== ""; text: root.model.spaceNote; font: PX.typo.caption; color: PX.palette.text2 }
        }
        PXButton { id: undo; visible: root.model.canUndoLastRun; text: "되돌리기"; onClicked: root.model.undoLastRun() }
    }
}
