#include "photos_core/cleanup/CleanupReconciler.h"

#include <set>

namespace pebblenix::CleanupReconciler {
namespace {

// A plan can be executed again after a declined confirmation, so a report answers only its own request.
std::vector<CleanupIntent> unansweredIntents(const JournalStore& journal) {
    std::set<std::pair<Uuid, Date>> answered;
    for (const CleanupReport& report : journal.loadAll<CleanupReport>())
        answered.emplace(report.planID, report.requestedAt);

    std::vector<CleanupIntent> intents = journal.loadAll<CleanupIntent>();
    std::erase_if(intents, [&](const CleanupIntent& intent) {
        return answered.contains({intent.planID, intent.requestedAt});
    });
    return intents;
}

} // namespace

std::vector<PhotoAssetID> pendingIntents(const JournalStore& journal) {
    std::vector<PhotoAssetID> ids;
    for (const CleanupIntent& intent : unansweredIntents(journal))
        ids.insert(ids.end(), intent.targets.begin(), intent.targets.end());
    return ids;
}

std::vector<CleanupReport> reconcile(const JournalStore& journal, const PhotoAssetIDSet& existing, Date now) {
    std::vector<CleanupReport> reports;
    for (const CleanupIntent& intent : unansweredIntents(journal)) {
        CleanupReport report{
            .planID = intent.planID,
            .requestedAt = intent.requestedAt,
            .completedAt = now,
            .failureReason =
                "앱이 종료되어 결과를 확인하지 못했습니다. 남아 있는 사진은 삭제되지 않았습니다."};
        for (const PhotoAssetID& id : intent.targets)
            report.results[id] = existing.contains(id) ? CleanupResult::failed : CleanupResult::deleted;
        journal.save(report);
        reports.push_back(std::move(report));
    }
    return reports;
}

} // namespace pebblenix::CleanupReconciler
