#include "platform/DirectoryEnumerator.h"

#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/HeldItem.h"
#include "platform/ReadAheadPool.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>

namespace pebblenix {
namespace {

/// How far reading may run ahead of delivery, in entries, and how many of them a folder itself counts for.
constexpr std::size_t readAheadEntries = 16384;
constexpr std::size_t entriesPerFolder = 64;
/// How many folders of one walk keep their descriptor open for their sub-folders that wait to be read. In a
/// tree deeper than this with folders waiting on every level, the least recently used are opened again.
constexpr std::size_t keptDescriptors = 32;
/// How many of the folders that a read opens again on its way it keeps open, at most.
constexpr std::size_t keptOnTheWay = 4;

/// `pathOf` gives the path of the folder for an error or a hook; in a deep tree it costs to make, so it is
/// made only then.
template <class PathOf>
FileStatus statusOf(const Descriptor& folder, const PathOf& pathOf) {
    const auto status = tryFileStatusAt(folder.get(), "");
    if (!status)
        throw FileError(errno, pathOf());
    return *status;
}

template <class PathOf>
std::vector<DirectoryEntry> readEntries(const Descriptor& folder, const PathOf& pathOf,
                                        const std::stop_token& stop) {
    std::vector<std::string> names;
    try {
        names = listDirectory(folder, Path());
    } catch (const FileError& error) {
        throw FileError(error.code(), pathOf());
    }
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

struct OpenedFolder {
    Descriptor descriptor;
    FileStatus status;
};

/// How a folder is opened: to be listed, which needs read permission, or only to reach what lies in it, which
/// needs search permission alone.
enum class Access { list = O_RDONLY, pass = O_PATH };

/// The folder `name` of the open folder `parent`, which must be no link. Throws `FileError`.
template <class PathOf>
OpenedFolder openFolderAt(int parent, const char* name, const PathOf& pathOf, Access access = Access::list) {
    // With `O_PATH` a link would open as itself; `O_DIRECTORY` refuses it all the same.
    Descriptor folder(
        ::openat(parent, name, static_cast<int>(access) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder)
        throw FileError(errno, pathOf());
    const FileStatus status = statusOf(folder, pathOf);
    return {std::move(folder), status};
}

/// The folder `name` of `parent` that was listed with `listed`: the same folder, on the same mount.
template <class PathOf>
OpenedFolder openListedFolder(int parent, std::string_view name, const FileStatus& listed,
                              const PathOf& pathOf, Access access = Access::list) {
    if (FileHook::hears(FileOperation::open))
        FileHook::announce(FileOperation::open, pathOf());
    OpenedFolder folder = openFolderAt(parent, std::string(name).c_str(), pathOf, access);
    if (folder.status.id != listed.id || folder.status.mountID != listed.mountID)
        throw FileError(ENOENT, pathOf());
    return folder;
}

/// The path itself, for callers that have it anyway.
auto given(const Path& path) {
    return [&path] { return path; };
}

/// A folder of the walk whose sub-folders wait to be read; they are opened from its descriptor. Its own
/// parent is kept, so that the descriptor can be opened again after it was closed to keep few open.
struct WalkedFolder {
    std::shared_ptr<WalkedFolder> parent;
    std::shared_ptr<const FolderPlace> place;
    FileStatus status;
    /// These three are guarded by the pool's lock.
    std::shared_ptr<const Descriptor> descriptor;
    std::size_t waitingSubfolders = 0;
    std::uint64_t lastUse = 0;
};

/// The state of a queued folder is kept beside it rather than in it, so that looking along the queue under
/// the pool's lock reads one array instead of a folder in every cache line.
struct QueuedFolder {
    enum class State { waiting, reading, read };

    std::unique_ptr<DirectoryListing> listing;
    /// While it waits: the folder that listed it.
    std::shared_ptr<WalkedFolder> parent;
    State state = State::waiting;
    /// Once read.
    std::size_t entryCount = 0;
};

using FolderQueue = std::vector<QueuedFolder>;

/// How a waiting folder is reached: from an open descriptor, through the folders below it whose descriptors
/// were closed, in order.
struct Route {
    std::shared_ptr<const Descriptor> start;
    std::vector<WalkedFolder*> closed;
    /// For the last of `closed`, as far as they are to be kept.
    std::vector<std::shared_ptr<const Descriptor>> reopened;
};

} // namespace

std::shared_ptr<const FolderPlace> FolderPlace::of(Path path) {
    return std::make_shared<const FolderPlace>(Made{}, nullptr, std::move(path).takeBytes());
}

std::shared_ptr<const FolderPlace> FolderPlace::below(std::shared_ptr<const FolderPlace> parent,
                                                      std::string name) {
    return std::make_shared<const FolderPlace>(Made{}, std::move(parent), std::move(name));
}

FolderPlace::FolderPlace(Made, std::shared_ptr<const FolderPlace> parent, std::string text)
    : parent_(std::move(parent)), text_(std::move(text)) {}

std::string_view FolderPlace::name() const {
    if (parent_)
        return text_;
    // As `Path::name` gives it.
    const std::string_view path = text_;
    return path == "/" ? path : path.substr(path.rfind('/') + 1);
}

Path FolderPlace::path() const {
    std::vector<std::string_view> chain;
    for (const FolderPlace* place = this; place; place = place->parent_.get())
        chain.push_back(place->text_);
    return pathOfChain(chain);
}

std::shared_ptr<const OpenFolder> OpenFolder::open(const Path& path, FollowLink follow) {
    Descriptor folder = openDirectory(path, follow);
    const FileStatus status = statusOf(folder, given(path));
    return std::make_shared<const OpenFolder>(Opened{}, path, std::move(folder), status);
}

std::shared_ptr<const OpenFolder> OpenFolder::openIn(const Path& root, const Path& path) {
    if (!path.liesIn(root))
        throw FileError(EXDEV, path);
    const auto resolvedRoot = resolvePath(root);
    if (!resolvedRoot)
        throw FileError(errno, root);
    FileHook::announce(FileOperation::open, path);
    // `relativeTo` gives "" for the root itself, which appending leaves out.
    Descriptor folder = openFolderWithoutLinks(*resolvedRoot / path.relativeTo(root));
    const FileStatus status = statusOf(folder, given(path));
    return std::make_shared<const OpenFolder>(Opened{}, path, std::move(folder), status);
}

OpenFolder::OpenFolder(Opened, Path path, Descriptor descriptor, const FileStatus& status)
    : path_(std::move(path)), descriptor_(std::move(descriptor)), status_(status) {}

std::shared_ptr<const OpenFolder> OpenFolder::openSubfolder(const DirectoryEntry& entry) const {
    Path path = path_ / entry.name;
    if (!entry.status || !entry.status->isDirectory())
        throw FileError(ENOTDIR, path);
    OpenedFolder folder = openListedFolder(descriptor_.get(), entry.name, *entry.status, given(path));
    return std::make_shared<const OpenFolder>(Opened{}, std::move(path), std::move(folder.descriptor),
                                              folder.status);
}

std::shared_ptr<const OpenFolder> OpenFolder::openBelow(std::string_view relative) const {
    Path path = path_ / relative;
    FileHook::announce(FileOperation::open, path);
    OpenedFolder folder = openFolderAt(descriptor_.get(), ".", given(path_), Access::pass);
    const Path names(std::string{relative});
    for (const std::string_view name : names.components()) {
        if (!isPlainName(name))
            throw FileError(EINVAL, path);
        folder = openFolderAt(folder.descriptor.get(), std::string(name).c_str(), given(path), Access::pass);
        if (folder.status.mountID != status_.mountID)
            throw FileError(EXDEV, path);
    }
    return std::make_shared<const OpenFolder>(Opened{}, std::move(path), std::move(folder.descriptor),
                                              folder.status);
}

DirectoryListing OpenFolder::read(const std::stop_token& stop) const {
    // A listing reads on from where the last one ended, so each reads through a descriptor of its own.
    const Descriptor folder(::openat(descriptor_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        throw FileError(errno, path_);
    return {.place = FolderPlace::of(path_),
            .status = status_,
            .entries = readEntries(folder, given(path_), stop)};
}

class DirectoryEnumerator::Walk final : public ReadAheadPool::Client {
public:
    Walk(const std::shared_ptr<const OpenFolder>& root, EnumerationOptions options)
        : options_(std::move(options)),
          pool_(options_.pool ? options_.pool : std::make_shared<ReadAheadPool>()) {
        auto listing = std::make_unique<DirectoryListing>(root->read(options_.stop));
        auto top = std::make_shared<WalkedFolder>(
            WalkedFolder{.place = listing->place,
                         .status = root->status(),
                         .descriptor = std::shared_ptr<const Descriptor>(root, &root->descriptor())});
        queue_ = foldersToEnter(*listing, top);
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
        const std::shared_ptr<WalkedFolder> parent = std::move(folder->parent);
        Route route = routeTo(*parent);
        lock.unlock();
        std::shared_ptr<WalkedFolder> walked = read(listing, parent, route);
        FolderQueue subfolders = walked ? foldersToEnter(listing, walked) : FolderQueue();
        lock.lock();

        keepReopened(route);
        release(*parent);
        if (!subfolders.empty())
            keep(*walked, walked->descriptor);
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

    /// Reads a folder from its parent's descriptor. Gives the folder, open, when it was read.
    std::shared_ptr<WalkedFolder> read(DirectoryListing& listing, const std::shared_ptr<WalkedFolder>& parent,
                                       Route& route) const {
        try {
            std::shared_ptr<const Descriptor> at = reopen(route);
            const auto pathOf = [&listing] { return listing.path(); };
            OpenedFolder folder = openListedFolder(at->get(), listing.name(), listing.status, pathOf);
            at.reset();
            listing.entries = readEntries(folder.descriptor, pathOf, options_.stop);
            return std::make_shared<WalkedFolder>(
                WalkedFolder{.parent = parent,
                             .place = listing.place,
                             .status = listing.status,
                             .descriptor = std::make_shared<const Descriptor>(std::move(folder.descriptor))});
        } catch (const FileError& error) {
            listing.error = error.code();
            route.reopened.clear();
            return nullptr;
        }
    }

    /// The descriptor of the end of the route. Throws `FileError` when a folder on it is no longer there.
    static std::shared_ptr<const Descriptor> reopen(Route& route) {
        std::shared_ptr<const Descriptor> at = std::move(route.start);
        if (route.closed.empty())
            return at;
        const std::size_t firstKept = route.closed.size() - std::min(route.closed.size(), keptOnTheWay);
        for (std::size_t step = 0; step < route.closed.size(); ++step) {
            const WalkedFolder& folder = *route.closed[step];
            const auto pathOf = [&folder] { return folder.place->path(); };
            at = std::make_shared<const Descriptor>(
                openListedFolder(at->get(), folder.place->name(), folder.status, pathOf, Access::pass)
                    .descriptor);
            if (step >= firstKept)
                route.reopened.push_back(at);
        }
        return at;
    }

    /// Needs the lock.
    Route routeTo(WalkedFolder& folder) {
        Route route;
        WalkedFolder* open = &folder;
        for (; !open->descriptor; open = open->parent.get())
            route.closed.push_back(open);
        open->lastUse = ++uses_;
        route.start = open->descriptor;
        std::ranges::reverse(route.closed);
        return route;
    }

    /// Needs the lock.
    void keepReopened(const Route& route) {
        const std::size_t skipped = route.closed.size() - route.reopened.size();
        for (std::size_t kept = 0; kept < route.reopened.size(); ++kept) {
            WalkedFolder& folder = *route.closed[skipped + kept];
            if (!folder.descriptor && folder.waitingSubfolders > 0)
                keep(folder, route.reopened[kept]);
        }
    }

    /// Needs the lock. Closes the least recently used descriptor beyond the bound.
    void keep(WalkedFolder& folder, std::shared_ptr<const Descriptor> descriptor) {
        folder.descriptor = std::move(descriptor);
        folder.lastUse = ++uses_;
        held_.push_back(&folder);
        if (held_.size() > keptDescriptors) {
            const auto oldest = std::ranges::min_element(
                held_, [](const WalkedFolder* a, const WalkedFolder* b) { return a->lastUse < b->lastUse; });
            (*oldest)->descriptor.reset();
            held_.erase(oldest);
        }
    }

    /// Needs the lock. One sub-folder of `folder` was opened, or could not be. The root's descriptor stays
    /// open, since every route starts there at the latest.
    void release(WalkedFolder& folder) {
        if (--folder.waitingSubfolders == 0 && folder.parent) {
            folder.descriptor.reset();
            std::erase(held_, &folder);
        }
    }

    FolderQueue foldersToEnter(const DirectoryListing& listing,
                               const std::shared_ptr<WalkedFolder>& folder) const {
        FolderQueue folders;
        for (auto entry = listing.entries.rbegin(); entry != listing.entries.rend(); ++entry) {
            if (listing.isSubfolder(*entry) &&
                (!options_.shouldEnter || options_.shouldEnter(listing, *entry)))
                folders.push_back(
                    {.listing = std::make_unique<DirectoryListing>(DirectoryListing{
                         .place = FolderPlace::below(listing.place, entry->name), .status = *entry->status}),
                     .parent = folder});
        }
        folder->waitingSubfolders = folders.size();
        return folders;
    }

    const EnumerationOptions options_;
    const std::shared_ptr<ReadAheadPool> pool_;
    /// All known folders that are not yet delivered; the last is due next.
    FolderQueue queue_;
    std::size_t readsInProgress_ = 0;
    std::condition_variable_any folderRead_;
    /// The folders below the root whose descriptors are open, never more than `keptDescriptors`.
    std::vector<WalkedFolder*> held_;
    std::uint64_t uses_ = 0;
};

DirectoryEnumerator::DirectoryEnumerator(const Path& root, EnumerationOptions options)
    : DirectoryEnumerator(OpenFolder::open(root), std::move(options)) {}

DirectoryEnumerator::DirectoryEnumerator(std::shared_ptr<const OpenFolder> root, EnumerationOptions options)
    : walk_(std::make_unique<Walk>(root, std::move(options))) {}

DirectoryEnumerator::~DirectoryEnumerator() = default;

std::optional<DirectoryListing> DirectoryEnumerator::next() {
    return walk_->next();
}

DirectoryListing readDirectory(const Path& folder) {
    return OpenFolder::open(folder)->read();
}

} // namespace pebblenix
