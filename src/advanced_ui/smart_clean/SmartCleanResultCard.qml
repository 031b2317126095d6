pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

PXCard {
    id: root

    required property SmartCleanViewModel model
    readonly property bool hasProblems: model.problemsTitle !== ""
    readonly property bool removedAny: model.deletedText !== "" || model.trashedText !== ""

    padding: PX.space.xl

    RowLayout {
        spacing: PX.space.md

        IconChip {
            symbol: root.hasProblems ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
            tint: root.hasProblems ? PX.palette.warning : PX.palette.success
        }
        PXText {
            text: root.removedAny ? "정리 완료" : "아무것도 처리하지 못했습니다"
            font: PX.typo.title
            Accessible.role: Accessible.Heading
        }
    }
    PXLabel { visible: text !== ""; symbol: "sparkles"; text: root.model.deletedText }
    PXLabel { visible: text !== ""; symbol: "trash"; text: root.model.trashedText }
    ColumnLayout {
        visible: root.hasProblems
        spacing: PX.space.xs

        PXText { text: root.model.problemsTitle; font: PX.typo.bodyStrong; color: PX.palette.warningText }
        PXRepeater {
            model: root.model.problems

            PXCaption {
                required property string modelData

                text: modelData
            }
        }
    }
    PXCaption { visible: root.removedAny; text: "Time Machine 로컬 스냅샷이 남아 있으면 여유 공간이 바로 늘지 않을 수 있습니다." }
    RowLayout {
        spacing: PX.space.sm

        PXButton { visible: root.model.canUndo; text: "휴지통 항목 되돌리기"; onClicked: root.model.undo() }
        PXButton { enabled: !root.model.isBusy; text: "다시 검사"; onClicked: root.model.scan() }
    }
}
