#include "core/BackgroundActivity.h"
#include "platform/FileSystem.h"
#include "support/FileGate.h"
#include "support/media/MediaFiles.h"
#include "support/media/Scenes.h"
#include "ui/photos/PhotoAnalysisRunner.h"
#include "ui/photos/PhotoSelectionBar.h"
#include "ui/photos/PhotosModelFixture.h"
#include "ui/photos/PhotosTabSummary.h"

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PhotosLibrary : public PhotosModelTest {
protected:
    void restartOnceIndexHolds(const std::function<bool(const PhotoIndexSnapshot&)>& condition) {
        ASSERT_TRUE(waitUntil([&] {
            const auto snapshot = model->services().photoIndex->load();
            return snapshot && condition(*snapshot);
        }));
        restart();
    }

    AnalysisOutcome runAnalysis(AnalysisItemID item,
                                const std::function<void(std::stop_source&)>& meanwhile = {}) {
        std::optional<AnalysisOutcome> outcome;
        std::stop_source stop;
        PhotoAnalysisRunner::providers(model).at(item)->analyze(stop.get_token(),
                                                                [&](auto result) { outcome = result; });
        if (meanwhile)
            meanwhile(stop);
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value();
    }

    static AnalysisOutcome failure(const char* message) { return AnalysisError{message}; }
};

TEST_F(PhotosLibrary, FollowsChangesFromTheStoredIndexAndFetchesAllOnlyWhenItMust) {
    addPhoto("a.jpg", 1);
    addPhoto("b.jpg", 2);
    EXPECT_EQ(model->summary(), nullptr);
    load();
    EXPECT_EQ(model->phase(), Phase::ready);
    EXPECT_EQ(model->summary()->totalAssets, 2);

    restartOnceIndexHolds([](const auto& index) { return index.assets.size() == 2; });
    removeItem(pictures / "a.jpg");
    addPhoto("c.jpg", 3);
    load();
    EXPECT_THAT(loadedIDs(), ElementsAre("b.jpg", "c.jpg"));
    EXPECT_EQ(library->fullFetches, 0);

    int changes = 0;
    QObject::connect(model.get(), &PhotosViewModel::libraryChanged, [&] { ++changes; });
    load();
    library->permission = PhotoAuthorization::limited;
    load();
    EXPECT_EQ(library->fullFetches, 1);
    EXPECT_EQ(changes, 0);
}

TEST_F(PhotosLibrary, DeletedPhotosDoNotComeBackFromAnOutdatedIndex) {
    addPhoto("a.jpg", 1);
    load();
    restartOnceIndexHolds([](const auto& index) { return index.assets.size() == 1; });
    const Path index = model->services().photoIndex->fileURL;
    const FileHook unwritableIndex([&](FileOperation operation, const Path& path) {
        return operation == FileOperation::move && path == index ? ENOSPC : 0;
    });

    removeItem(pictures / "a.jpg");
    load();
    load();
    EXPECT_THAT(loadedIDs(), IsEmpty());
    model = nullptr;
}

TEST_F(PhotosLibrary, KeepsWhatItKnewWhenALoadFailsOrIsNotAllowed) {
    addPhoto("a.jpg", 1);
    load();
    addPhoto("b.jpg", 2);

    library->isUnreadable = true;
    load();
    EXPECT_EQ(model->phase(), Phase::failed);
    EXPECT_EQ(model->failureMessage(), "사진 보관함을 읽을 수 없습니다.");
    library->permission = PhotoAuthorization::denied;
    load();
    EXPECT_EQ(model->phase(), Phase::needsPermission);
    EXPECT_THAT(loadedIDs(), ElementsAre("a.jpg"));

    library->isUnreadable = false;
    library->permission = PhotoAuthorization::authorized;
    model->loadIfNeeded();
    settle();
    EXPECT_THAT(loadedIDs(), ElementsAre("a.jpg", "b.jpg"));
}

TEST_F(PhotosLibrary, CompletesAnInterruptedDeletionOnceAndOnlyWithFullAccess) {
    addPhoto("kept.jpg", 1);
    model->services().journal.save(
        CleanupIntent{.planID = Uuid::random(), .targets = {{"kept.jpg"}, {"gone.jpg"}}});

    library->permission = PhotoAuthorization::limited;
    load();
    EXPECT_THAT(model->recoveredCleanups(), IsEmpty());

    library->permission = PhotoAuthorization::authorized;
    load();
    load();
    ASSERT_THAT(model->recoveredCleanups(), SizeIs(1));
    EXPECT_EQ(model->recoveredCleanups()[0].results,
              (PhotoAssetMap<CleanupResult>{{{"kept.jpg"}, CleanupResult::failed},
                                            {{"gone.jpg"}, CleanupResult::deleted}}));
}

TEST_F(PhotosLibrary, RestoresSimilarGroupsAndDropsThoseWithAnEditedPhoto) {
    for (const bool forgetsChanges : {false, true}) {
        addBurst();
        load();
        ASSERT_TRUE(analyze());
        restartOnceIndexHolds([](const auto& index) { return index.similarGroups.size() == 1; });
        load();
        ASSERT_THAT(model->rows(PhotoTab::similar), SizeIs(1));

        library->forgetsChanges = forgetsChanges;
        addPhoto("burst2.jpg", 7);
        load();
        EXPECT_THAT(model->rows(PhotoTab::similar), IsEmpty());
        EXPECT_TRUE(model->hasAnalyzedSimilarity());
        restartOnceIndexHolds([](const auto& index) { return index.similarGroups.empty(); });
    }
}

TEST_F(PhotosLibrary, AStoppedAnalysisChangesNothingAndAFinishedOneEmptiesTheSelection) {
    addBurst();
    addScreenshots(6);
    load();
    model->selectAll(PhotoTab::screenshots);

    FileGate gate(FileOperation::open, pictures, 0);
    model->analyzeSimilarity();
    ASSERT_TRUE(waitUntil([&] { return gate.isReached(); }));
    EXPECT_EQ(BackgroundActivity::shared().reason(), "유사 사진 분석");
    model->clearSelection();
    model->stopSimilarityAnalysis();
    gate.open();
    settle();
    EXPECT_FALSE(model->hasAnalyzedSimilarity());
    EXPECT_THAT(model->selection(), SizeIs(6));

    EXPECT_TRUE(analyze());
    EXPECT_THAT(model->rows(PhotoTab::similar), SizeIs(1));
    EXPECT_EQ(model->similarityProgress(), (SimilarityProgress{.total = 9, .done = 9}));
    EXPECT_THAT(model->selection(), IsEmpty());
    model = nullptr;
}

TEST_F(PhotosLibrary, AGroupNeverSelectsItsKeeperButTheTotalsWarnWhenATabDid) {
    addScreenshots(1);
    writeFile(pictures / "Screenshot copy.png", contentOf(pictures / "Screenshot 1.png"));
    addPhoto("other.jpg", 2);
    load();
    const auto rows = model->rows(PhotoTab::duplicates);
    ASSERT_THAT(rows, SizeIs(1));
    const PhotoGroupRow& row = rows.front();
    const auto bar = [&] { return PhotoSelectionBar::make(model->selection(), model->assetIndex(), {rows}); };

    model->toggleSelection(row.recommended, row);
    model->toggleSelection({"other.jpg"}, row);
    model->toggleSelection({"other.jpg"}, PhotoTab::screenshots);
    EXPECT_EQ(bar(), std::nullopt);

    model->selectAllExceptRecommended(rows);
    EXPECT_EQ(bar()->count, 1);
    EXPECT_EQ(bar()->fullySelectedWarning(), std::nullopt);
    model->toggleSelection(row.recommended, PhotoTab::screenshots);
    EXPECT_EQ(bar()->fullySelectedWarning(), "1그룹은 모든 사본이 선택되어 있습니다");
    model->toggleSelection(row.recommended, row);
    EXPECT_FALSE(model->selection().contains(row.recommended));

    const PhotoGroupRow outdated = row;
    model->clearSelection();
    removeItem(pictures / outdated.recommended.rawValue);
    load();
    model->selectAllExceptRecommended({&outdated, 1});
    EXPECT_THAT(model->selection(), IsEmpty());
}

TEST_F(PhotosLibrary, TheDashboardReportsSimilarGroupsAndLargeVideos) {
    EXPECT_EQ(runAnalysis(AnalysisItemID::duplicatePhotos), AnalysisOutcome(AnalysisResult{}));

    addBurst();
    writeFile(pictures / "broken.jpg", "no picture");
    writeVideo(pictures / "large.mp4", paintScene(2, {64, 48}), {.bytes = 100'000'000});
    writeVideo(pictures / "small.mp4", paintScene(3, {64, 48}), {.bytes = 99'999'999});
    library->permission = PhotoAuthorization::limited;

    EXPECT_EQ(
        runAnalysis(AnalysisItemID::largeVideos),
        AnalysisOutcome(AnalysisResult{.count = 1, .bytes = 100'000'000, .note = "일부 사진만 분석됨"}));
    const auto similar = std::get<AnalysisResult>(runAnalysis(AnalysisItemID::duplicatePhotos));
    EXPECT_EQ(similar.count, 1);
    EXPECT_EQ(similar.bytes, model->rows(PhotoTab::similar).front().reclaimableBytes);
    EXPECT_EQ(similar.note, "일부 사진만 분석됨 · iCloud에만 있어 분석하지 못한 사진 1개");
}

TEST_F(PhotosLibrary, TheDashboardLeavesTheUsersWorkAloneAndCanBeStopped) {
    constexpr auto item = AnalysisItemID::duplicatePhotos;
    addScreenshots(8);
    model->reloadLibrary();
    EXPECT_EQ(runAnalysis(item), failure("다른 사진 작업이 진행 중입니다. 끝난 뒤 다시 시도하세요."));
    settle();

    model->selectAll(PhotoTab::screenshots);
    EXPECT_THAT(std::get<AnalysisError>(runAnalysis(item)).message,
                testing::StartsWith("진행 중인 사진 선택"));
    EXPECT_THAT(model->selection(), SizeIs(8));
    model->clearSelection();

    library->permission = PhotoAuthorization::denied;
    EXPECT_EQ(runAnalysis(item), failure("사진 접근 권한이 필요합니다."));
    library->permission = PhotoAuthorization::authorized;
    EXPECT_EQ(runAnalysis(item, [](auto& stop) { stop.request_stop(); }), failure("분석을 중지했습니다."));

    FileGate gate(FileOperation::open, pictures / "Screenshot 1.png", 0);
    const auto stopAtTheGate = [&](std::stop_source& stop) {
        ASSERT_TRUE(waitUntil([&] { return gate.isReached(); }));
        stop.request_stop();
        gate.open();
    };
    EXPECT_EQ(runAnalysis(item, stopAtTheGate), failure("유사 사진 분석이 중단되었습니다."));
    model = nullptr;
}

TEST(PhotoTexts, SizeLinesTellKnownFromUnknownSizes) {
    const auto row = [](std::size_t members, std::int64_t bytes, std::int64_t unknown) {
        return PhotoGroupRow{.assetIDs = std::vector<PhotoAssetID>(members),
                             .reclaimableBytes = bytes,
                             .unknownSizeMembers = unknown};
    };
    EXPECT_EQ(row(2, 0, 1).reclaimText(), "정리 시 크기 미확인 1장");
    EXPECT_EQ(row(3, 12'000, 1).reclaimText(), "정리 시 약 12KB (추정) · 크기 미확인 1개");
    EXPECT_EQ(reclaimLine(std::vector{row(2, 0, 1), row(2, 0, 1)}), "정리 용량 크기 미확인 2개");

    const std::vector rows(1001, row(2, 1000, 0));
    EXPECT_EQ(PhotosTabSummary::make(PhotoTab::similar, rows, {}, true).headline,
              "유사 사진 후보 1,001그룹 · 정리 시 약 1MB (추정)");
    EXPECT_EQ(PhotosTabSummary::make(PhotoTab::similar, {}, {}, false).count, std::nullopt);
    EXPECT_EQ(visibleRows(rows).hiddenCount, 901);
}

} // namespace
} // namespace pebblenix::test
