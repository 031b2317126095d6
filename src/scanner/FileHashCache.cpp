#include "scanner/FileHashCache.h"

#include "platform/JsonReader.h"
#include "platform/StoredFileLock.h"
#include "platform/StoredJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace pebblenix {
namespace {

/// An entry with both digests and dates takes some 230 bytes and its path, and a save of the program's
/// cache writes at most its default number of entries: this leaves room for paths of 500 bytes on average.
constexpr std::int64_t largestCacheFile = std::int64_t{768} * FileHashCache::defaultEntryLimit;

void appendDigest(std::string& out, std::string_view name, const std::optional<std::string>& digest) {
    if (!digest)
        return;
    out += fmt::format(R"(,"{}":)", name);
    appendJsonString(out, *digest);
}

} // namespace

std::optional<std::string> FileHashCache::lookup(const ScannedFile& file, DigestKind kind) {
    const std::lock_guard lock(mutex_);
    const auto found = entries().find(file.url);
    if (found == entries().end() || !found->second.answers(file) || !found->second.digest(kind))
        return std::nullopt;
    found->second.usedAt = currentDate();
    dirty_ = true;
    return found->second.digest(kind);
}

void FileHashCache::store(const std::string& digest, const ScannedFile& file, DigestKind kind) {
    const std::lock_guard lock(mutex_);
    Entry& entry = entries()[file.url];
    if (!entry.answers(file))
        entry = {.size = file.logicalSize, .modifiedAt = file.modifiedAt};
    entry.digest(kind) = digest;
    entry.usedAt = currentDate();
    dirty_ = true;
}

void FileHashCache::save() {
    const std::lock_guard fileLock(fileMutex_);
    try {
        if (!hasUnsavedChanges())
            return;
        // Another program with the same folder may save as well: what it saved since this cache last read
        // or wrote the file joins the table, rather than being overwritten.
        const StoredFileLock storedLock(fileURL_);
        std::optional<Entries> saved;
        if (const auto version = StoredFileVersion::of(fileURL_); version && version != knownVersion())
            saved = read(fileURL_);
        if (const auto text = takeUnsavedText(std::move(saved))) {
            writeStoredText(fileURL_, *text);
            const std::lock_guard lock(mutex_);
            knownVersion_ = StoredFileVersion::of(fileURL_);
        }
    } catch (const FileError&) {
        // All that is lost is the time to read those files again.
    }
}

void FileHashCache::clear() {
    const std::lock_guard fileLock(fileMutex_);
    {
        const std::lock_guard lock(mutex_);
        entries_ = Entries();
        dirty_ = false;
        knownVersion_.reset();
    }
    removeStoredFile(fileURL_);
}

FileHashCache::Entries& FileHashCache::entries() {
    if (!entries_) {
        knownVersion_ = StoredFileVersion::of(fileURL_);
        entries_ = read(fileURL_).value_or(Entries());
    }
    return *entries_;
}

bool FileHashCache::hasUnsavedChanges() const {
    const std::lock_guard lock(mutex_);
    return dirty_;
}

std::optional<StoredFileVersion> FileHashCache::knownVersion() const {
    const std::lock_guard lock(mutex_);
    return knownVersion_;
}

std::optional<std::string> FileHashCache::takeUnsavedText(std::optional<Entries> saved) {
    const std::lock_guard lock(mutex_);
    if (!std::exchange(dirty_, false))
        return std::nullopt;
    Entries& table = entries();
    for (auto& [path, entry] : saved.value_or(Entries())) {
        const auto [place, isNew] = table.try_emplace(path, entry);
        if (!isNew && entry.usedAt > place->second.usedAt)
            place->second = std::move(entry);
    }
    trim();
    return encode(table);
}

std::optional<FileHashCache::Entries> FileHashCache::read(const Path& file) {
    Entries entries;
    if (!JsonReader::readFile(file, largestCacheFile, [&](JsonReader& json) { entries = decode(json); }))
        return std::nullopt;
    return entries;
}

void FileHashCache::trim() {
    Entries& table = entries();
    if (table.size() <= entryLimit_)
        return;
    std::vector<Entries::iterator> order;
    for (auto entry = table.begin(); entry != table.end(); ++entry)
        order.push_back(entry);
    const auto cut = order.begin() + static_cast<std::ptrdiff_t>(entryLimit_);
    std::ranges::nth_element(order, cut, std::greater(), [](auto entry) { return entry->second.usedAt; });
    std::for_each(cut, order.end(), [&](auto entry) { table.erase(entry); });
}

FileHashCache::Entries FileHashCache::decode(JsonReader& json) {
    const auto readDate = [&] { return dateFromSecondsSince1970(json.number()); };
    Entries entries;
    json.object([&](std::string_view path) {
        Entry& entry = entries[Path(std::string(path))];
        json.record(JsonReader::required("size", [&] { entry.size = json.integer(); }),
                    JsonReader::optional("modifiedAt", [&] { entry.modifiedAt = readDate(); }),
                    JsonReader::optional("head", [&] { entry.head = json.string(); }),
                    JsonReader::optional("full", [&] { entry.full = json.string(); }),
                    JsonReader::required("usedAt", [&] { entry.usedAt = readDate(); }));
    });
    return entries;
}

std::string FileHashCache::encode(const Entries& entries) {
    std::string out = "{";
    for (const auto& [path, entry] : entries) {
        appendJsonString(out, path.string());
        out += fmt::format(R"(:{{"size":{},"usedAt":{})", entry.size, secondsSince1970(entry.usedAt));
        if (entry.modifiedAt)
            out += fmt::format(R"(,"modifiedAt":{})", secondsSince1970(*entry.modifiedAt));
        appendDigest(out, "head", entry.head);
        appendDigest(out, "full", entry.full);
        out += "},";
    }
    closeJsonList(out, '}');
    return out;
}

} // namespace pebblenix
