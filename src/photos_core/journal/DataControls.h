#pragma once

#include "photos_core/journal/JournalStore.h"
#include "photos_core/similarity/SignatureCache.h"

#include <functional>
#include <memory>

namespace pebblenix {

struct DataSummary {
    std::int64_t journalFiles = 0;
    std::int64_t journalBytes = 0;
    std::int64_t cacheBytes = 0;

    bool operator==(const DataSummary&) const = default;
};

/// Shows and clears what the photo features keep on disk.
struct DataControls {
    JournalStore journal;
    std::shared_ptr<SignatureCache> signatureCache;
    std::optional<Path> signatureCacheURL;
    /// Moves one file to the Trash, or throws.
    std::function<void(const Path&)> trash;

    /// What cannot be read counts as nothing.
    DataSummary summary() const;
    /// Moves every record to the Trash and returns their number. Tries them all before it throws the first
    /// failure; a folder that cannot be listed is one too.
    std::int64_t clearJournal() const;
    /// Throws `FileError`.
    void clearSignatureCache() const;
    /// JSON that counts the journal's records and holds no name, path or id. Never throws.
    std::string diagnosticsReport(std::string_view appVersion, Date now = currentDate()) const;
};

} // namespace pebblenix
