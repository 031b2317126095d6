#pragma once

#include "platform/Date.h"
#include "platform/Path.h"
#include "platform/Uuid.h"

namespace pebblenix {

/// The feature that made a run.
enum class CleanupSource { duplicateFiles, largeFiles, caches, smartClean, appRemoval, appLeftovers };

struct TrashOutcome {
    enum class Kind { trashed, deleted, skipped, failed };

    Kind kind = Kind::skipped;
    /// A Korean sentence; only for `skipped` and `failed`.
    std::string reason;

    static TrashOutcome trashed() { return {Kind::trashed}; }
    static TrashOutcome deleted() { return {Kind::deleted}; }
    static TrashOutcome skipped(std::string why) { return {Kind::skipped, std::move(why)}; }
    static TrashOutcome failed(std::string why) { return {Kind::failed, std::move(why)}; }

    bool operator==(const TrashOutcome&) const = default;
};

/// What became of one item of a run.
struct TrashRecord {
    Path original;
    std::optional<Path> trashedTo;
    std::int64_t bytes = 0;
    TrashOutcome outcome;
    /// For a trashed item, its folder as it was reached then: no link stands on this path. Undo puts the
    /// item back only there. Journals written before it was kept lack it.
    std::optional<Path> originalFolder;

    bool isTrashed() const { return outcome.kind == TrashOutcome::Kind::trashed; }
    bool isRemoved() const { return isTrashed() || outcome.kind == TrashOutcome::Kind::deleted; }

    bool operator==(const TrashRecord&) const = default;
};

/// One run's journal.
struct TrashRunReport {
    Uuid id;
    Date startedAt;
    std::vector<TrashRecord> records;
    std::optional<CleanupSource> source;
    /// No record was added after this moment. It is not in the journal's text: it is the file's date.
    Date lastRecordedAt;
    /// How many of the last records the journal lacks, because saving it failed during the run.
    std::size_t unsavedRecords = 0;

    std::int64_t trashedCount() const { return count(TrashOutcome::Kind::trashed); }
    std::int64_t deletedCount() const { return count(TrashOutcome::Kind::deleted); }
    std::int64_t skippedCount() const { return count(TrashOutcome::Kind::skipped); }
    std::int64_t failedCount() const { return count(TrashOutcome::Kind::failed); }
    std::int64_t removedCount() const { return trashedCount() + deletedCount(); }
    std::int64_t trashedBytes() const { return bytes(TrashOutcome::Kind::trashed); }
    std::int64_t deletedBytes() const { return bytes(TrashOutcome::Kind::deleted); }
    std::int64_t removedBytes() const;
    /// The skipped and the failed records.
    std::vector<TrashRecord> problems() const;
    /// One line of Korean.
    std::string summary() const;
    /// Korean sentences saying which removed items the history cannot show or undo, since the journal lacks
    /// them; empty when it holds them all.
    std::string recordNotice() const;

    bool operator==(const TrashRunReport& other) const;

private:
    std::int64_t count(TrashOutcome::Kind kind) const;
    std::int64_t unsavedCount(TrashOutcome::Kind kind) const;
    std::int64_t bytes(TrashOutcome::Kind kind) const;
};

} // namespace pebblenix
