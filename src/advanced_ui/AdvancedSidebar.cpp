#include "advanced_ui/AdvancedSidebar.h"

#include "advanced_ui/MaintenanceAnalyses.h"
#include "advanced_ui/apps/AppsViewModel.h"
#include "advanced_ui/caches/CachesViewModel.h"
#include "advanced_ui/leftovers/OrphanViewModel.h"
#include "advanced_ui/smart_clean/SmartCleanViewModel.h"
#include "advanced_ui/support/AdvancedScreen.h"
#include "advanced_ui/trash_bar/TrashBinModel.h"
#include "ui/support/TaskRunner.h"

namespace pebblenix {
namespace {

using Analysis = AnalysisOutcome (*)(const MaintenanceServices&, const std::stop_token&);

class BackgroundAnalysisProvider final : public AnalysisProvider {
public:
    BackgroundAnalysisProvider(Analysis analysis, MaintenanceServices services)
        : analysis_(analysis), services_(std::move(services)) {}

    void analyze(std::stop_token stop, Completion done) override {
        task_.start([this](TaskContext& task) { return analysis_(services_, task.stopToken()); }, done,
                    [done](const std::exception&) { done(AnalysisError{"검사를 중지했습니다."}); });
        stopLink_.emplace(std::move(stop), [this] { task_.requestStop(); });
    }

private:
    const Analysis analysis_;
    const MaintenanceServices services_;
    TaskRunner task_;
    std::optional<std::stop_callback<std::function<void()>>> stopLink_;
};

} // namespace

std::vector<SidebarEntry> AdvancedSidebar::entries(const MaintenanceServices& services) {
    return {
        {.id = SidebarEntry::smartCleanID,
         .title = "스마트 정리",
         .symbol = "wand.and.stars",
         .summary = "캐시와 중복 파일을 한 번에 찾아 정리합니다.",
         .content = advancedScreen("smart_clean/SmartCleanView.qml",
                                   {{"model", std::make_shared<SmartCleanViewModel>(services)}})},
        {.id = SidebarEntry::appsID,
         .title = "앱 관리",
         .symbol = "app.badge",
         .summary = "앱 용량과 남은 데이터를 확인하고, 앱과 찌꺼기를 안전하게 제거합니다.",
         .content = advancedScreen("apps/AppManagementView.qml",
                                   {{"apps", std::make_shared<AppsViewModel>(services)},
                                    {"orphans", std::make_shared<OrphanViewModel>(services)}})},
        {.id = SidebarEntry::cachesID,
         .title = "캐시 정리",
         .symbol = "sparkles",
         .summary = "안전하게 지울 수 있는 캐시를 찾아 휴지통으로 보냅니다.",
         .content = advancedScreen("caches/CachesView.qml",
                                   {{"model", std::make_shared<CachesViewModel>(services)}})},
    };
}

Screen AdvancedSidebar::trashBinBar(const MaintenanceServices& services) {
    return advancedScreen(
        "trash_bar/TrashBinBar.qml",
        {{"model", std::make_shared<TrashBinModel>(TrashBin(services.places), services.fileManager)}});
}

AnalysisProviders AdvancedSidebar::analysisProviders(const MaintenanceServices& services) {
    const auto provider = [&](Analysis analysis) {
        return std::make_shared<BackgroundAnalysisProvider>(analysis, services);
    };
    return {{AnalysisItemID::systemCache, provider(analyzeSystemCache)},
            {AnalysisItemID::appLeftovers, provider(analyzeAppLeftovers)},
            {AnalysisItemID::duplicateFiles, provider(analyzeDuplicateFiles)}};
}

} // namespace pebblenix
