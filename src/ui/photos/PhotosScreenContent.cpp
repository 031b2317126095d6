#include "ui/photos/PhotosScreenContent.h"

#include "platform/Format.h"
#include "ui/photos/PhotoSelectionBar.h"
#include "ui/photos/PhotosTabSummary.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/QtText.h"

#include <algorithm>

namespace pebblenix {
namespace {

QString libraryText(const LibrarySummary* summary) {
    if (!summary)
        return "분석 전";
    return composeText("전체 {}개 · {}", formatCount(summary->totalAssets),
                       estimatedSizeText(summary->totalEstimatedBytes, 0));
}

/// Empty for a count of none.
QString countNote(fmt::format_string<std::string> pattern, std::int64_t count) {
    return count > 0 ? composeText(pattern, formatCount(count)) : QString();
}

const PhotoGroupRow* firstFullySelectedGroup(const PhotosViewModel& photos, const PhotoSelectionBar& bar) {
    const std::unordered_set<std::string_view> fullySelected(bar.fullySelectedGroupIDs.begin(),
                                                             bar.fullySelectedGroupIDs.end());
    for (const PhotoTab tab : {PhotoTab::duplicates, PhotoTab::similar}) {
        for (const PhotoGroupRow& row : visibleRows(photos.rows(tab)).shown) {
            if (fullySelected.contains(row.id))
                return &row;
        }
    }
    return nullptr;
}

} // namespace

PhotosOverview PhotosOverview::of(const PhotosViewModel& photos) {
    const PhotoTab shown = photos.tab();
    PhotosOverview overview{
        .libraryHeadline = libraryText(photos.summary()),
        .isGroupTab = pebblenix::isGroupTab(shown),
        .isSimilarTab = shown == PhotoTab::similar,
        .overflowNote =
            countNote("그 외 {}그룹은 표시하지 않았습니다.", visibleRows(photos.rows(shown)).hiddenCount),
    };
    if (overview.isSimilarTab)
        overview.unavailableNote =
            countNote("iCloud에만 있어 분석하지 못한 사진 {}개", photos.similarityUnavailable());

    for (const PhotoTab tab : allPhotoTabs) {
        const auto summary = PhotosTabSummary::make(tab, photos.rows(tab), photos.flatAssets(tab),
                                                    photos.hasAnalyzedSimilarity());
        if (tab == shown) {
            overview.tab = static_cast<int>(overview.pills.size());
            overview.headline = displayText(summary.headline);
            overview.caution = displayTextOrEmpty(summary.caution);
        }
        overview.pills << displayText(pillLabel(tab, summary.count));
    }
    return overview;
}

PhotosActivity PhotosActivity::of(const PhotosViewModel& photos) {
    using Phase = PhotosViewModel::Phase;
    PhotosActivity activity{
        .hasInterruptedBackup = !photos.interruptedBackups().empty(),
        .verifiedBackupText = countNote("검증된 백업이 있습니다 · {}장", photos.verifiedBackupCount()),
        .isBackingUpOrCleaning = photos.phase() == Phase::backingUp || photos.phase() == Phase::cleaning,
        .hasAnalyzed = photos.hasAnalyzedSimilarity(),
        .isAnalyzing = photos.isAnalyzingSimilarity(),
        .hasPendingSelectionOrPlan = photos.hasPendingSelectionOrPlan(),
        .deletesDirectly = photos.cleanupWithoutBackup(),
        .isPreparingCleanup = photos.isPreparingCleanup(),
    };
    if (const auto& progress = photos.similarityProgress()) {
        activity.progress = static_cast<double>(progress->done) / std::max<double>(progress->total, 1);
        activity.progressText = composeText("분석 중 {}/{}", progress->done, progress->total);
    }
    return activity;
}

PhotosSelection PhotosSelection::of(const PhotosViewModel& photos) {
    const auto bar =
        PhotoSelectionBar::make(photos.selection(), photos.assetIndex(),
                                {photos.rows(PhotoTab::duplicates), photos.rows(PhotoTab::similar)});
    if (!bar)
        return {};
    const PhotoGroupRow* group = firstFullySelectedGroup(photos, *bar);
    return {.isEmpty = false,
            .summaryText = displayText(bar->summaryText()),
            .fullySelectedWarning = displayTextOrEmpty(bar->fullySelectedWarning()),
            .fullySelectedGroup = group ? rowKey(group->id) : QString(),
            .isThatGroupSimilar = group && group->isSimilar()};
}

} // namespace pebblenix
