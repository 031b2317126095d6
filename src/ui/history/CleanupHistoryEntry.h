#pragma once

#include "core/trash/TrashRunReport.h"
#include "photos_core/journal/JournalStore.h"

#include <variant>

namespace pebblenix {

/// One past run: a removal of files or a deletion of photos.
struct CleanupHistoryEntry {
    std::variant<TrashRunReport, CleanupReport> kind;

    /// The runs that touched anything, newest first. What cannot be read is left out. Callable from any
    /// thread.
    static std::vector<CleanupHistoryEntry> readAll(const Path& logDirectory,
                                                    const std::optional<JournalStore>& journal);

    /// Null for a deletion of photos.
    const TrashRunReport* files() const { return std::get_if<TrashRunReport>(&kind); }

    std::string id() const;
    Date date() const;
    std::string_view title() const;
    std::string_view symbol() const;
    /// What the run did, whatever happened to its items since.
    std::string summary() const;
    /// What can still be had back, when `restorable` of its items could be put back now.
    std::string recoveryNote(std::int64_t restorable) const;
    static std::string recordStatus(const TrashRecord& record, bool canRestore);
};

} // namespace pebblenix
