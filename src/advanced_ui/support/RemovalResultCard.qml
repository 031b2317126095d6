pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// What became of a run. It shows only while there is one.
PXCard {
    id: root

    // A RemovalResult.
    required property var result
    required property bool canUndo
    readonly property bool hasProblems: result.problems.length > 0
    readonly property Item firstAction: canUndo ? undo : reveal

    signal undoRequested
    signal revealRequested

    visible: result.statusTitle !== ""
    spacing: PX.space.xs
    Accessible.role: Accessible.Grouping
    Accessible.name: result.statusTitle

    GridLayout {
        columns: root.width < 420 ? 1 : 3
        columnSpacing: PX.space.md
        rowSpacing: PX.space.sm

        ColumnLayout {
            spacing: PX.space.xs

            PXLabel {
                symbol: root.hasProblems ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
                symbolColor: root.hasProblems ? PX.palette.warning : PX.palette.success
                text: root.result.statusTitle
                font: PX.typo.headline
            }
            PXText { Layout.fillWidth: true; text: root.result.detail; color: PX.palette.text2 }
        }
        PXButton { id: undo; visible: root.canUndo; text: "되돌리기"; onClicked: root.undoRequested() }
        PXButton { id: reveal; visible: root.result.bundleNotMoved; text: "Finder에서 보기"; onClicked: root.revealRequested() }
    }
    PXRepeater {
        model: root.result.problems

        PXCaption {
            required property string modelData

            text: modelData
            color: PX.palette.warningText
        }
    }
    PXCaption { text: root.result.moreProblems }
}
