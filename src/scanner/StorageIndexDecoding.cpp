#include "scanner/StorageIndexCoding.h"

#include <algorithm>
#include <climits>

namespace pebblenix {
namespace {

/// Longer than the path of any entry that a scan can meet.
constexpr std::size_t pathLimit = 2 * PATH_MAX;

std::int64_t readAmount(JsonReader& json) {
    const std::int64_t amount = json.integer();
    JsonReader::require(amount >= 0);
    return amount;
}

CategoryUsage readCategoryUsage(JsonReader& json) {
    CategoryUsage usage;
    json.record(JsonReader::required("bytes", [&] { usage.bytes = readAmount(json); }),
                JsonReader::required("count", [&] { usage.count = readAmount(json); }));
    return usage;
}

void readUsage(JsonReader& json, UsageByCategory& usage) {
    json.array([&] {
        const auto category = storageCategoryNamed(json.string());
        JsonReader::require(category.has_value());
        json.comma();
        usage[*category] = readCategoryUsage(json);
    });
}

IndexedFile readFile(JsonReader& json) {
    IndexedFile file;
    json.record(JsonReader::required("name", [&] { file.name = json.string(); }),
                JsonReader::required("logicalSize", [&] { file.logicalSize = readAmount(json); }),
                JsonReader::required("allocatedSize", [&] { file.allocatedSize = readAmount(json); }),
                JsonReader::optional("modifiedAt",
                                     [&] { file.modifiedAt = dateFromSecondsSince2001(json.number()); }));
    // The name becomes part of a path that is offered for removal.
    JsonReader::require(isPlainName(file.name));
    return file;
}

void readFolder(JsonReader& json, FolderEntry& entry) {
    const auto readLargeFile = [&] { entry.largeFiles.push_back(readFile(json)); };
    json.record(JsonReader::required("usage", [&] { readUsage(json, entry.usage); }),
                JsonReader::required("largeFiles", [&] { json.array(readLargeFile); }),
                JsonReader::required("skipped", [&] { entry.skipped = readAmount(json); }));
}

void readFolders(JsonReader& json, std::map<Path, FolderEntry>& folders) {
    json.object([&](std::string_view path) {
        JsonReader::require(path.size() < pathLimit);
        readFolder(json, folders.try_emplace(folders.end(), Path(std::string(path)))->second);
    });
}

void readRoots(JsonReader& json, std::vector<Path>& roots) {
    json.array([&] {
        Path root(json.string());
        JsonReader::require(!root.empty() && std::ranges::find(roots, root) == roots.end());
        roots.push_back(std::move(root));
    });
}

FileChangePosition readPosition(JsonReader& json) {
    FileChangePosition position;
    json.record(JsonReader::required("eventID", [&] { position.eventID = json.unsignedInteger(); }),
                JsonReader::optional("volumeUUID", [&] { position.volumeUUID = json.string(); }));
    return position;
}

} // namespace

StorageIndex decodeStorageIndex(JsonReader& json) {
    StorageIndex index;
    json.record(JsonReader::required("version", [&] { index.version = json.integer(); }),
                JsonReader::required("roots", [&] { readRoots(json, index.roots); }),
                JsonReader::optional("downloadsRoot", [&] { index.downloadsRoot = Path(json.string()); }),
                JsonReader::required("folders", [&] { readFolders(json, index.folders); }),
                JsonReader::required("unreadableRoots", [&] { index.unreadableRoots = readAmount(json); }),
                JsonReader::optional("position", [&] { index.position = readPosition(json); }),
                JsonReader::required("updatedAt",
                                     [&] { index.updatedAt = dateFromSecondsSince2001(json.number()); }));
    return index;
}

} // namespace pebblenix
