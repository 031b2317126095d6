#include "scanner/FileScanner.h"

#include "platform/FileError.h"

namespace pebblenix {
namespace {

DirectoryEnumerator enumeratorFor(std::shared_ptr<const OpenFolder> root, const FileScanner::Options& options,
                                  const std::stop_token& stop) {
    const auto shouldEnter = [shallow = options.shallow, wanted = options.shouldEnter](
                                 const DirectoryListing& parent, const DirectoryEntry& folder) {
        return !shallow && !FileScanner::isCloudStorage(parent.path, folder.name) &&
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

} // namespace

bool SeenFileIDs::insert(const FileID& id) {
    const std::lock_guard lock(mutex_);
    return ids_.insert(id).second;
}

std::string PathStorage::take() {
    if (kept_.empty())
        return {};
    std::string storage = std::move(kept_.back());
    kept_.pop_back();
    return storage;
}

void PathStorage::keep(std::vector<ScanEvent>& events) {
    for (ScanEvent& event : events) {
        if (auto* file = std::get_if<ScannedFile>(&event))
            kept_.push_back(std::move(file->url).takeBytes());
    }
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
        if (folder->error != 0)
            onEvent(SkippedItem{.path = folder->path, .reason = describeError(folder->error)});
        for (const DirectoryEntry& entry : folder->entries) {
            if (stop.stop_requested())
                return;
            if (auto event = eventFor(folder->path, entry, *seen, options.storage))
                onEvent(std::move(*event));
        }
    }
}

bool FileScanner::isCloudStorage(const Path& parent, std::string_view name) {
    return (name == "Mobile Documents" || name == "CloudStorage") && parent.name() == "Library";
}

std::optional<ScanEvent> FileScanner::eventFor(const Path& parent, const DirectoryEntry& entry,
                                               SeenFileIDs& seen, PathStorage* storage) {
    if (isCloudStorage(parent, entry.name))
        return SkippedItem{.path = parent / entry.name, .reason = "cloud storage is not read"};
    if (!entry.status)
        return SkippedItem{.path = parent / entry.name, .reason = "metadata unreadable"};
    const FileStatus& status = *entry.status;
    if (!status.isRegular())
        return std::nullopt;
    return ScannedFile{.url = parent.joined(entry.name, storage ? storage->take() : std::string()),
                       .logicalSize = status.size,
                       .allocatedSize = status.allocatedSize,
                       .modifiedAt = status.modifiedAt,
                       .isHardLinkDuplicate = status.linkCount > 1 && !seen.insert(status.id)};
}

} // namespace pebblenix
