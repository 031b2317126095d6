#include "scanner/StorageIndexStore.h"

#include "platform/StoredJson.h"
#include "scanner/StorageIndexCoding.h"

namespace pebblenix {
namespace {

/// A folder takes some 250 bytes with its path, so this holds a million folders: several times those of a
/// large home, and far more than the index of a scan that fits in memory comfortably.
constexpr std::int64_t largestIndexFile = std::int64_t{256} << 20;

} // namespace

std::optional<StorageIndex> StorageIndexStore::load() const {
    StorageIndex index;
    const auto decode = [&](JsonReader& json) { index = decodeStorageIndex(json); };
    if (!JsonReader::readFile(fileURL, largestIndexFile, decode) ||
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
