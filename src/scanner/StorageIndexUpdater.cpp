#include "scanner/StorageIndexUpdater.h"

#include "platform/Cancelled.h"
#include "platform/FileSystem.h"
#include "platform/ReadAheadPool.h"
#include "scanner/StorageIndexBuilder.h"

#include <cerrno>

namespace pebblenix {
namespace {

/// Whether a folder is to be read with all below it. A folder comes before those below it.
using ChangedFolders = std::map<Path, bool>;

ChangedFolders changesInsideRoots(const StorageIndex& index, const FileChanges& changes) {
    ChangedFolders changed;
    for (const std::set<Path>* paths : {&changes.folders, &changes.recursive}) {
        for (const Path& path : *paths) {
            if (index.rootContaining(path))
                changed[path] = changes.recursive.contains(path);
        }
    }
    return changed;
}

/// Adds the folders whose entries depend on a changed one although nothing changed in them.
ChangedFolders withDependents(const StorageIndex& index, const ChangedFolders& changed,
                              const std::set<Path>& withHardLinks) {
    ChangedFolders all = changed;
    for (const auto& [path, isRecursive] : changed) {
        // A scan counts a folder that it cannot read in the parent, which must give that count up.
        const auto parent = index.folders.find(path.parent());
        if (parent != index.folders.end() && parent->second.skipped > 0 && !index.folders.contains(path))
            all.try_emplace(parent->first, false);
        if (const auto bundle = StorageClassifier::bundleDecidedBy(path))
            all[*bundle] = true;
    }
    // The index does not say under which of its names a file was counted, so all of them are met anew.
    if (!changed.empty()) {
        for (const Path& folder : withHardLinks)
            all.try_emplace(folder, false);
    }
    std::erase_if(all, [&](const auto& folder) { return !index.rootContaining(folder.first); });
    return all;
}

bool isCovered(Path path, const std::unordered_set<Path>& trees) {
    for (; !trees.contains(path); path = path.parent()) {
        if (path.parent() == path)
            return false;
    }
    return true;
}

/// Whether a scan of `root` would try to read `folder`: it is there, and neither a link, cloud storage nor
/// another mount lies on the way.
bool isReachedByScan(const Path& folder, const Path& root) {
    const auto top = tryFileStatus(root, FollowLink::yes);
    if (!top || !top->isDirectory())
        return false;
    for (Path step = folder; step.liesBelow(root); step = step.parent()) {
        if (FileScanner::isCloudStorage(step.parent(), step.name()))
            return false;
        const auto status = tryFileStatus(step);
        if (status ? !status->isDirectory() || status->mountID != top->mountID : errno == ENOENT)
            return false;
    }
    return true;
}

class Update {
public:
    Update(StorageIndex index, std::stop_token stop) : builder_(std::move(index)), stop_(std::move(stop)) {}

    void apply(const Path& folder, bool isRecursive) {
        throwIfStopped(stop_);
        if (isCovered(folder, settledTrees_))
            return;
        if (!isReachedByScan(folder, *builder_.index().rootContaining(folder)))
            removeTree(folder);
        else if (isRecursive || !isKnown(folder))
            rescanTree(folder);
        else
            rescanFolder(folder);
    }

    StorageIndex finish() && { return std::move(builder_).finish(); }

private:
    bool isKnown(const Path& folder) const { return builder_.index().folders.contains(folder); }

    /// As in a scan, a file counts once in each root.
    const std::shared_ptr<SeenFileIDs>& seenFor(const Path& folder) {
        std::shared_ptr<SeenFileIDs>& seen = seenByRoot_[*builder_.index().rootContaining(folder)];
        if (!seen)
            seen = std::make_shared<SeenFileIDs>();
        return seen;
    }

    void removeTree(const Path& folder) {
        builder_.removeTree(folder);
        settledTrees_.insert(folder);
    }

    void rescanTree(const Path& folder) {
        removeTree(folder);
        builder_.ensureFolder(folder);
        try {
            FileScanner::enumerate(
                folder, {.seen = seenFor(folder), .pool = pool_},
                [this](ScanEvent&& event) { builder_.add(event); }, stop_);
        } catch (const ScanError&) {
            ++builder_.ensureFolder(folder).skipped;
        }
        throwIfStopped(stop_);
    }

    void rescanFolder(const Path& folder) {
        const std::set<Path> present = rebuildEntry(folder);
        for (const Path& known : builder_.subfolders(folder)) {
            if (!present.contains(known))
                removeTree(known);
        }
        for (const Path& subfolder : present) {
            if (!isKnown(subfolder))
                rescanTree(subfolder);
        }
    }

    /// Gives the sub-folders that a scan would enter.
    std::set<Path> rebuildEntry(const Path& folder) {
        builder_.ensureFolder(folder) = {};
        std::set<Path> subfolders;
        try {
            const DirectoryListing listing = readDirectory(folder);
            SeenFileIDs& seen = *seenFor(folder);
            for (const DirectoryEntry& entry : listing.entries) {
                if (const auto event = FileScanner::eventFor(folder, entry, seen))
                    builder_.add(*event);
                else if (listing.isSubfolder(entry))
                    subfolders.insert(folder / entry.name);
            }
        } catch (const FileError&) {
            ++builder_.ensureFolder(folder).skipped;
        }
        return subfolders;
    }

    StorageIndexBuilder builder_;
    const std::stop_token stop_;
    const std::shared_ptr<ReadAheadPool> pool_ = std::make_shared<ReadAheadPool>();
    std::map<Path, std::shared_ptr<SeenFileIDs>> seenByRoot_;
    /// Those removed or read whole, below which no change needs another look.
    std::unordered_set<Path> settledTrees_;
};

} // namespace

std::optional<StorageIndex> StorageIndexUpdater::update(StorageIndex index, const FileChanges& changes,
                                                        Date now, const std::stop_token& stop) {
    const ChangedFolders changed = changesInsideRoots(index, changes);
    if (changed.size() > maxChangedFolders)
        return std::nullopt;
    const ChangedFolders affected = withDependents(index, changed, changes.withHardLinks);
    index.updatedAt = now;
    Update update(std::move(index), stop);
    for (const auto& [folder, isRecursive] : affected)
        update.apply(folder, isRecursive);
    return std::move(update).finish();
}

} // namespace pebblenix
