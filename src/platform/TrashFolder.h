#pragma once

#include "platform/Date.h"
#include "platform/Path.h"

#include <optional>

namespace pebblenix {

/// What a Trash recorded about one of its entries.
struct TrashInfo {
    Path original;
    Date deletedAt;
    /// Whether `deletedAt` is known more finely than the whole second that the record's text holds.
    bool isExact = false;
};

/// One folder in the freedesktop.org Trash layout: entries in `files/`, their records in `info/`.
/// Every failure is a `FileError`.
class TrashFolder {
public:
    /// With `top`, records name their originals relative to that folder, as on a removable disk.
    explicit TrashFolder(Path root, std::optional<Path> top = std::nullopt)
        : root_(std::move(root)), top_(std::move(top)) {}

    Path files() const { return root_ / "files"; }

    /// Moves `item` in and returns its new path. Makes the layout when it is missing; never copies.
    Path put(const Path& item) const;
    /// Nothing when the entry `name` has no readable record.
    std::optional<TrashInfo> info(std::string_view name) const;
    /// Moves the entry to `destination`, never overwriting, and drops its record.
    void restore(std::string_view name, const Path& destination) const;
    /// Deletes the entry for good, then its record.
    void remove(std::string_view name) const;
    /// Deletes every entry and record that can be, keeping the folders; throws when an entry remains.
    void removeAll() const;

private:
    Path recordPath(std::string_view name) const;
    void dropRecord(std::string_view name) const;

    Path root_;
    std::optional<Path> top_;
};

} // namespace pebblenix
