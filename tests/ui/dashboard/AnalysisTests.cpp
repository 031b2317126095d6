#include "core/BackgroundActivity.h"
#include "support/qt/QtTesting.h"
#include "ui/dashboard/DashboardPresentation.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using enum AnalysisItemID;
using Kind = AnalysisState::Kind;
using testing::ElementsAre;

/// A coordinator whose providers answer when the test says so; application leftovers are unavailable.
class Analysis : public testing::Test {
protected:
    Analysis() {
        AnalysisProviders providers;
        for (const AnalysisItemID item : {duplicatePhotos, largeVideos, duplicateFiles, systemCache})
            providers[item] = std::make_shared<ClosureAnalysisProvider>(
                [this, item](std::stop_token token, AnalysisProvider::Completion done) {
                    EXPECT_FALSE(pending) << "Two providers ran at once.";
                    started.push_back(item);
                    stop = std::move(token);
                    pending = std::move(done);
                });
        analysis = std::make_unique<AnalysisCoordinator>(
            AnalysisLayout::visibleItems(Edition::web), providers,
            std::map<AnalysisItemID, std::string>{{appLeftovers, "준비 중"}});
    }

    void answer(const AnalysisOutcome& outcome) { std::exchange(pending, {})(outcome); }
    void answer(std::int64_t bytes) { answer(AnalysisResult{.count = 1200, .bytes = bytes}); }
    CleanableCardModel card(AnalysisItemID item) const {
        return CleanableCardModel::make(item, analysis->state(item));
    }

    std::vector<AnalysisItemID> started;
    std::stop_token stop;
    AnalysisProvider::Completion pending;
    std::unique_ptr<AnalysisCoordinator> analysis;
};

TEST_F(Analysis, RunsEveryProviderOnceInOrderAndGoesOnAfterAFailure) {
    analysis->analyzeAll();
    analysis->analyzeAll();
    EXPECT_EQ(BackgroundActivity::shared().reason(), "분석");
    EXPECT_FALSE(card(duplicatePhotos).canReview);
    answer(AnalysisResult{.count = 1200, .bytes = 5000, .note = "일부 사진만 분석됨"});
    answer(AnalysisError{"사진 접근 권한이 필요합니다."});
    answer(0);
    answer(7000);

    EXPECT_THAT(started, ElementsAre(duplicatePhotos, largeVideos, duplicateFiles, systemCache));
    EXPECT_FALSE(analysis->isRunning());
    EXPECT_EQ(BackgroundActivity::shared().reason(), std::nullopt);
    EXPECT_EQ(analysis->totalBytes(), 12000);
    EXPECT_EQ(card(duplicatePhotos).secondary, "1,200개 항목 · 일부 사진만 분석됨");
    EXPECT_EQ(card(systemCache).secondary, "1,200개 항목");
    EXPECT_EQ(card(largeVideos).secondary, "사진 접근 권한이 필요합니다.");
    EXPECT_TRUE(card(largeVideos).canRetry);
    EXPECT_EQ(analysis->orderedItems().back(), appLeftovers);
}

TEST_F(Analysis, QueuesEachAnalyzableItemOnceBehindTheRunningOne) {
    for (const AnalysisItemID item :
         {appLeftovers, systemCache, systemCache, largeVideos, duplicatePhotos, largeVideos})
        analysis->analyze(item);
    EXPECT_TRUE(analysis->isQueued(largeVideos));
    answer(1);
    EXPECT_FALSE(analysis->isQueued(largeVideos));
    answer(1);
    answer(1);

    EXPECT_THAT(started, ElementsAre(systemCache, largeVideos, duplicatePhotos));
    EXPECT_FALSE(analysis->isRunning());
    EXPECT_TRUE(analysis->isUnavailable(appLeftovers));
}

TEST_F(Analysis, CancellingDropsTheRunningResultAndTheQueueButNothingElse) {
    analysis->analyze(duplicateFiles);
    answer(30);
    analysis->analyzeAll();
    answer(10);

    analysis->cancel();
    analysis->analyze(systemCache);
    EXPECT_TRUE(stop.stop_requested());
    EXPECT_TRUE(analysis->isRunning());
    answer(20);

    EXPECT_FALSE(analysis->isRunning());
    EXPECT_THAT(started, ElementsAre(duplicateFiles, duplicatePhotos, largeVideos));
    EXPECT_EQ(analysis->state(largeVideos).kind, Kind::notAnalyzed);
    EXPECT_EQ(analysis->totalBytes(), 40);

    analysis->analyze(systemCache);
    EXPECT_FALSE(stop.stop_requested());
}

TEST_F(Analysis, StopsItsProviderAndIgnoresTheAnswerWhenItEnds) {
    analysis->analyzeAll();
    analysis.reset();
    EXPECT_TRUE(stop.stop_requested());
    answer(1);
    EXPECT_THAT(started, ElementsAre(duplicatePhotos));
    EXPECT_EQ(BackgroundActivity::shared().reason(), std::nullopt);
}

TEST_F(Analysis, TheHeroListsOnlyReclaimableSpaceLargestFirst) {
    const auto hero = [this] { return DashboardHeroModel::make(*analysis); };
    analysis->analyze(systemCache);
    answer(AnalysisError{"실패"});
    EXPECT_EQ(hero().phase, AnalysisBannerPhase::idle);

    analysis->analyze(systemCache);
    answer(0);
    EXPECT_EQ(hero().title, "정리할 항목을 찾지 못했습니다");
    EXPECT_EQ(hero().totalBytes, std::nullopt);

    analysis->analyzeAll();
    answer(12'000);
    EXPECT_EQ(hero().phase, AnalysisBannerPhase::running);
    answer(0);
    answer(12'000);
    answer(3'400'000);
    EXPECT_EQ(hero().totalBytes, 3'424'000);
    EXPECT_EQ(hero().legend(), "시스템 캐시 3.4MB · 유사 사진 12KB · 중복 파일 12KB");
}

} // namespace
} // namespace pebblenix::test
