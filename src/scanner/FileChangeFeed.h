#pragma once

#include "platform/Path.h"

#include <cstdint>
#include <optional>
#include <set>
#include <stop_token>

namespace pebblenix {

/// A point in the change history of one volume.
struct FileChangePosition {
    std::uint64_t eventID = 0;
    std::optional<std::string> volumeUUID;

    bool operator==(const FileChangePosition&) const = default;
};

struct FileChanges {
    /// Folders whose own entries changed.
    std::set<Path> folders;
    /// Folders below which anything may have changed.
    std::set<Path> recursive;
    /// Unchanged folders that hold a file with further names.
    std::set<Path> withHardLinks;

    bool isEmpty() const { return folders.empty() && recursive.empty(); }
    bool operator==(const FileChanges&) const = default;
};

/// Callable from any thread. Nothing here throws.
class FileChangeFeed {
public:
    virtual ~FileChangeFeed() = default;

    /// Take it before the scan or replay that it is to stamp, so that no change made meanwhile is missed.
    virtual std::optional<FileChangePosition> currentPosition(const std::vector<Path>& roots) const = 0;
    /// Nothing when there is no trustworthy answer, as after a stop.
    virtual std::optional<FileChanges> changes(const FileChangePosition& since,
                                               const std::vector<Path>& roots,
                                               const std::stop_token& stop) const = 0;
};

} // namespace pebblenix
