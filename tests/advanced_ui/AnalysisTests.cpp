#include "advanced_ui/AdvancedSidebar.h"
#include "advanced_ui/MaintenanceFixture.h"

namespace pebblenix::test {
namespace {

class MaintenanceAnalysis : public MaintenanceFixture {
protected:
    AnalysisOutcome analyze(AnalysisItemID item, const std::stop_token& stop = {}) {
        std::optional<AnalysisOutcome> outcome;
        const AnalysisProviders providers = AdvancedSidebar::analysisProviders(services);
        providers.at(item)->analyze(stop, [&](AnalysisOutcome result) { outcome = std::move(result); });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(AnalysisError{});
    }
};

TEST_F(MaintenanceAnalysis, CountsTheSpareCopiesInRegisteredFolders) {
    EXPECT_EQ(
        analyze(AnalysisItemID::duplicateFiles),
        AnalysisOutcome(AnalysisError{"중복 검사 폴더가 없습니다. 스마트 정리에서 폴더를 추가하세요."}));

    constexpr std::int64_t size = 2 << 20;
    for (const char* copy : {"Documents/a", "Documents/b", "Documents/old/c", "Desktop/unregistered"})
        home.write(copy, noise(size, 1));
    services.makeScanFolderStore().add(home / "Documents");
    EXPECT_EQ(analyze(AnalysisItemID::duplicateFiles),
              AnalysisOutcome(AnalysisResult{.count = 2, .bytes = 2 * size}));
}

} // namespace
} // namespace pebblenix::test
