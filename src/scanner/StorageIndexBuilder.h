#pragma once

#include "scanner/FileScanner.h"
#include "scanner/StorageClassifier.h"
#include "scanner/StorageIndex.h"

namespace pebblenix {

/// Records scan events in an index, in which every folder has its ancestors at all times. For use by one
/// thread.
class StorageIndexBuilder {
public:
    /// Goes on from `index`: one without folders for a scan, a stored one for an update.
    explicit StorageIndexBuilder(StorageIndex index)
        : index_(std::move(index)), classifier_(index_.downloadsRoot) {}
    StorageIndexBuilder(const StorageIndexBuilder&) = delete;
    StorageIndexBuilder& operator=(const StorageIndexBuilder&) = delete;

    const StorageIndex& index() const { return index_; }

    /// The entry of `folder`, empty when it is new.
    FolderEntry& ensureFolder(const Path& folder);
    /// Counts a file or a skipped item in its parent folder.
    void add(const ScanEvent& event);
    void noteUnreadableRoot() { ++index_.unreadableRoots; }

    /// The folders directly in `folder` that have an entry.
    std::vector<Path> subfolders(const Path& folder) const;
    /// Drops the entries of `folder` and of all below it.
    void removeTree(const Path& folder);

    StorageIndex finish() && { return std::move(index_); }

private:
    FolderEntry& parentEntry(const Path& item);

    StorageIndex index_;
    StorageClassifier classifier_;
    /// Events come folder by folder, so the last entry used serves most of them.
    std::pair<const Path, FolderEntry>* lastUsed_ = nullptr;
};

} // namespace pebblenix
