#include "maintenance/smart_clean/SmartCleanPlan.h"

#include <algorithm>

namespace pebblenix {
namespace {

std::set<Path> defaultCacheSelection(const std::vector<CleanupCandidate>& caches) {
    std::set<Path> selection;
    for (const CleanupCandidate& cache : caches)
        if (cache.risk == CleanupRisk::safeCandidate)
            selection.insert(cache.url);
    return selection;
}

} // namespace

SmartCleanChoice SmartCleanChoice::proposed(std::vector<CleanupCandidate> caches,
                                            std::vector<DuplicateGroup> groups) {
    SmartCleanChoice choice{.caches = std::move(caches), .duplicates = DuplicateSelection(std::move(groups))};
    choice.cacheSelection = defaultCacheSelection(choice.caches);
    choice.duplicates.selectAllButRecommended();
    return choice;
}

std::vector<CleanupCandidate> SmartCleanChoice::selectedCaches() const {
    std::vector<CleanupCandidate> selected;
    std::ranges::copy_if(caches, std::back_inserter(selected), [this](const CleanupCandidate& cache) {
        return cache.isSelectable() && cacheSelection.contains(cache.url);
    });
    return selected;
}

void SmartCleanChoice::remove(const std::unordered_set<Path>& urls) {
    std::erase_if(caches, [&](const CleanupCandidate& cache) { return urls.contains(cache.url); });
    std::erase_if(cacheSelection, [&](const Path& url) { return urls.contains(url); });
    duplicates.remove(urls);
}

SmartCleanPlan makePlan(const SmartCleanChoice& choice, const DuplicateFinder& finder,
                        const std::stop_token& stop) {
    std::vector<CleanupCandidate> caches = choice.selectedCaches();
    for (CleanupCandidate& cache : caches)
        cache.disposal = cache.risk == CleanupRisk::safeCandidate ? Disposal::permanent : Disposal::trash;

    DuplicatePlan copies = choice.duplicates.plan(finder, stop);
    TrashPlan plan =
        choice.permanentDuplicates ? markedPermanent(std::move(copies.plan)) : std::move(copies.plan);
    plan.items.insert(plan.items.begin(), caches.begin(), caches.end());
    return {.plan = std::move(plan), .changedSinceScan = copies.excludedCount};
}

} // namespace pebblenix
