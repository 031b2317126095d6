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

    StorageIndex finish() &&;

private:
    using Node = IndexedFolders::Node;

    /// Gives the node and those above it up to its root an entry where they lack one.
    Node withEntries(Node node);
    /// The node of a folder that a walk met, found from the nearest place above it that was met before.
    Node nodeOf(const FolderPlace& place);
    /// The category that its place gives the files directly in a folder, worked out from the folder above.
    std::optional<StorageCategory> placeCategoryOf(Node node);
    FolderEntry& parentEntry(const Path& item);

    StorageIndex index_;
    StorageClassifier classifier_;
    /// Each node's place category as `codeOf` gives it, or 0 while it is not known.
    std::vector<std::uint8_t> placeCategories_;
    /// Events come folder by folder, so the last folder used serves most of them.
    Path lastFolder_;
    Node lastNode_ = IndexedFolders::none;
};

} // namespace pebblenix
