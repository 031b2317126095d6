import QtQuick
import Pebblenix.Ui

// The scrolling part of the backup screen once the library is loaded.
PXPage {
    id: root

    required property BackupScreenModel model
    // A deletion's outcome appears at the very end, so the page follows it there until it is scrolled back.
    property bool followsOutcome
    readonly property Connections outcomes: Connections {
        function onOutcomeChanged() { root.followsOutcome = root.model.cleanupFlow.outcomeText !== "" }

        target: root.model.cleanupFlow
    }

    maxWidth: PX.layout.narrowMaxWidth
    onContentHeightChanged: if (followsOutcome) contentY = Math.max(0, contentHeight - height)
    onContentYChanged: if (contentY < contentHeight - height - 1) followsOutcome = false

    PXPageHeader {
        eyebrow: "Protect what matters"
        title: "원본 백업 및 검증"
        subtitle: "공간을 비우기 전에 중요한 사진을 먼저 보호하세요."
    }
    PXDetailHero {
        tag: "안전한 사진 관리"
        headline: "백업이 먼저, 정리는 그다음."
        detail: "중요한 사진을 외장 디스크나 NAS에 백업하고 내용을 검증합니다. 백업이 검증된 사진만 정리할 수 있습니다."
        symbol: "externaldrive.badge.checkmark"
    }
    BackupBanners { model: root.model }
    PXLabel {
        visible: root.model.frame.isLimited
        symbol: "lock.fill"
        text: "제한된 접근: 허용된 사진만 백업됩니다."
        color: PX.palette.warningText
    }
    PXAppear { index: 0; BackupScopeCard { model: root.model } }
    PXAppear { index: 1; BackupDestinationCard { model: root.model } }
    PXAppear { index: 2; BackupOptionsCard { model: root.model } }
    BackupVerificationCard { visible: root.model.verification.isShown; model: root.model }
    PXAppear { index: 3; BackupCleanupCard { model: root.model } }
}
