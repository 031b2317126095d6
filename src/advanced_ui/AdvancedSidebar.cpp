#include "advanced_ui/AdvancedSidebar.h"

#include "advanced_ui/MaintenanceAnalyses.h"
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

std::vector<SidebarEntry> AdvancedSidebar::entries(const MaintenanceServices& /*services*/) {
    return {};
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
