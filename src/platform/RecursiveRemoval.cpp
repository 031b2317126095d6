#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/HeldItem.h"

#include <fcntl.h>

namespace pebblenix {
namespace {

/// Walks with one open folder at a time, so that no depth exhausts the stack or the descriptors. It
/// starts from the held item's folder and never opens anything by path.
class RecursiveRemoval {
public:
    RecursiveRemoval(const HeldItem& item, const std::optional<FileID>& expected)
        : path_(item.path().parent()), start_(item.sharedFolder()), expected_(expected) {
        folder_ = Descriptor(::fcntl(item.folder(), F_DUPFD_CLOEXEC, 0));
        const FileStatus status = statusOf(folder_, "");
        mountID_ = status.mountID;
        levels_.push_back({status.id, {}, {std::string(item.name())}});
    }

    void run() {
        while (levels_.size() > 1 || !levels_.back().pending.empty()) {
            std::vector<std::string>& pending = levels_.back().pending;
            if (pending.empty()) {
                const std::string emptied(path_.name());
                climb();
                attempt([&] { unlink(emptied, AT_REMOVEDIR); });
            } else {
                const std::string name = std::move(pending.back());
                pending.pop_back();
                attempt([&] { removeOrEnter(name); });
            }
        }
        if (firstFailure_)
            throw *firstFailure_;
    }

private:
    struct Level {
        FileID id;
        /// By which the level above holds this one.
        std::string name;
        std::vector<std::string> pending;
    };

    template <class Step>
    void attempt(Step step) {
        try {
            step();
        } catch (const FileError& error) {
            const bool vanishedInside = error.code() == ENOENT && levels_.size() > 1;
            if (!firstFailure_ && !vanishedInside)
                firstFailure_ = error;
        }
    }

    void removeOrEnter(const std::string& name) {
        const bool isTop = levels_.size() == 1;
        const FileStatus entry = statusOf(folder_, name);
        if (isTop && expected_ && entry.id != *expected_)
            throw FileError(ESTALE, path_ / name);
        if (!entry.isDirectory())
            return unlink(name, 0);

        Descriptor child(
            ::openat(folder_.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // A folder that cannot be read may still be empty.
        if (!child)
            return errno == EACCES ? unlinkUnreadable(name) : throw FileError(errno, path_);
        const FileStatus status = statusOf(child, "");
        if (isTop && expected_ && status.id != *expected_)
            throw FileError(ESTALE, path_ / name);
        if (status.mountID != mountID_)
            throw FileError(EXDEV, path_ / name);
        levels_.push_back({status.id, name, listDirectory(child, path_)});
        folder_ = std::move(child);
        path_ = path_ / name;
    }

    /// Throws when the folder was moved meanwhile: what is pending above names nothing there.
    void climb() {
        levels_.pop_back();
        Descriptor parent(::openat(folder_.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent && errno == EACCES)
            parent = descendFromStart();
        if (statusOf(parent, "").id != levels_.back().id)
            throw FileError(ESTALE, path_);
        folder_ = std::move(parent);
        path_ = path_.parent();
    }

    /// The folder of the current level, reached again from the held item's folder, name by name.
    Descriptor descendFromStart() const {
        Descriptor folder(::fcntl(start_->get(), F_DUPFD_CLOEXEC, 0));
        for (std::size_t level = 1; folder && level < levels_.size(); ++level)
            folder = Descriptor(::openat(folder.get(), levels_[level].name.c_str(),
                                         O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        return folder;
    }

    void unlink(const std::string& name, int flags) const {
        const Path path = path_ / name;
        FileHook::announce(FileOperation::remove, path);
        if (::unlinkat(folder_.get(), name.c_str(), flags) != 0)
            throw FileError(errno, path);
    }

    void unlinkUnreadable(const std::string& name) const {
        try {
            unlink(name, AT_REMOVEDIR);
        } catch (const FileError& error) {
            throw FileError(EACCES, error.path());
        }
    }

    /// For a descriptor that failed to open, throws the error of that failure.
    FileStatus statusOf(const Descriptor& folder, const std::string& name) const {
        if (const auto status = folder ? tryFileStatusAt(folder.get(), name.c_str()) : std::nullopt)
            return *status;
        throw FileError(errno, path_);
    }

    Path path_;
    std::shared_ptr<const Descriptor> start_;
    std::optional<FileID> expected_;
    Descriptor folder_;
    std::uint64_t mountID_ = 0;
    std::vector<Level> levels_;
    std::optional<FileError> firstFailure_;
};

} // namespace

void HeldItem::remove(const std::optional<FileID>& expected) const {
    RecursiveRemoval(*this, expected).run();
}

void removeItem(const Path& path) {
    HeldItem::inOwnFolder(path).remove();
}

} // namespace pebblenix
