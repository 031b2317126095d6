#include "core/trash/TrashRestore.h"

#include "core/RemovalUnderWay.h"
#include "platform/FileSystem.h"

namespace pebblenix {
namespace {

using namespace std::chrono_literals;

constexpr const char* placeTaken = "같은 이름의 항목이 이미 있습니다.";

bool happenedDuring(const TrashRunReport& run, const TrashInfo& info) {
    // Where both times are exact no slack is needed, and an item that was put back and trashed again
    // moments later is told from the earlier entry.
    const bool isRunExact =
        run.lastRecordedAt != std::chrono::floor<std::chrono::seconds>(run.lastRecordedAt);
    const auto slack = info.isExact && isRunExact ? 0s : 10s;
    return info.deletedAt >= run.startedAt - 2s && info.deletedAt <= run.lastRecordedAt + slack;
}

/// The Trash of another volume records the original with its links resolved.
bool isSamePlace(const Path& recorded, const Path& original) {
    return recorded == original || recorded == resolvedOrSame(original.parent()) / original.name();
}

struct Restorability {
    std::optional<TrashFolder> folder;
    std::optional<HeldItem> destination;
    /// Why there is no folder to restore from.
    const char* obstacle = nullptr;
};

/// Where the item goes back: its folder as it was reached when it was trashed, opened without following
/// a link, so that a folder which has become a link since leads nowhere. It must still be the folder that
/// the original's path leads to.
std::optional<HeldItem> destinationOf(const TrashRecord& record) try {
    const Path folder = record.originalFolder.value_or(record.original.parent());
    auto opened = std::make_shared<const Descriptor>(openFolderWithoutLinks(folder));
    const auto status = tryFileStatusAt(opened->get(), "");
    if (!status || status->id != fileStatus(record.original.parent(), FollowLink::yes).id)
        return std::nullopt;
    return HeldItem(std::move(opened), folder, record.original.name());
} catch (const FileError&) {
    return std::nullopt;
}

Restorability examine(const TrashRecord& record, const TrashRunReport& run, const Trash& trash) {
    if (!record.trashedTo)
        return {.obstacle = "휴지통 위치를 알 수 없습니다."};
    if (itemExists(record.original))
        return {.obstacle = placeTaken};
    auto folder = folderHoldingOwnEntry(record, run, trash);
    if (!folder)
        return {.obstacle = "휴지통에서 찾을 수 없습니다."};
    auto destination = destinationOf(record);
    if (!destination)
        return {.obstacle = "원래 폴더가 없습니다."};
    return {.folder = std::move(folder), .destination = std::move(destination)};
}

} // namespace

std::optional<TrashFolder> folderHoldingOwnEntry(const TrashRecord& record, const TrashRunReport& run,
                                                 const Trash& trash) {
    if (!record.isTrashed() || !record.trashedTo || !itemExists(*record.trashedTo))
        return std::nullopt;
    auto folder = trash.folderHolding(*record.trashedTo);
    const auto info = folder ? folder->info(record.trashedTo->name()) : std::nullopt;
    if (!info || !isSamePlace(info->original, record.original) || !happenedDuring(run, *info))
        return std::nullopt;
    return folder;
}

bool canRestore(const TrashRecord& record, const TrashRunReport& run, const Trash& trash) {
    return examine(record, run, trash).folder.has_value();
}

RestoreReport restore(const TrashRunReport& run, const Trash& trash) {
    const RemovalUnderWay underWay;
    RestoreReport report;
    for (const TrashRecord& record : run.records) {
        if (!record.isTrashed())
            continue;
        const auto [folder, destination, obstacle] = examine(record, run, trash);
        if (!folder) {
            report.skipped.emplace_back(obstacle);
            continue;
        }
        try {
            folder->restore(record.trashedTo->name(), *destination);
            ++report.restored;
        } catch (const FileError& error) {
            report.skipped.emplace_back(error.code() == EEXIST ? placeTaken : "되돌리지 못했습니다.");
        }
    }
    return report;
}

} // namespace pebblenix
