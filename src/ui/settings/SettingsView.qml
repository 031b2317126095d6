import QtQuick
import Pebblenix.Ui

// The settings screen.
PXPage {
    id: root

    required property SettingsViewModel model

    maxWidth: PX.layout.narrowMaxWidth
    padding: PX.space.xxl
    spacing: PX.space.xl
    Component.onCompleted: model.appear()

    PXPageHeader {
        eyebrow: "Preferences"
        title: "설정"
        subtitle: "Pebblenix를 원하는 방식으로 사용하세요."
    }
    PXDetailHero {
        tag: root.model.productTag
        headline: "내 방식에 맞게, 안전하게"
        detail: "정리 방식, 앱이 남기는 작업 기록과 캐시, 진단 정보를 여기서 관리합니다."
        symbol: "gearshape.2"
    }
    PXPageMessage { symbol: "info.circle"; text: root.model.message; scrolled: root.scrolled }
    SettingsSection {
        title: "사진 정리"
        symbol: "photo.on.rectangle"

        SettingsRow {
            title: "백업 없이 바로 정리"
            detail: "끄면 백업이 검증된 사진만 정리합니다. 켜면 선택한 사진을 바로 삭제할 수 있고, 삭제한 사진은 사진 앱의 ‘최근 삭제된 항목’에서 30일 동안 되살릴 수 있습니다."

            PXSwitch {
                text: "백업 없이 바로 정리"
                showsText: false
                enabled: !root.model.hasPhotoWorkInProgress
                checked: root.model.cleanupWithoutBackup
                onClicked: root.model.cleanupWithoutBackup = !checked
            }
        }
    }
    SettingsSection {
        title: "데이터 관리"
        symbol: "externaldrive"

        SettingsRow {
            title: root.model.journalTitle
            detailIsWarning: root.model.hasPhotoWorkInProgress
            detail: detailIsWarning ? "백업·정리·분석이 진행 중일 때는 작업 기록을 옮길 수 없습니다."
                                    : "백업·정리 이력과 중단된 작업의 이어하기 정보입니다. 사진 보관함은 건드리지 않습니다."

            PXButton { text: "휴지통으로 이동…"; enabled: root.model.canMoveJournal; onClicked: confirmingClear.open() }
        }
        PXDivider {}
        SettingsRow {
            title: root.model.cacheTitle
            detail: "유사 사진을 다시 찾을 때 빠르게 하려고 저장한 정보입니다. 지우면 다음 분석이 처음부터 진행됩니다."

            PXButton {
                text: "캐시 삭제"
                enabled: root.model.canClearSimilarityCache
                onClicked: root.model.clearSimilarityCache()
            }
        }
        PXDivider {}
        SettingsRow {
            title: "저장해 둔 분석 결과"
            detail: "앱을 다시 열 때 바뀐 부분만 읽으려고 저장해 둔 사진 목록, 폴더별 용량, 중복 검사용 파일 해시입니다. 지우면 다음 분석은 처음부터 진행됩니다."

            PXButton {
                text: "지우기"
                enabled: root.model.canClearStoredAnalysis
                onClicked: root.model.clearStoredAnalysis()
            }
        }
    }
    SettingsSection {
        title: "진단 정보"
        symbol: "stethoscope"

        SettingsRow {
            title: "진단 정보 내보내기"
            detail: "개수와 범주만 담긴 파일입니다. 파일명·경로·사진 식별자는 포함되지 않습니다."

            PXButton { text: "내보내기…"; onClicked: root.model.exportDiagnostics() }
        }
    }
    PXConfirmationDialog {
        id: confirmingClear

        title: "작업 기록을 휴지통으로 이동할까요?"
        message: "중단된 백업을 더 이상 이어서 진행할 수 없게 됩니다. 사진과 백업된 파일은 그대로입니다."
        confirmText: "휴지통으로 이동"
        confirmEnabled: root.model.canMoveJournal
        onConfirmed: root.model.moveJournalToTrash()
    }
}
