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

} // namespace

FolderEntry& StorageIndexBuilder::ensureFolder(const Path& folder) {
    const auto [place, isNew] = index_.folders.try_emplace(folder);
    if (isNew)
        index_.fillAncestors(folder);
    lastUsed_ = &*place;
    return place->second;
}

void StorageIndexBuilder::add(const ScanEvent& event) {
    if (const auto* file = std::get_if<ScannedFile>(&event))
        parentEntry(file->url).record(*file, classifier_.category(file->url));
    else
        ++parentEntry(std::get<SkippedItem>(event).path).skipped;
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
    for (auto [place, end] = keysBeginningWith(index_.folders, folder); place != end;)
        place = place->first.liesIn(folder) ? index_.folders.erase(place) : std::next(place);
}

FolderEntry& StorageIndexBuilder::parentEntry(const Path& item) {
    return lastUsed_ && item.liesDirectlyIn(lastUsed_->first) ? lastUsed_->second
                                                              : ensureFolder(item.parent());
}

} // namespace pebblenix
