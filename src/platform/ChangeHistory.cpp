#include "platform/ChangeHistory.h"

#include "platform/FileSystem.h"
#include "platform/Sha256.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>

#include <linux/magic.h>
#include <sys/vfs.h>

namespace pebblenix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
/// A time that is a multiple of the first may come from a file system that rounds down by the second.
constexpr std::int64_t finestRounding = 10'000'000;
constexpr std::int64_t coarsestRounding = 2 * nanosecondsPerSecond;
constexpr std::size_t identityBytes = 16;

/// These keep no status time, or take it from another machine's clock.
constexpr std::array<std::uint32_t, 6> fileSystemsWithoutHistory{MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC,
                                                                 NFS_SUPER_MAGIC,   CIFS_SUPER_MAGIC,
                                                                 SMB2_SUPER_MAGIC,  CEPH_SUPER_MAGIC};

/// Unlike the device number, the file system's own identifier stays the same across restarts.
std::optional<std::uint64_t> volumeIdentity(const Descriptor& folder) {
    struct statfs volume {};
    if (::fstatfs(folder.get(), &volume) != 0 ||
        std::ranges::count(fileSystemsWithoutHistory, static_cast<std::uint32_t>(volume.f_type)) > 0)
        return std::nullopt;
    const auto identifier = std::bit_cast<std::uint64_t>(volume.f_fsid);
    return identifier == 0 ? std::nullopt : std::optional(identifier);
}

std::optional<std::string> folderIdentity(const Path& root) {
    try {
        const Descriptor folder = openDirectory(root, FollowLink::yes);
        const auto status = tryFileStatusAt(folder.get(), "");
        if (const auto volume = volumeIdentity(folder); volume && status)
            return fmt::format("{}:{}:{}", *volume, status->id.inode, status->id.birthTime);
    } catch (const FileError&) {
    }
    return std::nullopt;
}

class Sweep {
public:
    explicit Sweep(const HistoryReplay& replay) : replay_(replay) {}

    /// False when it could not be finished.
    bool run(const Path& root) const {
        EnumerationOptions options = replay_.enumeration;
        options.shouldEnter = [this](const DirectoryListing& parent, const DirectoryEntry& folder) {
            return !mayHaveMoved(parent, folder) && isOfInterest(parent, folder);
        };
        try {
            DirectoryEnumerator enumerator(root, std::move(options));
            while (const auto folder = enumerator.next()) {
                if (std::chrono::duration<double>(Clock::now() - start_).count() >= replay_.timeout)
                    return false;
                report(*folder);
            }
        } catch (const FileError& error) {
            // Such a root is part of the identity, so it was out of reach before too.
            return error.isMissing() || error.isPermissionDenied() || error.code() == ENOTDIR;
        }
        return !replay_.enumeration.stop.stop_requested();
    }

private:
    bool hasChanged(const FileStatus& status) const {
        const std::int64_t margin = status.statusChangeTime % finestRounding == 0 ? coarsestRounding : 0;
        return status.statusChangeTime >= static_cast<std::int64_t>(replay_.moment) - margin;
    }

    /// A rename touches the folder and its new parent, but nothing inside.
    bool mayHaveMoved(const DirectoryListing& parent, const DirectoryEntry& folder) const {
        return hasChanged(parent.status) && hasChanged(*folder.status);
    }

    bool isOfInterest(const DirectoryListing& parent, const DirectoryEntry& folder) const {
        return !replay_.enumeration.shouldEnter || replay_.enumeration.shouldEnter(parent, folder);
    }

    void report(const DirectoryListing& folder) const {
        const auto isChangedFile = [this](const DirectoryEntry& entry) {
            return !entry.status || (entry.status->isRegular() && hasChanged(*entry.status));
        };
        const auto isHardLink = [](const DirectoryEntry& entry) {
            return entry.status && entry.status->isRegular() && entry.status->linkCount > 1;
        };
        const Path path = folder.path();
        if (folder.error != 0 || hasChanged(folder.status) ||
            std::ranges::any_of(folder.entries, isChangedFile))
            replay_.onChange(path, HistoryReplay::Extent::ownEntries);
        else if (std::ranges::any_of(folder.entries, isHardLink))
            replay_.onHardLinks(path);
        for (const DirectoryEntry& entry : folder.entries) {
            if (folder.isSubfolder(entry) && mayHaveMoved(folder, entry) && isOfInterest(folder, entry))
                replay_.onChange(path / entry.name, HistoryReplay::Extent::everythingBelow);
        }
    }

    const HistoryReplay& replay_;
    const Clock::time_point start_ = Clock::now();
};

} // namespace

std::uint64_t currentHistoryMoment() {
    // Files are stamped from the coarse clock, which lags behind the exact one.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return static_cast<std::uint64_t>(now.tv_sec * nanosecondsPerSecond + now.tv_nsec);
}

std::optional<std::string> historyIdentity(const std::vector<Path>& roots) {
    if (roots.empty() || !folderIdentity(roots.front()))
        return std::nullopt;
    Sha256 hasher;
    for (const Path& root : roots)
        hasher.update(folderIdentity(root).value_or("none") + ";");
    const Sha256::Digest digest = hasher.finish();
    return fmt::format("{:02X}", fmt::join(digest.begin(), digest.begin() + identityBytes, ""));
}

bool replayHistory(const HistoryReplay& replay) {
    const auto isSameHistory = [&] {
        return replay.moment <= currentHistoryMoment() && historyIdentity(replay.roots) == replay.identity;
    };
    const Sweep sweep(replay);
    return isSameHistory() &&
           std::ranges::all_of(replay.roots, [&](const Path& root) { return sweep.run(root); }) &&
           isSameHistory();
}

} // namespace pebblenix
