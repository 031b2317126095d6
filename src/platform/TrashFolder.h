#pragma once

#include "platform/Date.h"
#include "platform/HeldItem.h"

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
/// Every failure is a `FileError`. A folder whose root, `files` or `info` is a link or another user's is
/// never used: nothing is put into, listed in, restored from or deleted from it (ENOTSUP).
class TrashFolder {
public:
    /// With `top`, records name their originals relative to that folder, as on a removable disk.
    explicit TrashFolder(Path root, std::optional<Path> top = std::nullopt)
        : root_(std::move(root)), top_(std::move(top)) {}

    Path files() const { return root_ / "files"; }

    /// Whether it exists and may be used.
    bool isUsable() const;
    /// Makes the layout where it is missing, and throws unless it may be used.
    void make() const;

    /// Moves `item` in and returns its new path. Makes the layout when it is missing; never copies.
    Path put(const HeldItem& item) const;
    /// `put` of an item held through its own folder.
    Path put(const Path& item) const { return put(HeldItem::inOwnFolder(item)); }
    /// The names in `files/`; none while the folder does not exist.
    std::vector<std::string> entries() const;
    /// Nothing when the entry `name` has no readable record.
    std::optional<TrashInfo> info(std::string_view name) const;
    /// Moves the entry to `destination`, never overwriting, and drops its record.
    void restore(std::string_view name, const HeldItem& destination) const;
    /// Deletes the entry for good, then its record. With `expected`, only while the entry is that file.
    void remove(std::string_view name, const std::optional<FileID>& expected = std::nullopt) const;
    /// Deletes every entry and record that can be, keeping the folders; throws when an entry remains.
    void removeAll() const;

private:
    struct Layout {
        std::shared_ptr<const Descriptor> files;
        Descriptor info;
    };
    /// Opens its folders without following a link. One that is missing is made when `make` says so, and
    /// otherwise has no descriptor; a missing root then throws ENOENT.
    Layout layout(bool make) const;
    Path recordPath(std::string_view name) const;
    void dropRecord(const Layout& layout, std::string_view name) const;

    Path root_;
    std::optional<Path> top_;
};

} // namespace pebblenix
