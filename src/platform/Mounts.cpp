#include "platform/Mounts.h"

#include "platform/ByteSum.h"
#include "platform/FileSystem.h"
#include "platform/Places.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <sys/statvfs.h>

namespace pebblenix {
namespace {

constexpr auto answerTimeLimit = std::chrono::milliseconds(250);

bool isNetworkVolume(const Mount& mount) {
    static constexpr std::array<std::string_view, 10> types{
        "nfs",      "nfs4", "cifs",       "smb3",        "9p",
        "virtiofs", "ceph", "fuse.sshfs", "fuse.rclone", "fuse.glusterfs"};
    return std::ranges::count(types, mount.type) > 0;
}

bool holdsUserFiles(const Mount& mount) {
    const bool isDisk =
        (mount.source.starts_with("/dev/") && mount.type != "squashfs") || mount.type == "zfs";
    const auto holdsMount = [&](const Path& root) { return mount.point.liesIn(root); };
    return (isDisk || isNetworkVolume(mount)) && mount.point != Path("/efi") &&
           std::ranges::none_of(protectedSystemRoots(), holdsMount);
}

bool isInternalDisk(const Mount& mount) {
    if (mount.point == Path("/"))
        return true;
    if (isNetworkVolume(mount) || mount.point.liesIn(Path("/media")) ||
        mount.point.liesIn(Path("/run/media")))
        return false;
    const Path device = Path("/sys/class/block") / resolvedOrSame(Path(mount.source)).name();
    return resolvedOrSame(device).string().find("/usb") == std::string::npos;
}

std::map<Path, std::string> labelsByDevice() {
    const Path folder("/dev/disk/by-label");
    std::map<Path, std::string> labels;
    for (const std::string& name : tryListDirectory(folder).value_or(std::vector<std::string>()))
        labels[resolvedOrSame(folder / name)] = decodeEscapes(name, "\\x", 2, 16);
    return labels;
}

using SpaceAnswer = std::shared_future<std::optional<VolumeSpace>>;

/// A call into a dead network mount cannot be interrupted, so it is made on a thread that can be left
/// behind. While it is stuck, that mount is not asked again and gives nothing.
std::optional<SpaceAnswer> askForSpace(const Path& point) {
    static std::mutex lock;
    static std::map<Path, std::pair<SpaceAnswer, std::chrono::steady_clock::time_point>> questions;
    const std::lock_guard guard(lock);
    auto& [answer, askedAt] = questions[point];
    const auto now = std::chrono::steady_clock::now();
    if (answer.valid() && answer.wait_until(now) != std::future_status::ready)
        return now - askedAt < answerTimeLimit ? std::optional(answer) : std::nullopt;

    std::packaged_task<std::optional<VolumeSpace>()> question([point] { return volumeSpace(point); });
    answer = question.get_future();
    askedAt = now;
    std::thread(std::move(question)).detach();
    return answer;
}

std::optional<VolumeSpace> promptSpace(const Mount& mount) {
    if (!isNetworkVolume(mount) && !mount.type.starts_with("fuse"))
        return volumeSpace(mount.point);
    const auto answer = askForSpace(mount.point);
    return answer && answer->wait_for(answerTimeLimit) == std::future_status::ready ? answer->get()
                                                                                    : std::nullopt;
}

std::vector<Mount> currentMountTable() {
    try {
        return parseMountTable(readFile(Path("/proc/self/mountinfo"), 64 << 20));
    } catch (const FileError&) {
        return {};
    }
}

} // namespace

std::vector<Mount> parseMountTable(std::string_view mountInfo) {
    constexpr std::ptrdiff_t fixedFields = 6;
    const auto unescaped = [](std::string_view field) { return decodeEscapes(field, "\\", 3, 8); };
    std::vector<Mount> table;
    for (const std::string_view line : split(mountInfo, '\n')) {
        const std::vector<std::string_view> fields = split(line, ' ');
        const auto dash = std::ranges::find(fields, "-");
        if (dash - fields.begin() >= fixedFields && fields.end() - dash >= 3)
            table.push_back({.device = std::string(fields[2]),
                             .root = Path(unescaped(fields[3])),
                             .point = Path(unescaped(fields[4])),
                             .type = std::string(dash[1]),
                             .source = unescaped(dash[2])});
    }
    return table;
}

std::vector<Mount> userVisibleMounts(const std::vector<Mount>& table) {
    std::vector<Mount> visible{{.root = Path("/"), .point = Path("/")}};
    for (const Mount& mount : table)
        if (mount.point == Path("/"))
            visible.front() = mount;

    for (const Mount& mount : table) {
        if (mount.point == Path("/") || !holdsUserFiles(mount))
            continue;
        const auto same = std::ranges::find(visible, mount.device, &Mount::device);
        const auto covered = std::ranges::find(visible, mount.point, &Mount::point);
        if (same == visible.end() && covered == visible.end())
            visible.push_back(mount);
        else if (same == visible.end())
            *covered = mount;
        else if (same != visible.begin() && same->root.liesBelow(mount.root))
            *same = mount;
    }
    return visible;
}

std::vector<MountedVolume> mountedVolumes() {
    std::map<Path, std::string> labels = labelsByDevice();
    std::vector<MountedVolume> volumes;
    for (const Mount& mount : userVisibleMounts(currentMountTable())) {
        const auto space = promptSpace(mount);
        // Containers mount single files, which are no volumes.
        if (space && (isNetworkVolume(mount) || isDirectory(mount.point, FollowLink::no)))
            volumes.push_back(
                {.label = isNetworkVolume(mount) ? "" : labels[resolvedOrSame(Path(mount.source))],
                 .point = mount.point,
                 .space = *space,
                 .isInternal = isInternalDisk(mount)});
    }
    return volumes;
}

std::optional<VolumeSpace> volumeSpace(const Path& path) {
    struct statvfs raw {};
    if (::statvfs(path.c_str(), &raw) != 0)
        return std::nullopt;
    const auto bytesOf = [&](fsblkcnt_t blocks) {
        return multiplyBytes(static_cast<std::int64_t>(blocks), static_cast<std::int64_t>(raw.f_frsize));
    };
    return VolumeSpace{.total = bytesOf(raw.f_blocks), .available = bytesOf(raw.f_bavail)};
}

Path mountPointOf(const Path& path) {
    const std::uint64_t mountID = fileStatus(path).mountID;
    Path top = path;
    while (top.parent() != top && fileStatus(top.parent()).mountID == mountID)
        top = top.parent();
    return top;
}

} // namespace pebblenix
