#include "scanner/StorageIndexUpdater.h"

#include "platform/Cancelled.h"
#include "platform/FileSystem.h"
#include "platform/ReadAheadPool.h"
#include "platform/Text.h"
#include "scanner/StorageIndexBuilder.h"

#include <cerrno>
#include <map>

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
        const FolderEntry* parent = index.entryAt(path.parent());
        if (parent && parent->skipped > 0 && !index.entryAt(path))
            all.try_emplace(path.parent(), false);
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

/// The texts of folders, looked up by the end of each, so that the folders above a deep one cost little.
using FolderTexts = std::unordered_set<std::string, PathEndHash, std::equal_to<>>;

/// Whether `path` is one of `trees` or lies below one.
bool isCovered(std::string_view path, const FolderTexts& trees) {
    while (!trees.contains(path)) {
        const std::size_t slash = path.rfind('/');
        if (path == "/" || slash == std::string_view::npos)
            return false;
        path = slash == 0 ? "/" : path.substr(0, slash);
    }
    return true;
}

/// Whether `code` says that a folder is not where a scan would find it: it is gone, or a link, a file or
/// another mount lies on the way.
bool isUnreachable(int code) {
    return code == ENOENT || code == ENOTDIR || code == ELOOP || code == EXDEV;
}

/// A folder as a scan would reach it, or the `errno` value for which it cannot.
struct ReachedFolder {
    std::shared_ptr<const OpenFolder> folder;
    int error = 0;
};

class Update {
public:
    Update(StorageIndex index, std::stop_token stop) : builder_(std::move(index)), stop_(std::move(stop)) {}

    void apply(const Path& folder, bool isRecursive) {
        throwIfStopped(stop_);
        if (isCovered(folder.string(), settledTrees_))
            return;
        const ReachedFolder reached = reach(folder);
        if (isUnreachable(reached.error))
            removeTree(folder);
        else if (isRecursive || !isKnown(folder))
            rescanTree(folder, reached.folder);
        else
            rescanFolder(folder, reached.folder);
    }

    StorageIndex finish() && { return std::move(builder_).finish(); }

private:
    bool isKnown(const Path& folder) const { return builder_.index().entryAt(folder) != nullptr; }

    /// As in a scan, a file counts once in each root.
    const std::shared_ptr<SeenFileIDs>& seenFor(const Path& folder) {
        std::shared_ptr<SeenFileIDs>& seen = seenByRoot_[*builder_.index().rootContaining(folder)];
        if (!seen)
            seen = std::make_shared<SeenFileIDs>();
        return seen;
    }

    void removeTree(const Path& folder) {
        builder_.removeTree(folder);
        settledTrees_.insert(folder.string());
    }

    /// Opens the folder from its root one name at a time, as a scan would reach it: through folders of the
    /// root's mount alone, no link and no cloud storage.
    ReachedFolder reach(const Path& folder) {
        const Path& root = *builder_.index().rootContaining(folder);
        std::string_view parentName = root.name();
        for (const std::string_view name : split(folder.relativeTo(root), '/')) {
            if (FileScanner::isCloudStorage(parentName, name))
                return {.error = ENOENT};
            parentName = name;
        }
        try {
            std::shared_ptr<const OpenFolder>& top = openRoots_[root];
            if (!top)
                top = OpenFolder::open(root);
            return {.folder = folder == root ? top : top->openBelow(folder.relativeTo(root))};
        } catch (const FileError& error) {
            return {.error = error.code()};
        }
    }

    /// Without `opened`, the folder could not be opened, and counts as skipped.
    void rescanTree(const Path& folder, std::shared_ptr<const OpenFolder> opened) {
        removeTree(folder);
        builder_.ensureFolder(folder);
        if (!opened) {
            ++builder_.ensureFolder(folder).skipped;
            return;
        }
        try {
            FileScanner::enumerateFolders(
                std::move(opened), {.seen = seenFor(folder), .pool = pool_},
                [this](ScannedFolder&& scanned) { builder_.add(scanned); }, stop_);
        } catch (const ScanError&) {
            ++builder_.ensureFolder(folder).skipped;
        }
        throwIfStopped(stop_);
    }

    void rescanFolder(const Path& folder, const std::shared_ptr<const OpenFolder>& opened) {
        const std::vector<DirectoryEntry> present = rebuildEntry(folder, opened);
        std::unordered_set<std::string_view> names;
        for (const DirectoryEntry& subfolder : present)
            names.insert(subfolder.name);
        for (const Path& known : builder_.subfolders(folder)) {
            if (!names.contains(known.name()))
                removeTree(known);
        }
        for (const DirectoryEntry& subfolder : present) {
            const Path path = folder / subfolder.name;
            if (isKnown(path))
                continue;
            try {
                rescanTree(path, opened->openSubfolder(subfolder));
            } catch (const FileError& error) {
                // One that became a link or another folder since the listing is not there to be read.
                if (!isUnreachable(error.code()))
                    rescanTree(path, nullptr);
            }
        }
    }

    /// Gives the sub-folders that a scan would enter.
    std::vector<DirectoryEntry> rebuildEntry(const Path& folder,
                                             const std::shared_ptr<const OpenFolder>& opened) {
        builder_.ensureFolder(folder) = {};
        std::vector<DirectoryEntry> subfolders;
        if (!opened) {
            ++builder_.ensureFolder(folder).skipped;
            return subfolders;
        }
        try {
            DirectoryListing listing = opened->read(stop_);
            SeenFileIDs& seen = *seenFor(folder);
            for (DirectoryEntry& entry : listing.entries) {
                if (const auto event = FileScanner::eventFor(folder, entry, seen))
                    builder_.add(*event);
                else if (listing.isSubfolder(entry))
                    subfolders.push_back(std::move(entry));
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
    std::map<Path, std::shared_ptr<const OpenFolder>> openRoots_;
    /// Those removed or read whole, below which no change needs another look.
    FolderTexts settledTrees_;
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
