#include "photos_core/backup/BackupFolder.h"

#include "photos_core/backup/BackupNames.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>

namespace pebblenix {

BackupFolder::BackupFolder(Path root)
    : root_(std::move(root)), firstStatus_(tryFileStatus(root_, FollowLink::yes)) {}

bool BackupFolder::isPresent() const {
    const std::optional<FileStatus> status = tryFileStatus(root_, FollowLink::yes);
    return firstStatus_ && status && status->isDirectory() && status->id == firstStatus_->id &&
           status->mountID == firstStatus_->mountID;
}

std::optional<std::int64_t> BackupFolder::fileSize(std::string_view relativePath) const {
    const auto isRealFolder = [](const Path& folder) { return isDirectory(folder, FollowLink::no); };
    const auto folders = foldersAbove(relativePath);
    if (!folders || !std::ranges::all_of(*folders, isRealFolder))
        return std::nullopt;
    const std::optional<FileStatus> status = tryFileStatus(root_ / relativePath);
    return status && status->isRegular() ? std::optional(status->size) : std::nullopt;
}

void BackupFolder::makeFoldersFor(std::string_view relativePath) const {
    const auto folders = foldersAbove(relativePath);
    if (!folders)
        throw FileError(EINVAL, root_);
    if (!isPresent())
        throw FileError(ENOENT, root_);
    for (const Path& folder : *folders) {
        if (!itemExists(folder)) {
            createDirectories(folder);
            syncDirectory(folder.parent());
        }
        if (!isDirectory(folder, FollowLink::no))
            throw FileError(ENOTDIR, folder);
    }
}

std::optional<std::string> BackupFolder::occupant(const std::string& relativePath) {
    const Path path = root_ / relativePath;
    if (itemExists(path))
        return relativePath;

    const auto [folder, isNew] = entries_.try_emplace(path.parent());
    if (isNew) {
        for (const std::string& name : tryListDirectory(folder->first).value_or(std::vector<std::string>()))
            folder->second.emplace(BackupNames::caseless(name), name);
    }
    const auto entry = folder->second.find(BackupNames::caseless(path.name()));
    if (entry == folder->second.end())
        return std::nullopt;
    return relativePath.substr(0, relativePath.size() - path.name().size()) + entry->second;
}

std::optional<std::vector<Path>> BackupFolder::foldersAbove(std::string_view relativePath) const {
    if (!root_.isAbsolute())
        return std::nullopt;
    std::vector<Path> folders;
    for (std::size_t start = 0;;) {
        const std::size_t slash = relativePath.find('/', start);
        if (!isPlainName(relativePath.substr(start, slash - start)))
            return std::nullopt;
        if (slash == std::string_view::npos)
            return folders;
        folders.push_back(root_ / relativePath.substr(0, slash));
        start = slash + 1;
    }
}

} // namespace pebblenix
