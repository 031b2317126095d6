#include "scanner/StorageIndexStore.h"

#include "platform/StoredJson.h"
#include "scanner/StorageIndexCoding.h"

namespace pebblenix {

std::optional<StorageIndex> StorageIndexStore::load() const {
    StorageIndex index;
    if (!JsonReader::readFile(fileURL, [&](JsonReader& json) { index = decodeStorageIndex(json); }) ||
        index.version != StorageIndex::currentVersion)
        return std::nullopt;
    return index;
}

void StorageIndexStore::save(const StorageIndex& index) const {
    writeStoredText(fileURL, encodeStorageIndex(index));
}

void StorageIndexStore::remove() const {
    removeStoredFile(fileURL);
}

} // namespace pebblenix
