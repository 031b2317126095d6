#include "photos_core/journal/DataControls.h"

#include "photos_core/journal/IsoDate.h"
#include "photos_core/journal/JournalJson.h"
#include "platform/ByteSum.h"
#include "platform/FileStatus.h"

#include <map>

namespace pebblenix {
namespace {

std::int64_t sizeOf(const Path& file) {
    const std::optional<FileStatus> status = tryFileStatus(file);
    return status ? status->size : 0;
}

// Only the fixed names of cases become keys, so nothing that a journal holds can reach the diagnostics.
Json backupCounts(const JournalStore& journal) {
    using Counts = std::map<std::string, std::int64_t>;
    Counts byStatus;
    Counts itemsByState;
    Counts failuresByCategory;
    std::int64_t journalWarnings = 0;
    const std::vector<BackupJob> jobs = journal.loadAll<BackupJob>();
    for (const BackupJob& job : jobs) {
        ++byStatus[backupStatusNames.encode(job.status)];
        if (job.journalWarning)
            ++journalWarnings;
        for (const BackupItem& item : job.items) {
            ++itemsByState[verifyStateNames.encode(item.state)];
            if (item.errorCategory)
                ++failuresByCategory[failureCategoryNames.encode(*item.errorCategory)];
        }
    }
    return {{"jobs", jobs.size()},
            {"unreadable", std::ssize(journal.namesOf<BackupJob>()) - std::ssize(jobs)},
            {"journalWarnings", journalWarnings},
            {"byStatus", byStatus},
            {"itemsByState", itemsByState},
            {"failuresByCategory", failuresByCategory}};
}

Json cleanupCounts(const JournalStore& journal) {
    std::int64_t deleted = 0;
    std::int64_t failed = 0;
    const std::vector<CleanupReport> reports = journal.loadAll<CleanupReport>();
    for (const CleanupReport& report : reports) {
        deleted += report.count(CleanupResult::deleted);
        failed += report.count(CleanupResult::failed);
    }
    return {{"intents", journal.namesOf<CleanupIntent>().size()},
            {"reports", reports.size()},
            {"assetsDeleted", deleted},
            {"assetsFailed", failed}};
}

} // namespace

DataSummary DataControls::summary() const {
    const std::vector<std::string> names = journal.listOrNothing();
    return {.journalFiles = std::ssize(names),
            .journalBytes = sumBytes(names, [&](const auto& name) { return sizeOf(journal.fileOf(name)); }),
            .cacheBytes = signatureCacheURL ? sizeOf(*signatureCacheURL) : 0};
}

std::int64_t DataControls::clearJournal() const {
    std::int64_t moved = 0;
    std::exception_ptr firstFailure;
    for (const std::string& name : journal.list()) {
        try {
            // Before its job, so that a failure never strands a file that no summary shows.
            if (const Path outcomes = journal.outcomesFileOf(name); itemExists(outcomes))
                trash(outcomes);
            trash(journal.fileOf(name));
            ++moved;
        } catch (const std::exception&) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    return moved;
}

void DataControls::clearSignatureCache() const {
    signatureCache->clear();
}

std::string DataControls::diagnosticsReport(std::string_view appVersion, Date now) const {
    const Json report{{"generatedAt", isoText(std::chrono::floor<std::chrono::seconds>(now))},
                      {"appVersion", appVersion},
                      {"backups", backupCounts(journal)},
                      {"cleanups", cleanupCounts(journal)}};
    return encodeJson(report, JsonStyle::pretty);
}

} // namespace pebblenix
