pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Advanced
import Pebblenix.Ui

// What the scan proposes, to be changed and then cleaned. During the run it stands below the progress.
ColumnLayout {
    id: root

    required property SmartCleanViewModel model
    readonly property bool hasDuplicates: model.duplicates.count > 0

    spacing: 0

    // The duplicates are the rows of the list; the top and the bottom of their card stand around them.
    PXListPage {
        padding: PX.space.xxl
        topPadding: 0
        spacing: 0
        model: duplicateSection.expanded ? root.model.duplicates : null
        delegate: DuplicateCopyRow { width: ListView.view.width; screen: root.model }
        footer: [
            PXCardRow {
                Layout.fillWidth: true
                last: true

                PXDivider {}
                PXSwitch {
                    Layout.fillWidth: true
                    Layout.margins: PX.space.xs
                    text: "휴지통 없이 즉시 삭제 (되돌릴 수 없음)"
                    checked: root.model.permanentDuplicates
                    enabled: root.hasDuplicates && !root.model.isBusy
                    onClicked: root.model.permanentDuplicates = !checked
                }
                PXLabel {
                    Layout.leftMargin: PX.space.xs
                    visible: root.model.permanentDuplicates
                    symbol: "exclamationmark.triangle.fill"
                    text: "켜면 중복 파일도 복구할 수 없습니다. 각 그룹의 보관 파일 1개는 남습니다."
                    color: PX.palette.dangerText
                }
            },
            PXCaption { Layout.bottomMargin: PX.space.xs; text: root.model.unreadableText },
            PXCaption { text: root.model.disposalNote }
        ]

        TrashProgressCard {
            Layout.bottomMargin: PX.space.md
            title: "정리하는 중…"
            progress: root.model.progress
        }
        PXText { Layout.fillWidth: true; text: root.model.totalText; font: PX.typo.title }
        PXText { Layout.fillWidth: true; Layout.bottomMargin: PX.space.md; text: root.model.selectionText; color: PX.palette.text2 }
        ReviewSectionHeader {
            id: cacheSection

            title: "캐시/로그"
            subtitle: "안전 항목은 즉시 삭제 · 검토 필요 항목은 휴지통"
            summary: root.model.cacheText
            emptyText: "정리할 수 있는 캐시를 찾지 못했습니다."
            isEmpty: root.model.caches.count === 0
            last: !expanded || isEmpty
        }
        PXRepeater {
            model: cacheSection.expanded ? root.model.caches : null

            CacheListRow {
                Layout.fillWidth: true
                last: index === root.model.caches.count - 1
                isBusy: root.model.isBusy
                onToggled: root.model.toggleCache(key)
            }
        }
        ReviewSectionHeader {
            id: duplicateSection

            title: "중복 파일"
            subtitle: root.model.permanentDuplicates ? "삭제 즉시 사라집니다" : "휴지통으로 이동"
            summary: root.model.duplicateText
            emptyText: root.model.folders.count > 0 ? "중복 파일을 찾지 못했습니다." : "중복 파일을 찾으려면 폴더를 추가하세요."
            isEmpty: !root.hasDuplicates
        }
    }
    PXBottomBar {
        horizontalPadding: PX.space.xxl

        RowLayout {
            spacing: PX.space.sm

            PXButton { text: "다시 검사"; enabled: !root.model.isBusy; onClicked: root.model.scan() }
            // The only way back to the folders, short of stopping a scan.
            PXButton { role: PXButton.Tertiary; text: "처음으로"; enabled: !root.model.isBusy; onClicked: root.model.reset() }
            PXSpacer {}
            PXButton {
                Layout.minimumWidth: 120
                role: PXButton.Primary
                symbol: "trash"
                text: "정리 시작"
                enabled: root.model.canClean
                onClicked: root.model.clean()
            }
        }
    }
}
