#include "scanner/StorageIndexStore.h"

#include "platform/StoredJson.h"
#include "scanner/StorageIndexCoding.h"

namespace pebblenix {

std::optional<StorageIndex> StorageIndexStore::load() const {
    StorageIndex index;
    const auto decode = [&](JsonReader& json) { index = decodeStorageIndex(json); };
    if (!JsonReader::readFile(fileURL, largestFile, decode) || index.version != StorageIndex::currentVersion)
        return std::nullopt;
    return index;
}

void StorageIndexStore::save(const StorageIndex& index) const {
    const auto text = encodeStorageIndex(index, static_cast<std::size_t>(largestFile));
    if (!text)
        throw FileError(EFBIG, fileURL);
    writeStoredText(fileURL, *text);
}

void StorageIndexStore::remove() const {
    removeStoredFile(fileURL);
}

} // namespace pebblenix
