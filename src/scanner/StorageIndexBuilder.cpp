#include "scanner/StorageIndexBuilder.h"

namespace pebblenix {
namespace {

/// The keys that begin with the text of `folder`: all that lie in it, and siblings with longer names.
template <class Folders>
auto keysBeginningWith(Folders& folders, const Path& folder) {
    const auto first = folders.lower_bound(folder);
    auto last = first;
    while (last != folders.end() && last->first.string().starts_with(folder.string()))
        ++last;
    return std::pair(first, last);
}

/// The text of `Path::parent`, without making a path.
std::string_view parentOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string_view::npos ? "/" : path.substr(0, slash);
}

} // namespace

StorageIndexBuilder::StorageIndexBuilder(StorageIndex index)
    : index_(std::move(index)), classifier_(index_.downloadsRoot) {
    places_.reserve(index_.folders.size());
    for (auto place = index_.folders.begin(); place != index_.folders.end(); ++place)
        places_.emplace(place->first.string(), place);
}

FolderEntry& StorageIndexBuilder::ensureFolder(const Path& folder) {
    const auto place = placeOf(folder);
    lastUsed_ = &*place;
    return place->second;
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
    FolderEntry& entry = ensureFolder(folder.path);
    const auto placeCategory = classifier_.categoryOfPlace(folder.path);
    for (const FolderFile& file : folder.files)
        entry.record(file, placeCategory ? *placeCategory : classifier_.categoryOfName(file.name));
}

std::vector<Path> StorageIndexBuilder::subfolders(const Path& folder) const {
    std::vector<Path> found;
    for (auto [place, end] = keysBeginningWith(index_.folders, folder); place != end; ++place) {
        if (place->first.liesDirectlyIn(folder))
            found.push_back(place->first);
    }
    return found;
}

void StorageIndexBuilder::removeTree(const Path& folder) {
    lastUsed_ = nullptr;
    for (auto [place, end] = keysBeginningWith(index_.folders, folder); place != end;) {
        if (!place->first.liesIn(folder)) {
            ++place;
            continue;
        }
        places_.erase(place->first.string());
        place = index_.folders.erase(place);
    }
}

StorageIndexBuilder::Folders::iterator StorageIndexBuilder::placeOf(const Path& folder) {
    if (const auto known = places_.find(folder.string()); known != places_.end())
        return known->second;
    // The folder and those of its ancestors that lack an entry, from the folder up to its root. A new
    // folder sorts after its parent, most often right after it, which spares comparing it along the tree.
    std::vector<std::string_view> missing{folder.string()};
    auto hint = index_.folders.end();
    if (const Path* root = index_.rootContaining(folder)) {
        for (std::string_view ancestor = folder.string(); ancestor != root->string();) {
            ancestor = parentOf(ancestor);
            if (const auto known = places_.find(ancestor); known != places_.end()) {
                hint = std::next(known->second);
                break;
            }
            missing.push_back(ancestor);
        }
    }
    Folders::iterator place;
    for (auto path = missing.rbegin(); path != missing.rend(); ++path) {
        place = index_.folders.emplace_hint(hint, Path(std::string(*path)), FolderEntry());
        places_.emplace(place->first.string(), place);
        hint = std::next(place);
    }
    return place;
}

FolderEntry& StorageIndexBuilder::parentEntry(const Path& item) {
    return lastUsed_ && item.liesDirectlyIn(lastUsed_->first) ? lastUsed_->second
                                                              : ensureFolder(item.parent());
}

} // namespace pebblenix
