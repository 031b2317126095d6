#include "scanner/StorageIndexBuilder.h"

namespace pebblenix {
namespace {

constexpr std::uint8_t unknownPlace = 0;
constexpr std::uint8_t plainPlace = 1;

/// 1 for none, and for a category its value + 2.
std::uint8_t codeOf(std::optional<StorageCategory> category) {
    return category ? static_cast<std::uint8_t>(static_cast<std::uint8_t>(*category) + 2) : plainPlace;
}

std::optional<StorageCategory> categoryOf(std::uint8_t code) {
    return code == plainPlace ? std::nullopt : std::optional(static_cast<StorageCategory>(code - 2));
}

} // namespace

StorageIndexBuilder::StorageIndexBuilder(StorageIndex index)
    : index_(std::move(index)), classifier_(index_.downloadsRoot) {}

FolderEntry& StorageIndexBuilder::ensureFolder(const Path& folder) {
    lastNode_ = withEntries(index_.placeFolder(folder));
    lastFolder_ = folder;
    return index_.folders.entry(lastNode_);
}

void StorageIndexBuilder::add(const ScanEvent& event) {
    if (const auto* file = std::get_if<ScannedFile>(&event))
        parentEntry(file->url).record({.name = std::string(file->url.name()),
                                       .logicalSize = file->logicalSize,
                                       .allocatedSize = file->allocatedSize,
                                       .modifiedAt = file->modifiedAt,
                                       .isHardLinkDuplicate = file->isHardLinkDuplicate},
                                      classifier_.category(file->url));
    else
        ++parentEntry(std::get<SkippedItem>(event).path).skipped;
}

void StorageIndexBuilder::add(const ScannedFolder& folder) {
    for (const SkippedItem& item : folder.skipped)
        add(item);
    if (folder.files.empty())
        return;
    // The files share the folder's entry and the category of its place.
    const Node node = nodeOf(*folder.place);
    const auto placeCategory = placeCategoryOf(node);
    FolderEntry& entry = index_.folders.entry(node);
    for (const FolderFile& file : folder.files)
        entry.record(file, placeCategory ? *placeCategory : classifier_.categoryOfName(file.name));
}

std::vector<Path> StorageIndexBuilder::subfolders(const Path& folder) const {
    std::vector<Path> found;
    const Node node = index_.findFolder(folder);
    if (node == IndexedFolders::none)
        return found;
    for (const Node child : index_.folders.children(node)) {
        if (index_.folders.hasEntry(child))
            found.push_back(folder / index_.folders.name(child));
    }
    return found;
}

void StorageIndexBuilder::removeTree(const Path& folder) {
    lastNode_ = IndexedFolders::none;
    if (const Node node = index_.findFolder(folder); node != IndexedFolders::none)
        index_.folders.remove(node);
}

StorageIndex StorageIndexBuilder::finish() && {
    index_.folders.compact();
    return std::move(index_);
}

StorageIndexBuilder::Node StorageIndexBuilder::withEntries(Node node) {
    IndexedFolders& folders = index_.folders;
    for (Node at = node; at != IndexedFolders::none && !folders.hasEntry(at); at = folders.parent(at))
        folders.entry(at);
    return node;
}

StorageIndexBuilder::Node StorageIndexBuilder::nodeOf(const FolderPlace& place) {
    // The places not met before, from this one up.
    std::vector<const FolderPlace*> unmet;
    const FolderPlace* met = &place;
    for (; met && (met->mark.owner != this || !index_.folders.contains(met->mark.number));
         met = met->parent().get())
        unmet.push_back(met);
    Node node = met ? static_cast<Node>(met->mark.number) : IndexedFolders::none;
    for (auto at = unmet.rbegin(); at != unmet.rend(); ++at) {
        node = node == IndexedFolders::none ? index_.placeFolder((*at)->path())
                                            : index_.folders.child(node, (*at)->name());
        withEntries(node);
        (*at)->mark = {.owner = this, .number = node};
    }
    return node;
}

std::optional<StorageCategory> StorageIndexBuilder::placeCategoryOf(Node node) {
    const IndexedFolders& folders = index_.folders;
    if (placeCategories_.size() < folders.end())
        placeCategories_.resize(folders.end(), unknownPlace);
    std::vector<Node> unknown;
    for (Node at = node; at != IndexedFolders::none && placeCategories_[at] == unknownPlace;
         at = folders.parent(at))
        unknown.push_back(at);
    for (auto at = unknown.rbegin(); at != unknown.rend(); ++at) {
        const Node parent = folders.parent(*at);
        const auto pathOf = [&] { return folders.path(*at); };
        placeCategories_[*at] =
            codeOf(parent == IndexedFolders::none
                       ? classifier_.categoryOfPlace(pathOf())
                       : classifier_.categoryOfPlaceIn(categoryOf(placeCategories_[parent]),
                                                       folders.name(*at), pathOf));
    }
    return categoryOf(placeCategories_[node]);
}

FolderEntry& StorageIndexBuilder::parentEntry(const Path& item) {
    return lastNode_ != IndexedFolders::none && item.liesDirectlyIn(lastFolder_)
               ? index_.folders.entry(lastNode_)
               : ensureFolder(item.parent());
}

} // namespace pebblenix
