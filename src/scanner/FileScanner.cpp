#include "scanner/FileScanner.h"

#include "platform/FileError.h"

namespace pebblenix {
namespace {

DirectoryEnumerator enumeratorFor(std::shared_ptr<const OpenFolder> root, const FileScanner::Options& options,
                                  const std::stop_token& stop) {
    const auto shouldEnter = [shallow = options.shallow, wanted = options.shouldEnter](
                                 const DirectoryListing& parent, const DirectoryEntry& folder) {
        return !shallow && !FileScanner::isCloudStorage(parent.name(), folder.name) &&
               (!wanted || wanted(parent, folder));
    };
    const Path path = root->path();
    try {
        return DirectoryEnumerator(std::move(root),
                                   {.shouldEnter = shouldEnter, .stop = stop, .pool = options.pool});
    } catch (const FileError&) {
        throw ScanError(path);
    }
}

/// Why an entry of the folder `parentName` is left unread, if it is.
std::optional<std::string_view> reasonToSkip(std::string_view parentName, const DirectoryEntry& entry) {
    if (FileScanner::isCloudStorage(parentName, entry.name))
        return "cloud storage is not read";
    if (!entry.status)
        return "metadata unreadable";
    return std::nullopt;
}

/// The entry, a regular file, as it is counted.
FolderFile fileOf(const DirectoryEntry& entry, std::string name, SeenFileIDs& seen) {
    const FileStatus& status = *entry.status;
    return {.name = std::move(name),
            .logicalSize = status.size,
            .allocatedSize = status.allocatedSize,
            .modifiedAt = status.modifiedAt,
            .isHardLinkDuplicate = status.linkCount > 1 && !seen.insert(status.id)};
}

} // namespace

bool SeenFileIDs::insert(const FileID& id) {
    const std::lock_guard lock(mutex_);
    return ids_.insert(id).second;
}

void FileScanner::scan(const Path& root, const EventHandler& onEvent, const std::stop_token& stop) {
    enumerate(root, {}, onEvent, stop);
}

void FileScanner::enumerate(const Path& root, const Options& options, const EventHandler& onEvent,
                            const std::stop_token& stop) {
    std::shared_ptr<const OpenFolder> folder;
    try {
        folder = OpenFolder::open(root);
    } catch (const FileError&) {
        throw ScanError(root);
    }
    enumerate(std::move(folder), options, onEvent, stop);
}

void FileScanner::enumerate(std::shared_ptr<const OpenFolder> root, const Options& options,
                            const EventHandler& onEvent, const std::stop_token& stop) {
    const auto seen = options.seen ? options.seen : std::make_shared<SeenFileIDs>();
    DirectoryEnumerator enumerator = enumeratorFor(std::move(root), options, stop);
    while (const auto folder = enumerator.next()) {
        const Path path = folder->path();
        if (folder->error != 0)
            onEvent(SkippedItem{.path = path, .reason = describeError(folder->error)});
        for (const DirectoryEntry& entry : folder->entries) {
            if (stop.stop_requested())
                return;
            if (auto event = eventFor(path, entry, *seen))
                onEvent(std::move(*event));
        }
    }
}

void FileScanner::enumerateFolders(std::shared_ptr<const OpenFolder> root, const Options& options,
                                   const std::function<void(ScannedFolder&&)>& onFolder,
                                   const std::stop_token& stop) {
    const auto seen = options.seen ? options.seen : std::make_shared<SeenFileIDs>();
    DirectoryEnumerator enumerator = enumeratorFor(std::move(root), options, stop);
    while (auto folder = enumerator.next()) {
        ScannedFolder scanned = scannedFolder(std::move(*folder), *seen, stop);
        if (stop.stop_requested())
            return;
        if (!scanned.files.empty() || !scanned.skipped.empty())
            onFolder(std::move(scanned));
    }
}

bool FileScanner::isCloudStorage(const Path& parent, std::string_view name) {
    return isCloudStorage(parent.name(), name);
}

bool FileScanner::isCloudStorage(std::string_view parentName, std::string_view name) {
    return (name == "Mobile Documents" || name == "CloudStorage") && parentName == "Library";
}

std::optional<ScanEvent> FileScanner::eventFor(const Path& parent, const DirectoryEntry& entry,
                                               SeenFileIDs& seen) {
    if (const auto reason = reasonToSkip(parent.name(), entry))
        return SkippedItem{.path = parent / entry.name, .reason = std::string(*reason)};
    if (!entry.status->isRegular())
        return std::nullopt;
    const FolderFile file = fileOf(entry, std::string(), seen);
    return ScannedFile{.url = parent / entry.name,
                       .logicalSize = file.logicalSize,
                       .allocatedSize = file.allocatedSize,
                       .modifiedAt = file.modifiedAt,
                       .isHardLinkDuplicate = file.isHardLinkDuplicate};
}

ScannedFolder FileScanner::scannedFolder(DirectoryListing&& listing, SeenFileIDs& seen,
                                         const std::stop_token& stop) {
    ScannedFolder folder{.place = std::move(listing.place)};
    if (listing.error != 0)
        folder.skipped.push_back({.path = folder.path(), .reason = describeError(listing.error)});
    for (DirectoryEntry& entry : listing.entries) {
        if (stop.stop_requested())
            break;
        if (const auto reason = reasonToSkip(folder.place->name(), entry))
            folder.skipped.push_back({.path = folder.path() / entry.name, .reason = std::string(*reason)});
        else if (entry.status->isRegular())
            folder.files.push_back(fileOf(entry, std::move(entry.name), seen));
    }
    return folder;
}

} // namespace pebblenix
