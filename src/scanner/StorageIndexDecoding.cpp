#include "scanner/StorageIndexCoding.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// Beyond twice the folders read so far, how many more a file may make for the folders on their way. A stored
/// index gives every folder's ancestors entries too, before the folder; without this bound a few long keys
/// could make millions of folders.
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

/// Places folders below their roots, which must be known by then.
class FolderPlacer {
public:
    explicit FolderPlacer(StorageIndex& index) : index_(index) {}

    void place(Path path, FolderEntry entry) {
        using Node = IndexedFolders::Node;
        while (!chain_.empty() && !path.liesBelow(chain_.back().first))
            chain_.pop_back();
        const Path* root = index_.rootContaining(path);
        const Path* from = !chain_.empty() ? &chain_.back().first : root;
        // Each name on the way becomes a folder, made before it is known whether it has an entry.
        std::string_view names = from && path != *from ? path.relativeTo(*from) : std::string_view();
        const std::size_t nameCount =
            names.empty() ? 0 : 1 + static_cast<std::size_t>(std::ranges::count(names, '/'));
        JsonReader::require(index_.folders.end() + nameCount <= 2 * ++placed_ + foldersOnTheWay);
        Node node = !chain_.empty() ? chain_.back().second : index_.folders.place(root, from ? *from : path);
        while (!names.empty()) {
            const std::size_t slash = names.find('/');
            const std::string_view name = names.substr(0, slash);
            JsonReader::require(isPlainName(name));
            node = index_.folders.child(node, name);
            names = slash == std::string_view::npos ? std::string_view() : names.substr(slash + 1);
        }
        JsonReader::require(!index_.folders.hasEntry(node));
        index_.folders.entry(node) = std::move(entry);
        // One that lies in no root is a top of its own, never a folder of another.
        if (root)
            chain_.emplace_back(std::move(path), node);
    }

private:
    StorageIndex& index_;
    std::size_t placed_ = 0;
    /// The last folders placed, each inside the one before. A folder comes most often right after the one
    /// that holds it, and is then placed from there by its own name.
    std::vector<std::pair<Path, IndexedFolders::Node>> chain_;
};

/// The folders are placed as they are read when the roots came before them, as the program writes them, and
/// else kept until the roots are known.
void readFolders(JsonReader& json, bool hasRoots, FolderPlacer& placer,
                 std::vector<std::pair<Path, FolderEntry>>& kept) {
    json.object([&](std::string_view path) {
        FolderEntry entry;
        readFolder(json, entry);
        if (hasRoots)
            placer.place(Path(std::string(path)), std::move(entry));
        else
            kept.emplace_back(Path(std::string(path)), std::move(entry));
    });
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
    bool hasRoots = false;
    FolderPlacer placer(index);
    std::vector<std::pair<Path, FolderEntry>> kept;
    json.record(JsonReader::required("version", [&] { index.version = json.integer(); }),
                JsonReader::required("roots",
                                     [&] {
                                         readRoots(json, index.roots);
                                         hasRoots = true;
                                     }),
                JsonReader::optional("downloadsRoot", [&] { index.downloadsRoot = Path(json.string()); }),
                JsonReader::required("folders", [&] { readFolders(json, hasRoots, placer, kept); }),
                JsonReader::required("unreadableRoots", [&] { index.unreadableRoots = readAmount(json); }),
                JsonReader::optional("position", [&] { index.position = readPosition(json); }),
                JsonReader::required("updatedAt",
                                     [&] { index.updatedAt = dateFromSecondsSince2001(json.number()); }));
    for (auto& [path, entry] : kept)
        placer.place(std::move(path), std::move(entry));
    return index;
}

} // namespace pebblenix
