#include "maintenance/smart_clean/SmartCleanPlan.h"

#include "platform/FileStatus.h"

#include <algorithm>
#include <unordered_set>

namespace pebblenix {
namespace {

void addCaches(const SmartCleanChoice& choice, TrashPlan& plan) {
    for (const CleanupCandidate& cache : choice.caches)
        if (cache.isSelectable() && choice.cacheSelection.contains(cache.url))
            plan.items.push_back(cache.withDisposal(
                cache.risk == CleanupRisk::safeCandidate ? Disposal::permanent : Disposal::trash));
}

/// The ticked files that are files of their own: no link, and no further name of another of the group.
std::vector<CleanupCandidate> tickedCopies(const DuplicateGroup& group, const SmartCleanChoice& choice) {
    std::unordered_set<FileID> seen;
    for (const ScannedFile& file : group.files)
        if (!choice.duplicateSelection.contains(file.url))
            if (const auto status = tryFileStatus(file.url, FollowLink::yes))
                seen.insert(status->id);

    std::vector<CleanupCandidate> copies;
    for (const ScannedFile& file : group.files) {
        if (!choice.duplicateSelection.contains(file.url))
            continue;
        const auto fingerprint = FileFingerprint::tryCapture(file.url);
        const auto status = tryFileStatus(file.url);
        if (fingerprint && status && status->isRegular() && seen.insert(status->id).second)
            copies.push_back(
                {.url = file.url,
                 .title = std::string(file.url.name()),
                 .reason = "중복 파일",
                 .bytes = file.allocatedSize,
                 .risk = CleanupRisk::reviewRequired,
                 .fingerprint = *fingerprint,
                 .groupID = group.id,
                 .disposal = choice.permanentDuplicates ? Disposal::permanent : Disposal::trash});
    }
    return copies;
}

/// Fingerprints are taken before the contents are read, so the executor notices any change after the proof.
void addProvedCopies(const DuplicateGroup& group, const SmartCleanChoice& choice,
                     const DuplicateFinder& finder, const std::stop_token& stop, TrashPlan& plan) {
    const auto keeper = std::ranges::find_if(
        group.files, [&](const ScannedFile& file) { return !choice.duplicateSelection.contains(file.url); });
    const auto fingerprint =
        keeper == group.files.end() ? std::nullopt : FileFingerprint::tryCapture(keeper->url);
    if (!fingerprint)
        return;

    const std::vector<CleanupCandidate> copies = tickedCopies(group, choice);
    std::vector<Path> urls;
    std::ranges::transform(copies, std::back_inserter(urls), &CleanupCandidate::url);
    const std::vector<Path> answer = finder.reverify(keeper->url, urls, group.id, stop);
    const std::unordered_set<Path> proved(answer.begin(), answer.end());
    std::ranges::copy_if(copies, std::back_inserter(plan.items),
                         [&](const CleanupCandidate& copy) { return proved.contains(copy.url); });
    plan.groups[group.id] = {
        .memberCount = group.files.size(), .keeper = keeper->url, .keeperFingerprint = *fingerprint};
}

} // namespace

std::set<Path> defaultCacheSelection(const std::vector<CleanupCandidate>& caches) {
    std::set<Path> selection;
    for (const CleanupCandidate& cache : caches)
        if (cache.risk == CleanupRisk::safeCandidate)
            selection.insert(cache.url);
    return selection;
}

std::set<Path> defaultDuplicateSelection(const std::vector<DuplicateGroup>& groups) {
    std::set<Path> selection;
    for (const DuplicateGroup& group : groups)
        for (std::size_t i = 1; i < group.files.size(); ++i)
            selection.insert(group.files[i].url);
    return selection;
}

SmartCleanPlan makePlan(const SmartCleanChoice& choice, const DuplicateFinder& finder,
                        const std::stop_token& stop) {
    SmartCleanPlan result;
    addCaches(choice, result.plan);
    for (const DuplicateGroup& group : choice.groups) {
        const auto ticked = std::ranges::count_if(group.files, [&](const ScannedFile& file) {
            return choice.duplicateSelection.contains(file.url);
        });
        if (ticked == 0)
            continue;
        const auto before = std::ssize(result.plan.items);
        addProvedCopies(group, choice, finder, stop, result.plan);
        result.changedSinceScan += ticked - (std::ssize(result.plan.items) - before);
    }
    return result;
}

} // namespace pebblenix
