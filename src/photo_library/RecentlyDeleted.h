#pragma once

#include "platform/TrashFolder.h"

namespace pebblenix {

/// The folder at the library's top from which deleted photos can be taken back, in the Trash's layout and
/// under its rules: one that is a link, or whose `files` or `info` is, is neither filled nor purged.
/// Usable from any thread.
class RecentlyDeleted {
public:
    static constexpr std::chrono::days keptFor{30};

    explicit RecentlyDeleted(const Path& library);

    /// Moves all of `files` in, in their order, or else puts back what it moved and throws `FileError`.
    /// Should even the first file not go back, the photo has left the library, and this returns.
    void putAll(const std::vector<HeldItem>& files) const;
    /// Deletes for good the files that were put here `keptFor` before `now` or earlier, and nothing else.
    /// What cannot be deleted stays for the next time.
    void purge(Date now) const;

private:
    bool takeBack(const Path& entry, const HeldItem& original) const;
    /// The file that the entry `name` is, when it is due to be deleted.
    std::optional<FileID> expiredEntry(const std::string& name, Date now) const;

    TrashFolder folder_;
};

} // namespace pebblenix
