pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pebblenix.Ui

PXCard {
    id: root

    required property DashboardPageModel page

    style: PXCard.Panel
    spacing: 0

    PXSectionHeader { Layout.bottomMargin: PX.space.xs; title: "정리할 수 있는 항목" }
    PXRepeater {
        model: root.page.items

        CleanableItemRow {
            onReview: root.page.review(key)
            onRetry: root.page.retry(key)
        }
    }
}
