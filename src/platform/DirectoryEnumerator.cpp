#include "platform/DirectoryEnumerator.h"

#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/ReadAheadPool.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>

namespace pebblenix {
namespace {

/// How far reading may run ahead of delivery, in entries, and how many of them a folder itself counts for.
constexpr std::size_t readAheadEntries = 16384;
constexpr std::size_t entriesPerFolder = 64;

FileStatus statusOf(const Descriptor& folder, const Path& path) {
    const auto status = tryFileStatusAt(folder.get(), "");
    if (!status)
        throw FileError(errno, path);
    return *status;
}

std::vector<DirectoryEntry> readEntries(const Descriptor& folder, const Path& path,
                                        const std::stop_token& stop) {
    std::vector<std::string> names = listDirectory(folder, path);
    std::vector<DirectoryEntry> entries;
    entries.reserve(names.size());
    for (std::string& name : names) {
        if (stop.stop_requested())
            break;
        const auto status = tryFileStatusAt(folder.get(), name.c_str());
        entries.push_back({.name = std::move(name), .status = status});
    }
    return entries;
}

DirectoryListing readOpenFolder(const Descriptor& folder, const Path& path, const std::stop_token& stop) {
    return {.path = path, .status = statusOf(folder, path), .entries = readEntries(folder, path, stop)};
}

/// The state of a queued folder is kept beside it rather than in it, so that looking along the queue under
/// the pool's lock reads one array instead of a folder in every cache line.
struct QueuedFolder {
    enum class State { waiting, reading, read };

    std::unique_ptr<DirectoryListing> listing;
    State state = State::waiting;
    /// Once read.
    std::size_t entryCount = 0;
};

using FolderQueue = std::vector<QueuedFolder>;

} // namespace

class DirectoryEnumerator::Walk final : public ReadAheadPool::Client {
public:
    Walk(const Path& root, EnumerationOptions options)
        : rootPath_(root), root_(openDirectory(root, FollowLink::yes)), options_(std::move(options)),
          pool_(options_.pool ? options_.pool : std::make_shared<ReadAheadPool>()) {
        auto listing = std::make_unique<DirectoryListing>(readOpenFolder(root_, root, options_.stop));
        queue_ = foldersToEnter(*listing);
        queue_.push_back({.listing = std::move(listing), .state = QueuedFolder::State::read});
        const auto lock = pool_->lock();
        pool_->add(*this);
    }

    ~Walk() {
        auto lock = pool_->lock();
        pool_->remove(*this);
        folderRead_.wait(lock, [this] { return readsInProgress_ == 0; });
    }

    std::optional<DirectoryListing> next() {
        auto lock = pool_->lock();
        while (!queue_.empty() && !options_.stop.stop_requested()) {
            if (queue_.back().state == QueuedFolder::State::read)
                return deliver(lock);
            if (!readAhead(lock) && readsInProgress_ > 0)
                folderRead_.wait(lock);
        }
        return std::nullopt;
    }

    bool readAhead(ReadAheadPool::Lock& lock) override {
        QueuedFolder* folder = firstWaiting();
        if (!folder || options_.stop.stop_requested())
            return false;
        folder->state = QueuedFolder::State::reading;
        ++readsInProgress_;
        if (firstWaiting())
            pool_->wakeOne();

        // The queue may move while the lock is released, but the listing stays where it is.
        DirectoryListing& listing = *folder->listing;
        lock.unlock();
        read(listing);
        FolderQueue subfolders = foldersToEnter(listing);
        lock.lock();

        const auto place = std::find_if(queue_.rbegin(), queue_.rend(),
                                        [&](const auto& queued) { return queued.listing.get() == &listing; });
        place->state = QueuedFolder::State::read;
        place->entryCount = listing.entries.size();
        const bool isDue = place == queue_.rbegin();
        queue_.insert(std::prev(place.base()), std::make_move_iterator(subfolders.begin()),
                      std::make_move_iterator(subfolders.end()));
        if (--readsInProgress_ == 0 || isDue)
            folderRead_.notify_one();
        return true;
    }

private:
    DirectoryListing deliver(ReadAheadPool::Lock& lock) {
        const std::unique_ptr<DirectoryListing> listing = std::move(queue_.back().listing);
        queue_.pop_back();
        // Waking a thread costs more than reading a folder, so the readers are woken only once the walk
        // has used up half of what they read ahead; then each has a share to read.
        if (firstWaiting(readAheadEntries / 2))
            pool_->wakeOne();
        lock.unlock();
        return std::move(*listing);
    }

    /// The waiting folder due first, if it is due within `window` entries.
    QueuedFolder* firstWaiting(std::size_t window = readAheadEntries) {
        std::size_t ahead = 0;
        for (auto place = queue_.rbegin(); place != queue_.rend() && ahead < window; ++place) {
            if (place->state == QueuedFolder::State::waiting)
                return &*place;
            ahead += entriesPerFolder + place->entryCount;
        }
        return nullptr;
    }

    void read(DirectoryListing& listing) const {
        try {
            listing.entries = readEntries(open(listing), listing.path, options_.stop);
        } catch (const FileError& error) {
            listing.error = error.code();
        }
    }

    /// Opens from the root, so that a deep tree holds no descriptor for each level. Should a folder on the
    /// way have become a link, what opens is not the folder that was listed, and is refused.
    Descriptor open(const DirectoryListing& listing) const {
        const Path& path = listing.path;
        if (path.string().size() >= PATH_MAX)
            throw FileError(ENAMETOOLONG, path);
        FileHook::announce(FileOperation::open, path);
        Descriptor folder(::openat(root_.get(), path.relativeTo(rootPath_).data(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder)
            throw FileError(errno, path);
        if (statusOf(folder, path).id != listing.status.id)
            throw FileError(ENOENT, path);
        return folder;
    }

    FolderQueue foldersToEnter(const DirectoryListing& parent) const {
        FolderQueue folders;
        for (auto entry = parent.entries.rbegin(); entry != parent.entries.rend(); ++entry) {
            if (parent.isSubfolder(*entry) && (!options_.shouldEnter || options_.shouldEnter(parent, *entry)))
                folders.push_back({.listing = std::make_unique<DirectoryListing>(DirectoryListing{
                                       .path = parent.path / entry->name, .status = *entry->status})});
        }
        return folders;
    }

    const Path rootPath_;
    const Descriptor root_;
    const EnumerationOptions options_;
    const std::shared_ptr<ReadAheadPool> pool_;
    /// All known folders that are not yet delivered; the last is due next.
    FolderQueue queue_;
    std::size_t readsInProgress_ = 0;
    std::condition_variable_any folderRead_;
};

DirectoryEnumerator::DirectoryEnumerator(const Path& root, EnumerationOptions options)
    : walk_(std::make_unique<Walk>(root, std::move(options))) {}

DirectoryEnumerator::~DirectoryEnumerator() = default;

std::optional<DirectoryListing> DirectoryEnumerator::next() {
    return walk_->next();
}

DirectoryListing readDirectory(const Path& folder) {
    return readOpenFolder(openDirectory(folder, FollowLink::yes), folder, {});
}

} // namespace pebblenix
