#include "maintenance/TrashBin.h"

#include "core/trash/TrashExecutor.h"
#include "core/trash/TrashRestore.h"
#include "core/trash/TrashRunLog.h"
#include "maintenance/FolderContents.h"
#include "platform/ByteSum.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <unordered_set>

namespace pebblenix {
namespace {

std::optional<TrashEntryStamp> stampOf(const TrashFolder& folder, std::string_view name) {
    const auto status = tryFileStatus(folder.files() / name);
    const auto info = status ? folder.info(name) : std::nullopt;
    if (!info)
        return std::nullopt;
    return TrashEntryStamp{.file = status->id, .deletedAt = info->deletedAt};
}

TrashOutcome deleteEntry(const TrashedItem& item, const Trash& trash) {
    const auto folder = trash.folderHolding(item.url);
    if (!folder)
        return TrashOutcome::skipped("휴지통 안의 항목이 아니라 건너뜁니다.");
    if (stampOf(*folder, item.url.name()) != item.stamp)
        return TrashOutcome::skipped("이미 휴지통에 없습니다.");
    try {
        folder->remove(item.url.name(), item.stamp.file);
        return TrashOutcome::deleted();
    } catch (const FileError& error) {
        return TrashOutcome::failed(TrashExecutor::failureMessage(error));
    }
}

/// With the time of the last change of status, so that a folder which becomes readable again is noticed.
std::string modificationStamp(const Path& folder) {
    const FileStatus status = tryFileStatus(folder, FollowLink::yes).value_or(FileStatus());
    return std::to_string(status.modificationTime) + "|" + std::to_string(status.statusChangeTime) + "|";
}

} // namespace

std::int64_t TrashBinSnapshot::movedBytes() const {
    return sumBytes(moved, &TrashedItem::bytes);
}

TrashBin::TrashBin(const Places& places)
    : trash(places), logDirectory(places.fileCleanupJournal()), trashRoots{trash.homeFolder()} {}

std::vector<TrashedItem> TrashBin::movedItems() const {
    std::vector<TrashRunReport> runs = TrashRunLog::list(logDirectory);
    std::ranges::sort(runs, {}, &TrashRunReport::id);

    std::vector<TrashedItem> items;
    std::unordered_set<Path> claimed;
    for (const TrashRunReport& run : runs) {
        for (const TrashRecord& record : run.records) {
            const auto folder = folderHoldingOwnEntry(record, run, trash);
            if (!folder)
                continue;
            const std::string_view name = record.trashedTo->name();
            const auto stamp = stampOf(*folder, name);
            if (stamp && claimed.insert(folder->files() / name).second)
                items.push_back({.url = *record.trashedTo, .bytes = record.bytes, .stamp = *stamp});
        }
    }
    return items;
}

std::optional<TrashTotals> TrashBin::wholeTrashTotals(const std::stop_token& stop) const {
    TrashTotals totals;
    for (const TrashFolder& root : trashRoots) {
        try {
            totals.count += std::ssize(root.entries());
            totals.bytes = addBytes(totals.bytes, allocatedBytes(root.files(), stop).bytes);
        } catch (const FileError& error) {
            if (!error.isMissing())
                return std::nullopt;
        }
    }
    return totals;
}

TrashBinSnapshot TrashBin::snapshot(const std::stop_token& stop) const {
    const auto totals = wholeTrashTotals(stop);
    if (!totals)
        return {.moved = movedItems()};
    return {.moved = movedItems(), .wholeCount = totals->count, .wholeBytes = totals->bytes};
}

std::string TrashBin::trashSignature() const {
    const auto journals = tryListDirectory(logDirectory);
    std::string signature = modificationStamp(logDirectory) + std::to_string(journals ? journals->size() : 0);
    for (const TrashFolder& root : trashRoots)
        signature += "|" + modificationStamp(root.files());
    return signature;
}

TrashProgress TrashBin::deletePermanently(const std::vector<TrashedItem>& items,
                                          const TrashProgressCallback& progress) const {
    TrashProgressReporter reporter(items.size(), progressInterval, progress);
    for (const TrashedItem& item : items)
        reporter.add({.original = item.url, .bytes = item.bytes, .outcome = deleteEntry(item, trash)});
    reporter.report();
    return reporter.progress();
}

std::optional<std::string> TrashBin::emptyTrash() const {
    std::optional<std::string> message;
    for (const TrashFolder& root : trashRoots) {
        try {
            root.removeAll();
        } catch (const FileError& error) {
            message = std::string("휴지통을 비우지 못했습니다. ") + error.what();
        }
    }
    return message;
}

} // namespace pebblenix
