#pragma once

#include "scanner/FileScanner.h"
#include "scanner/StorageClassifier.h"
#include "scanner/StorageIndex.h"

#include <unordered_map>

namespace pebblenix {

/// Records scan events in an index, in which every folder has its ancestors at all times. For use by one
/// thread.
class StorageIndexBuilder {
public:
    /// Goes on from `index`: one without folders for a scan, a stored one for an update.
    explicit StorageIndexBuilder(StorageIndex index);
    StorageIndexBuilder(const StorageIndexBuilder&) = delete;
    StorageIndexBuilder& operator=(const StorageIndexBuilder&) = delete;

    const StorageIndex& index() const { return index_; }

    /// The entry of `folder`, empty when it is new.
    FolderEntry& ensureFolder(const Path& folder);
    /// Counts a file or a skipped item in its parent folder.
    void add(const ScanEvent& event);
    /// Counts what a scan met in one folder.
    void add(const ScannedFolder& folder);
    void noteUnreadableRoot() { ++index_.unreadableRoots; }

    /// The folders directly in `folder` that have an entry.
    std::vector<Path> subfolders(const Path& folder) const;
    /// Drops the entries of `folder` and of all below it.
    void removeTree(const Path& folder);

    StorageIndex finish() && { return std::move(index_); }

private:
    using Folders = decltype(StorageIndex::folders);

    /// The entry of `folder`, made with those of its ancestors up to its root where they lack one.
    Folders::iterator placeOf(const Path& folder);
    FolderEntry& parentEntry(const Path& item);

    StorageIndex index_;
    StorageClassifier classifier_;
    /// The entries by their paths, so that finding one reads its path about once instead of at each step
    /// down the ordered folders, where deep folders share long beginnings.
    std::unordered_map<std::string_view, Folders::iterator, PathEndHash> places_;
    /// Events come folder by folder, so the last entry used serves most of them.
    std::pair<const Path, FolderEntry>* lastUsed_ = nullptr;
};

} // namespace pebblenix
