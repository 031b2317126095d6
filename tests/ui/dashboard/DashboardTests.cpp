#include "desktop/WebFileAccessProvider.h"
#include "support/TemporaryHome.h"
#include "support/qt/FakeFileManager.h"
#include "support/qt/FakeVolumes.h"
#include "support/qt/QtTesting.h"
#include "ui/dashboard/DashboardPageModel.h"
#include "ui/shell/RootModel.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using enum AnalysisItemID;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;

std::shared_ptr<AnalysisProvider> finding(std::int64_t bytes) {
    return std::make_shared<ClosureAnalysisProvider>([bytes](const std::stop_token&, const auto& done) {
        done(AnalysisResult{.count = 1, .bytes = bytes});
    });
}

/// The dashboard of a root model that has no photo services.
class Dashboard : public testing::Test {
protected:
    DashboardPageModel& start(AnalysisProviders providers = {}) {
        root.emplace(RootServices{.places = home.places(),
                                  .access = std::make_shared<WebFileAccessProvider>(),
                                  .fileManager = std::make_shared<FakeFileManager>(),
                                  .volumes = volumes,
                                  .webAnalysis = std::move(providers)});
        root->appear();
        return dynamic_cast<DashboardPageModel&>(*root->navigation()->screen().models.at("model"));
    }

    static std::vector<std::pair<QString, bool>> breakdowns(const KeyedListModel<VolumeCardModel>* cards) {
        std::vector<std::pair<QString, bool>> shown;
        for (const VolumeCardModel& card : cards->rows())
            shown.emplace_back(card.name, card.showsBreakdown);
        return shown;
    }

    TemporaryHome home;
    std::shared_ptr<FakeVolumes> volumes = std::make_shared<FakeVolumes>();
    std::optional<RootModel> root;
};

TEST(DashboardViewModel, PrefersTheRootVolumeThenAnInternalOneThenTheFirst) {
    const VolumeInfo root = volume("root", "/", 50, false);
    const VolumeInfo data = volume("data", "/mnt/data");
    const VolumeInfo usb = volume("usb", "/media/usb", 50, false);
    EXPECT_EQ(DashboardViewModel::primaryVolume({usb, data, root}), root);
    EXPECT_EQ(DashboardViewModel::primaryVolume({usb, data}), data);
    EXPECT_EQ(DashboardViewModel::primaryVolume({usb}), usb);
    EXPECT_EQ(DashboardViewModel::primaryVolume({}), std::nullopt);
}

TEST_F(Dashboard, ShowsTheBreakdownOnTheVolumeThatHoldsTheHomeFolder) {
    volumes->set({volume("data", "/mnt/data"), volume("home", home.path().c_str()), volume("root", "/"),
                  volume("usb", "/media/usb", 50, false)});
    DashboardPageModel& page = start();
    ASSERT_TRUE(waitUntil([&] { return root->volumeName() == "root"; }));
    EXPECT_THAT(breakdowns(page.systemVolumes()), ElementsAre(Pair("root", false), Pair("home", true)));
    EXPECT_THAT(breakdowns(page.externalVolumes()), ElementsAre(Pair("usb", false)));

    volumes->set({volume("renamed", "/"), volume("home", home.path().c_str(), 50, false)});
    page.refresh();
    ASSERT_TRUE(waitUntil([&] { return page.systemVolumes()->count() == 1; }));
    EXPECT_THAT(breakdowns(page.externalVolumes()), ElementsAre(Pair("home", true)));
    EXPECT_EQ(root->volumeName(), "root");
}

TEST_F(Dashboard, LeavesOutWhatHasNoServiceAndSaysWhy) {
    DashboardPageModel& page = start({{systemCache, finding(1)}});
    std::vector<QString> lines;
    for (const CleanableCardModel& row : page.items()->rows())
        lines.push_back(row.title + ": " + row.secondary);

    EXPECT_THAT(lines, ElementsAre("시스템 캐시: 분석 전", "유사 사진: 사용할 수 없습니다",
                                   "큰 동영상: 사용할 수 없습니다",
                                   "중복 파일: 중복 파일 화면에서 검사하세요", "앱 잔여 파일: 준비 중"));
    EXPECT_THAT(page.tools(),
                ElementsAre(Field(&QuickTool::title, "폴더별 용량"), Field(&QuickTool::title, "중복 파일")));
    EXPECT_FALSE(page.showsPhotos());
    EXPECT_FALSE(page.canClean());
}

TEST_F(Dashboard, ReviewsTheFirstItemWithSpaceToReclaimRatherThanTheLargest) {
    DashboardPageModel& page =
        start({{largeVideos, finding(0)}, {duplicateFiles, finding(1)}, {systemCache, finding(9)}});
    page.reviewResults();
    EXPECT_EQ(root->navigation()->selection(), Destination::storage);
    page.analyzeAll();
    page.reviewResults();
    EXPECT_EQ(root->navigation()->selection(), Destination::duplicates);
}

TEST(PhotoCardModel, WaitsInTheQueueThenSumsTheCategoriesOfEachKind) {
    const auto endless = std::make_shared<ClosureAnalysisProvider>([](const auto&, const auto&) {});
    AnalysisCoordinator analysis({largeVideos, systemCache}, {{largeVideos, endless}, {systemCache, endless}},
                                 {});
    analysis.analyze(systemCache);
    EXPECT_TRUE(PhotoCardModel::make({}, false, analysis).canAnalyze);
    analysis.analyze(largeVideos);
    EXPECT_TRUE(PhotoCardModel::make({}, false, analysis).isQueued);

    const LibrarySummary summary{.totalAssets = 1203,
                                 .totalEstimatedBytes = 900,
                                 .byCategory = {{PhotoCategory::livePhoto, {1200, 100}},
                                                {PhotoCategory::video, {2, 200}},
                                                {PhotoCategory::largeVideo, {1, 600}}}};
    const auto card = PhotoCardModel::make(PhotoLibraryBreakdown(summary), true, analysis);
    std::vector<QString> lines;
    for (const QVariant& row : card.categories)
        lines.push_back(row.toMap()["label"].toString() + " " + row.toMap()["value"].toString());
    EXPECT_THAT(lines,
                ElementsAre("사진 · 1,200개 100바이트", "동영상 · 3개 800바이트", "스크린샷 · 0개 0바이트"));
    EXPECT_EQ(card.summary, "전체 1,203개 · 약 900바이트 (추정)");
    EXPECT_EQ(card.note, "제한된 접근: 허용된 사진만 분석됩니다.");
    EXPECT_FALSE(card.isQueued);
}

} // namespace
} // namespace pebblenix::test
