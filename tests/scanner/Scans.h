#pragma once

#include "scanner/FileScanner.h"
#include "scanner/StorageScanner.h"
#include "support/TemporaryHome.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

namespace pebblenix {

inline void PrintTo(const DirectoryNode& node, std::ostream* out) {
    *out << fmt::format("{} {}/{} ", node.name, node.totalBytes, node.fileCount)
         << testing::PrintToString(node.children);
}

inline void PrintTo(const ScannedFile& file, std::ostream* out) {
    *out << file.url.string() << ' ' << file.allocatedSize;
}

} // namespace pebblenix

namespace pebblenix::test {

template <class Event>
std::vector<Event> eventsBelow(const Path& root) {
    std::vector<Event> found;
    FileScanner::scan(root, [&](ScanEvent&& event) {
        if (const auto* wanted = std::get_if<Event>(&event))
            found.push_back(*wanted);
    });
    return found;
}

inline std::vector<ScannedFile> scannedFiles(const Path& root) {
    return eventsBelow<ScannedFile>(root);
}

inline std::vector<Path> urlsOf(const std::vector<ScannedFile>& files) {
    std::vector<Path> urls;
    for (const ScannedFile& file : files)
        urls.push_back(file.url);
    return urls;
}

inline StorageIndex indexOf(const Path& root) {
    return StorageScanner().scanIndex({root}, root / "Downloads", {}, {});
}

/// The folders with entries by their paths, for comparing with a list.
inline std::map<Path, FolderEntry> foldersOf(const StorageIndex& index) {
    std::map<Path, FolderEntry> folders;
    index.folders.forEachEntry([&](IndexedFolders::Node node, const FolderEntry& entry) {
        folders.emplace(index.folders.path(node), entry);
    });
    return folders;
}

/// Throws `std::out_of_range` when the folder has no entry.
inline const FolderEntry& entryOf(const StorageIndex& index, const Path& folder) {
    const FolderEntry* entry = index.entryAt(folder);
    if (!entry)
        throw std::out_of_range(folder.string());
    return *entry;
}

inline void setPermissions(const Path& path, mode_t permissions) {
    ASSERT_EQ(::chmod(path.c_str(), permissions), 0);
}

} // namespace pebblenix::test
