#include "scanner/StorageIndexStore.h"

#include "platform/StoredJson.h"
#include "scanner/StorageIndexCoding.h"

namespace pebblenix {

std::optional<StorageIndex> StorageIndexStore::load() const {
    const auto text = readStoredText(fileURL);
    if (!text)
        return std::nullopt;
    try {
        StorageIndex index = decodeStorageIndex(*text);
        if (index.version == StorageIndex::currentVersion)
            return index;
    } catch (const MalformedJson&) {
    }
    return std::nullopt;
}

void StorageIndexStore::save(const StorageIndex& index) const {
    writeStoredText(fileURL, encodeStorageIndex(index));
}

void StorageIndexStore::remove() const {
    removeStoredFile(fileURL);
}

} // namespace pebblenix
