#include "ui/history/HistoryRow.h"

#include "core/trash/TrashRestore.h"
#include "platform/Cancelled.h"
#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

void addRecords(HistoryRow& row, const TrashRunReport& run, const Trash& trash, const std::stop_token& stop) {
    for (const TrashRecord& record : run.records) {
        throwIfStopped(stop);
        const bool isRestorable = record.isTrashed() && canRestore(record, run, trash);
        if (isRestorable)
            ++row.restorableCount;
        if (row.items.size() < HistoryRow::itemLimit) {
            row.items.append({.name = displayName(record.original),
                              .path = displayPath(record.original),
                              .status = displayText(CleanupHistoryEntry::recordStatus(record, isRestorable)),
                              .sizeText = displayText(formatBytes(record.bytes))});
        }
    }
    row.itemsTitle = composeText("항목 {}개 보기", formatCount(std::ssize(run.records)));
    if (const std::int64_t more = std::ssize(run.records) - row.items.size(); more > 0)
        row.moreText = composeText("그 외 {}개", formatCount(more));
}

} // namespace

HistoryRow HistoryRow::make(const CleanupHistoryEntry& entry, const Trash& trash,
                            const std::stop_token& stop) {
    HistoryRow row{.key = rowKey(entry.id()),
                   .title = displayText(entry.title()),
                   .symbol = displayText(entry.symbol()),
                   .dateText = displayText(formatDateTime(entry.date())),
                   .summary = displayText(entry.summary())};
    if (const TrashRunReport* run = entry.files())
        addRecords(row, *run, trash, stop);
    row.recoveryNote = displayText(entry.recoveryNote(row.restorableCount));
    return row;
}

} // namespace pebblenix
