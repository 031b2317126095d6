#pragma once

#include "platform/Places.h"
#include "platform/StoredFileLock.h"
#include "scanner/HashCache.h"

#include <mutex>
#include <unordered_map>

namespace pebblenix {

class JsonReader;

/// The stored cache. The program makes one and hands it to every search. The file is read at the first
/// use, so making the cache costs nothing; a missing or damaged file is an empty cache. A save keeps what
/// another process saved in the meantime.
class FileHashCache final : public HashCache {
public:
    static constexpr std::size_t defaultEntryLimit = 300'000;

    /// A save keeps the `entryLimit` most recently used entries.
    explicit FileHashCache(Path fileURL, std::size_t entryLimit = defaultEntryLimit)
        : fileURL_(std::move(fileURL)), entryLimit_(entryLimit) {}

    static Path standardFile(const Places& places) { return places.supportFolder() / "hash-cache.json"; }

    std::optional<std::string> lookup(const ScannedFile& file, DigestKind kind) override;
    void store(const std::string& digest, const ScannedFile& file, DigestKind kind) override;
    void save() override;
    void clear() override;

private:
    struct Entry {
        std::int64_t size = 0;
        std::optional<Date> modifiedAt;
        std::optional<std::string> head;
        std::optional<std::string> full;
        Date usedAt;

        bool answers(const ScannedFile& file) const {
            return size == file.logicalSize && modifiedAt == file.modifiedAt;
        }
        std::optional<std::string>& digest(DigestKind kind) { return kind == DigestKind::full ? full : head; }
    };
    using Entries = std::unordered_map<Path, Entry>;

    static Entries decode(JsonReader& json);
    static std::string encode(const Entries& entries);
    /// Nothing when the file is missing, damaged or too large.
    static std::optional<Entries> read(const Path& file);
    Entries& entries();
    void trim();
    bool hasUnsavedChanges() const;
    std::optional<StoredFileVersion> knownVersion() const;
    /// The table with the newer of each of `saved`'s entries, or nothing when nothing changed.
    std::optional<std::string> takeUnsavedText(std::optional<Entries> saved);

    const Path fileURL_;
    const std::size_t entryLimit_;
    /// Held through a whole save or clear, so that an older table never lands after a newer one. It is
    /// taken before `mutex_`.
    std::mutex fileMutex_;
    mutable std::mutex mutex_;
    std::optional<Entries> entries_;
    /// The file as this cache last read or wrote it.
    std::optional<StoredFileVersion> knownVersion_;
    bool dirty_ = false;
};

} // namespace pebblenix
