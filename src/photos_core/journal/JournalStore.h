#pragma once

#include "photos_core/backup/BackupJob.h"
#include "photos_core/cleanup/CleanupReport.h"

namespace pebblenix {

/// The work journal: one folder with a JSON file for every `BackupJob`, `CleanupIntent` and `CleanupReport`,
/// the three types of `Record`. Usable from any thread; one record has one writer at a time.
struct JournalStore {
    Path directory;

    /// The names of all records, without ".json" and in ascending order; none when the folder does not
    /// exist. Throws `FileError`.
    std::vector<std::string> list() const;
    /// None when the folder cannot be listed.
    std::vector<std::string> listOrNothing() const;
    /// Those of one type.
    template <class Record>
    std::vector<std::string> namesOf() const;

    /// The readable records of one type, in order of name. Never throws.
    template <class Record>
    std::vector<Record> loadAll() const;

    /// These make the folder and replace the record atomically. They throw `FileError`.
    void save(const BackupJob& job) const;
    void save(const CleanupIntent& intent) const;
    void save(const CleanupReport& report) const;

    /// Stores one item of a job that was saved before, at a cost that does not grow with the job; `loadAll`
    /// folds it in. Throws `FileError`.
    void saveItem(const BackupJob& job, std::size_t index) const;

    /// The file of a record, and the one beside it in which `saveItem` collects. Neither leaves the folder.
    Path fileOf(std::string_view name) const;
    Path outcomesFileOf(std::string_view name) const;
};

} // namespace pebblenix
