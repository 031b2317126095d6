#include "photos_core/similarity/SignatureCache.h"

#include "platform/StoredFileLock.h"
#include "platform/StoredJson.h"

#include <fmt/compile.h>

#include <algorithm>
#include <utility>

// The file maps each asset id to [modification time in microseconds, hash, red, green, blue].
namespace pebblenix {
namespace {

constexpr std::size_t entryFields = 5;
/// An entry takes about its asset's id and 50 bytes: this holds a million photos.
constexpr std::int64_t largestCacheFile = std::int64_t{128} << 20;

bool isEntry(const Json& json) {
    const auto isChannel = [](const Json& value) { return value.is_number_unsigned() && value <= 0xFFU; };
    return json.is_array() && json.size() == entryFields && json[0].is_number_integer() &&
           json[1].is_number_unsigned() && std::all_of(json.begin() + 2, json.end(), isChannel);
}

} // namespace

SignatureCache::SignatureCache(std::optional<Path> file) : file_(std::move(file)) {
    if (file_) {
        knownVersion_ = StoredFileVersion::of(*file_);
        entries_ = read(*file_);
    }
}

SignatureCache::Entries SignatureCache::read(const Path& file) {
    const std::optional<Json> stored = readStoredJson(file, largestCacheFile);
    Entries entries;
    if (!stored || !stored->is_object())
        return entries;
    try {
        entries.reserve(stored->size());
        for (const auto& [id, entry] : stored->get_ref<const Json::object_t&>()) {
            if (!isEntry(entry))
                continue;
            entries[{id}] = {.modifiedAt = Date(Date::duration(entry[0].get<std::int64_t>())),
                             .signature = {.hash = entry[1], .averageColor = {entry[2], entry[3], entry[4]}}};
        }
    } catch (const std::bad_alloc&) {
        entries.clear();
    }
    return entries;
}

std::optional<ImageSignature> SignatureCache::signature(const PhotoAssetInfo& asset) const {
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find(asset.id);
    if (found == entries_.end() || found->second.modifiedAt != asset.modificationDate)
        return std::nullopt;
    return found->second.signature;
}

void SignatureCache::store(const PhotoAssetInfo& asset, const ImageSignature& signature) {
    if (!asset.modificationDate)
        return;
    const std::scoped_lock lock(mutex_);
    entries_[asset.id] = {.modifiedAt = *asset.modificationDate, .signature = signature};
    hasUnsavedChanges_ = true;
}

void SignatureCache::save() {
    save(true);
}

void SignatureCache::clear() {
    {
        const std::scoped_lock lock(mutex_);
        entries_.clear();
        hasUnsavedChanges_ = true;
    }
    save(false);
}

void SignatureCache::save(bool keepsOthersEntries) {
    if (!file_)
        return;
    const std::scoped_lock saving(saving_);
    if (!hasUnsavedChanges())
        return;
    try {
        // Another program with the same folder may save as well: the signatures that it saved since this
        // cache last read or wrote the file join this one's, rather than being overwritten.
        const StoredFileLock storedLock(*file_);
        std::optional<Entries> saved;
        if (const auto version = StoredFileVersion::of(*file_);
            keepsOthersEntries && version && version != knownVersion())
            saved = read(*file_);
        const std::optional<std::string> text = takeUnsavedText(std::move(saved));
        if (!text)
            return;
        writeStoredText(*file_, *text);
        const std::scoped_lock lock(mutex_);
        knownVersion_ = StoredFileVersion::of(*file_);
    } catch (const FileError&) {
        const std::scoped_lock lock(mutex_);
        hasUnsavedChanges_ = true;
        throw;
    }
}

bool SignatureCache::hasUnsavedChanges() const {
    const std::scoped_lock lock(mutex_);
    return hasUnsavedChanges_;
}

std::optional<StoredFileVersion> SignatureCache::knownVersion() const {
    const std::scoped_lock lock(mutex_);
    return knownVersion_;
}

// Written by hand: an analysis saves often, and its threads wait while the text is made.
std::optional<std::string> SignatureCache::takeUnsavedText(std::optional<Entries> saved) {
    const std::scoped_lock lock(mutex_);
    if (!std::exchange(hasUnsavedChanges_, false))
        return std::nullopt;
    // This cache's own signature of an asset is at least as new as the other's.
    for (auto& [id, entry] : saved.value_or(Entries()))
        entries_.try_emplace(id, entry);
    std::string text = "{";
    for (const auto& [id, entry] : entries_) {
        if (text.size() > 1)
            text += ',';
        appendJsonString(text, id.rawValue);
        const auto& color = entry.signature.averageColor;
        fmt::format_to(std::back_inserter(text), FMT_COMPILE(":[{},{},{},{},{}]"),
                       entry.modifiedAt.time_since_epoch().count(), entry.signature.hash, color[0], color[1],
                       color[2]);
    }
    text += '}';
    return text;
}

} // namespace pebblenix
