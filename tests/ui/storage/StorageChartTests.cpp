#include "support/qt/QtTesting.h"
#include "ui/storage/FolderTree.h"
#include "ui/storage/StorageChartModel.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using enum StorageCategory;

constexpr std::int64_t gb = 1'000'000'000;
const StorageScope wholeVolume{.representsVolume = true};

StorageScanResult resultOf(const std::map<StorageCategory, std::int64_t>& gigabytes,
                           std::int64_t skipped = 0) {
    StorageScanResult result{.breakdown = {.skippedCount = skipped}};
    for (const auto& [category, size] : gigabytes)
        result.breakdown.perCategory[category].bytes = size * gb;
    return result;
}

VolumeInfo volumeUsing(std::int64_t gigabytes) {
    return {.totalBytes = 100 * gb, .availableBytes = (100 - gigabytes) * gb};
}

std::vector<std::string> describe(const std::vector<StorageCardRow>& rows) {
    std::vector<std::string> texts;
    for (const StorageCardRow& row : rows)
        texts.push_back(row.id + ' ' + std::to_string(row.bytes / gb));
    return texts;
}

TEST(StorageChartModel, EstimatesTheUsedSpaceThatWasNotMeasured) {
    const auto chart = StorageChartModel::make(
        resultOf({{documents, 10}, {videos, 20}, {downloads, 10}}, 1234), volumeUsing(80), wholeVolume);

    using Kind = StorageSlice::Kind;
    EXPECT_THAT(chart.slices, ElementsAre(StorageSlice{Kind::measured(videos), 20 * gb, 0.25},
                                          StorageSlice{Kind::measured(documents), 10 * gb, 0.125},
                                          StorageSlice{Kind::measured(downloads), 10 * gb, 0.125},
                                          StorageSlice{Kind::estimatedSystem(), 40 * gb, 0.5}));
    EXPECT_EQ(chart.centerTitle, "80GB");
    EXPECT_EQ(chart.centerCaption, "측정 40GB · 추정 40GB");
    EXPECT_THAT(chart.notes,
                ElementsAre("접근할 수 없어 건너뛴 항목 1,234개 — 읽지 못한 항목의 용량은 '시스템 및 "
                            "기타 (추정)'에 포함됩니다."));
    EXPECT_EQ(chart.measuredShare(chart.slices.front()), 0.5);
    EXPECT_EQ(chart.measuredShare(chart.slices.back()), std::nullopt);
}

TEST(StorageChartModel, SaysWhyItHasNoEstimate) {
    struct Case {
        StorageScanResult result;
        std::optional<VolumeInfo> volume;
        StorageScope scope;
        std::string caption;
        std::vector<std::string> notes;
    };
    const std::vector<Case> cases{
        {resultOf({}), std::nullopt, wholeVolume, "측정 합계", {}},
        {resultOf({{music, 5}}), volumeUsing(5), wholeVolume, "측정 합계", {}},
        {resultOf({{music, 5}}),
         volumeUsing(-1),
         wholeVolume,
         "측정 합계",
         {"복제본 등으로 측정 합계가 사용량을 넘습니다."}},
        {resultOf({{music, 5}}, 2),
         std::nullopt,
         wholeVolume,
         "측정 합계",
         {"볼륨 정보를 읽을 수 없어 시스템 및 기타를 추정하지 못했습니다.",
          "접근할 수 없어 건너뛴 항목 2개 — 합계가 실제보다 적을 수 있습니다."}},
        {resultOf({{music, 5}}), volumeUsing(50), {.label = "Projects"}, "선택한 폴더 · Projects", {}},
    };
    for (const Case& given : cases) {
        const auto chart = StorageChartModel::make(given.result, given.volume, given.scope);
        EXPECT_FALSE(chart.estimatedSlice());
        EXPECT_EQ(chart.centerCaption, given.caption);
        EXPECT_EQ(chart.notes, given.notes);
    }
}

TEST(StorageChartModel, FoldsTheSmallCategoriesOfACardUnlessOnlyOneIsLeft) {
    const auto rows = [](const StorageScanResult& result) {
        const StorageState done{.kind = StorageState::Kind::done,
                                .result = std::make_shared<StorageScanResult>(result),
                                .scope = wholeVolume};
        return describe(StorageCardContent::make(done, volumeUsing(47), true).rows);
    };
    EXPECT_THAT(rows(resultOf({{apps, 4}, {photos, 5}, {documents, 6}, {videos, 7}, {music, 8}, {other, 9}})),
                ElementsAre("other 9", "music 8", "system 8", "videos 7", "rest 15"));
    EXPECT_THAT(rows(resultOf({{apps, 1}, {photos, 2}, {documents, 4}, {videos, 40}})),
                ElementsAre("videos 40", "documents 4", "photos 2", "apps 1"));
}

TEST(FolderTree, ListsTheOpenFoldersAndKeepsThemOpenForTheNextResult) {
    const DirectoryNode movies{.url = Path("/h/Movies"),
                               .name = "Movies",
                               .totalBytes = 75,
                               .children = {{.url = Path("/h/Movies/2025"), .name = "2025"}}};
    const DirectoryNode remainder{.url = Path("/h"), .totalBytes = 25, .remainderCount = 3};
    const StorageScanResult result{
        .trees = {{.url = Path("/h"), .totalBytes = 100, .children = {movies, remainder}}}};
    FolderTree tree;
    const auto names = [&] {
        QStringList list;
        for (const FolderRow& row : tree.rows())
            list.append(row.name);
        return list;
    };

    tree.show(std::make_shared<StorageScanResult>(result));
    ASSERT_THAT(names(), ElementsAre("/h", "Movies", "그 외 폴더 3개"));
    EXPECT_EQ(tree.rows()[1].fraction, 0.75);

    tree.toggle(tree.rows()[1].key);
    tree.show(nullptr);
    tree.show(std::make_shared<StorageScanResult>(result));
    ASSERT_THAT(names(), ElementsAre("/h", "Movies", "2025", "그 외 폴더 3개"));
    tree.toggle(tree.rows()[0].key);
    EXPECT_THAT(names(), ElementsAre("/h"));
}

} // namespace
} // namespace pebblenix::test
