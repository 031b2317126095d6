import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

// How many photos of the present job are verified.
PXCard {
    id: root

    required property BackupScreenModel model

    spacing: PX.space.sm

    PXCaption { text: root.model.verification.journalWarning; color: PX.palette.warningText }
    RowLayout {
        spacing: PX.space.sm

        PXSymbol {
            id: seal

            size: 18
            name: root.model.verification.isComplete ? "checkmark.seal.fill" : "exclamationmark.triangle.fill"
            color: root.model.verification.isComplete ? PX.palette.success : PX.palette.warning
        }
        PXText { Layout.fillWidth: true; text: root.model.verification.result; font: PX.typo.bodyStrong }
    }
    PXCaption {
        text: "이전 백업의 검증 결과는 새 백업을 만들면 이 화면에서 사라지고, 정리는 새 백업을 기준으로 다시 확인됩니다(폴더의 파일은 그대로입니다)."
    }

    readonly property SequentialAnimation bounce: SequentialAnimation {
        PXSettle { target: seal; property: "scale"; to: 1.35 }
        PXSettle { target: seal; property: "scale"; to: 1 }
    }
    readonly property Connections completion: Connections {
        target: root.model

        function onBackupCompleted() { root.bounce.restart() }
    }
}
