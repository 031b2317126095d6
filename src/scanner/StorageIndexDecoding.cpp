#include "platform/Text.h"
#include "scanner/StorageIndexCoding.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// Beyond the folders that have entries, how many more a file may make for the folders on their way. A
/// stored index gives every folder's ancestors entries too; without this bound a few long keys could make
/// millions of folders.
constexpr std::size_t foldersOnTheWay = 4096;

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

using ReadFolders = std::vector<std::pair<Path, FolderEntry>>;

void readFolders(JsonReader& json, ReadFolders& folders) {
    json.object([&](std::string_view path) {
        readFolder(json, folders.emplace_back(Path(std::string(path)), FolderEntry()).second);
    });
}

/// Places the folders below their roots, once both are read, since members stand in any order.
void placeFolders(StorageIndex& index, ReadFolders&& folders) {
    const std::size_t mostFolders = 2 * folders.size() + foldersOnTheWay;
    index.folders.reserve(folders.size());
    for (auto& [path, entry] : folders) {
        const Path* root = index.rootContaining(path);
        // Each name on the way becomes a folder, made before it is known whether it has an entry.
        const std::vector<std::string_view> names =
            root && path != *root ? split(path.relativeTo(*root), '/') : std::vector<std::string_view>();
        JsonReader::require(index.folders.end() + names.size() < mostFolders &&
                            std::ranges::all_of(names, isPlainName));
        const IndexedFolders::Node node = index.folders.place(root, path);
        JsonReader::require(!index.folders.hasEntry(node));
        index.folders.entry(node) = std::move(entry);
        path = Path();
    }
}
void readRoots(JsonReader& json, std::vector<Path>& roots) {
    json.array([&] {
        Path root(json.string());
        // The folders of one would be placed below the other.
        JsonReader::require(!root.empty() && std::ranges::none_of(roots, [&](const Path& other) {
            return root.liesIn(other) || other.liesIn(root);
        }));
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
    ReadFolders folders;
    json.record(JsonReader::required("version", [&] { index.version = json.integer(); }),
                JsonReader::required("roots", [&] { readRoots(json, index.roots); }),
                JsonReader::optional("downloadsRoot", [&] { index.downloadsRoot = Path(json.string()); }),
                JsonReader::required("folders", [&] { readFolders(json, folders); }),
                JsonReader::required("unreadableRoots", [&] { index.unreadableRoots = readAmount(json); }),
                JsonReader::optional("position", [&] { index.position = readPosition(json); }),
                JsonReader::required("updatedAt",
                                     [&] { index.updatedAt = dateFromSecondsSince2001(json.number()); }));
    placeFolders(index, std::move(folders));
    return index;
}

} // namespace pebblenix
