#pragma once

#include "platform/Descriptor.h"
#include "platform/FileError.h"
#include "platform/FileStatus.h"

#include <vector>

// Every function here reports failure by throwing `FileError`, unless it returns an optional.
namespace pebblenix {

/// The path with every link and relative step resolved; nothing when it leads nowhere.
std::optional<Path> resolvePath(const Path& path);
/// The resolved path, or `path` itself when it leads nowhere.
Path resolvedOrSame(const Path& path);

Descriptor openDirectory(const Path& path, FollowLink follow);
/// The names of all entries, hidden ones included, in no particular order.
std::vector<std::string> listDirectory(const Path& path);
std::vector<std::string> listDirectory(const Descriptor& folder, const Path& pathForErrors);
std::optional<std::vector<std::string>> tryListDirectory(const Path& path);

/// Makes the folder and those missing above it. An existing folder is fine.
void createDirectories(const Path& path, std::uint32_t permissions = 0777);
/// Makes the names in a folder survive a power cut.
void syncDirectory(const Path& path);

/// The content of a regular file of at most `limit` bytes.
std::string readFile(const Path& path, std::int64_t limit);
/// Writes aside, syncs and renames, so a reader sees the old content or the new. The folder must exist.
void writeFileAtomically(const Path& path, std::string_view content);

/// Renames within one volume and never overwrites. Each path is held through its own folder.
void moveItem(const Path& from, const Path& to);
/// Removes a file, a link, or a folder with all in it. Follows no link, enters no other mount and fails
/// for a missing item. What can be removed is, before the first failure is thrown. Held through its own
/// folder; see `HeldItem` for an item checked below a root.
void removeItem(const Path& path);

} // namespace pebblenix
