#pragma once

#include "core/trash/TrashRunReport.h"
#include "platform/Trash.h"

namespace pebblenix {

struct RestoreReport {
    std::int64_t restored = 0;
    /// One Korean reason for every trashed item that was not put back.
    std::vector<std::string> skipped;

    bool operator==(const RestoreReport&) const = default;
};

/// The Trash folder that holds the record's item, when what stands at `trashedTo` is still the entry
/// that `run` put there. Names in the Trash are reused and a journal can be edited, so the path alone
/// proves nothing: the Trash's own record must name the same original and a time within the run.
std::optional<TrashFolder> folderHoldingOwnEntry(const TrashRecord& record, const TrashRunReport& run,
                                                 const Trash& trash);

/// Whether `restore` would put this record of `run` back now.
bool canRestore(const TrashRecord& record, const TrashRunReport& run, const Trash& trash);

/// Puts the trashed items of `run` back, each only into its folder as it was reached when it was trashed,
/// opened without following a link. Never overwrites, never throws, and leaves the journal alone.
RestoreReport restore(const TrashRunReport& run, const Trash& trash);

} // namespace pebblenix
