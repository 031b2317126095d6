#include "maintenance/leftovers/LeftoverInspection.h"

#include "maintenance/BundleID.h"
#include "maintenance/FolderContents.h"
#include "platform/FileSystem.h"

namespace pebblenix {
namespace {

/// Resolves the links in as much of the path as exists.
Path resolvedAsFarAsPossible(const Path& path) {
    if (auto resolved = resolvePath(path))
        return *resolved;
    return path == path.parent() ? path : resolvedAsFarAsPossible(path.parent()) / path.name();
}

/// A folder is reached from the home, in which the library lies, with no link followed on the way.
void measure(AppLeftover& leftover, const FileStatus& status, const Path& libraryRoot,
             const std::stop_token& stop) {
    if (status.isLink() || (status.isDirectory() && !tryListDirectory(leftover.url)))
        return;
    const MeasuredSize size = status.isDirectory() ? allocatedBytes(libraryRoot.parent(), leftover.url, stop)
                                                   : MeasuredSize{.bytes = status.allocatedSize};
    leftover.bytes = size.bytes;
    leftover.readable = size.isComplete;
    leftover.fingerprint = FileFingerprint::tryCapture(leftover.url);
}

std::optional<std::string_view> protection(const AppLeftover& leftover, const FileStatus& status,
                                           const Path& libraryRoot, const Path& logDirectory) {
    if (status.isLink())
        return "심볼릭 링크라 건드리지 않습니다.";
    if (!resolvedOrSame(leftover.url).liesBelow(resolvedOrSame(libraryRoot)))
        return "~/Library 밖을 가리켜 건드리지 않습니다.";
    if (!leftover.bytes || !leftover.fingerprint)
        return "접근 권한이 없어 읽을 수 없습니다.";
    return reasonToKeep(leftover.url, logDirectory);
}

} // namespace

std::optional<AppLeftover> inspect(const LeftoverProbe& probe, const Path& libraryRoot,
                                   const Path& logDirectory, const std::stop_token& stop) {
    if (!isPlainName(probe.name))
        return std::nullopt;
    AppLeftover leftover{.url = libraryRoot / libraryFolder(probe.kind) / probe.name, .kind = probe.kind};
    const auto status = tryFileStatus(leftover.url);
    if (!status)
        return std::nullopt;

    measure(leftover, *status, libraryRoot, stop);
    const auto protectedFor = protection(leftover, *status, libraryRoot, logDirectory);
    leftover.tier = protectedFor ? AppLeftoverTier::protectedItem : probe.verdict.tier;
    leftover.reason = protectedFor.value_or(probe.verdict.reason);
    return leftover;
}

std::optional<std::string_view> reasonToKeep(const Path& item, const Path& logDirectory) {
    if (hasApplePrefix(item.name()))
        return "macOS 또는 Apple 앱의 데이터라 건드리지 않습니다.";
    if (logDirectory.liesIn(item) || resolvedAsFarAsPossible(logDirectory).liesIn(resolvedOrSame(item)))
        return "Pebblenix의 작업 기록이 들어 있어 건드리지 않습니다.";
    return std::nullopt;
}

} // namespace pebblenix
