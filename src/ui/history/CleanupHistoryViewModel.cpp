#include "ui/history/CleanupHistoryViewModel.h"

#include "core/trash/TrashRestore.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "ui/support/QtText.h"

#include <set>

namespace pebblenix {
namespace {

QString undoMessage(const RestoreReport& report) {
    QString message = composeText("{}개를 원래 위치로 되돌렸습니다.", formatCount(report.restored));
    if (!report.skipped.empty()) {
        const std::set<std::string> reasons(report.skipped.begin(), report.skipped.end());
        message += composeText(" {}개는 되돌리지 못했습니다({}).", formatCount(std::ssize(report.skipped)),
                               joinParts({reasons.begin(), reasons.end()}, ", "));
    }
    return message;
}

} // namespace

CleanupHistoryViewModel::CleanupHistoryViewModel(Path logDirectory, std::optional<JournalStore> journal,
                                                 Trash trash)
    : sources_{.logDirectory = std::move(logDirectory),
               .journal = std::move(journal),
               .trash = std::move(trash)} {}

void CleanupHistoryViewModel::reload() {
    if (!restoringKey_.isEmpty())
        return;
    task_.start([sources = sources_](TaskContext& task) { return sources.read(task.stopToken()); },
                [this](Listing listing) { show(std::move(listing)); });
}

void CleanupHistoryViewModel::restore(const QString& key) {
    const HistoryRow* row = rows_.find(key);
    if (!row || !row->canRestore() || !restoringKey_.isEmpty())
        return;
    const std::shared_ptr<const TrashRunReport> run(entries_, (*entries_)[row - rows().data()].files());
    restoringKey_ = key;
    Q_EMIT restoringChanged();
    task_.start(
        [sources = sources_, run](TaskContext& task) {
            // Its items may have been put back or thrown away elsewhere since the row was made: then the
            // row only stops offering the undo.
            std::optional<QString> message;
            if (std::ranges::any_of(run->records, [&](const TrashRecord& record) {
                    return record.isTrashed() && canRestore(record, *run, sources.trash);
                }))
                message = undoMessage(pebblenix::restore(*run, sources.trash));
            return std::pair(std::move(message), sources.read(task.stopToken()));
        },
        [this](std::pair<std::optional<QString>, Listing> outcome) {
            show(std::move(outcome.second));
            if (outcome.first)
                message_ = *outcome.first;
            restoringKey_.clear();
            Q_EMIT restoringChanged();
        });
}

void CleanupHistoryViewModel::toggleItems(const QString& key) {
    rows_.updateRow(key, [](HistoryRow& row) { row.isExpanded = !row.isExpanded; });
}

CleanupHistoryViewModel::Listing CleanupHistoryViewModel::Sources::read(const std::stop_token& stop) const {
    Listing listing{.entries = std::make_shared<const std::vector<CleanupHistoryEntry>>(
                        CleanupHistoryEntry::readAll(logDirectory, journal))};
    for (const CleanupHistoryEntry& entry : *listing.entries)
        listing.rows.push_back(HistoryRow::make(entry, trash, stop));
    return listing;
}

void CleanupHistoryViewModel::show(Listing listing) {
    for (HistoryRow& row : listing.rows) {
        const HistoryRow* before = rows_.find(row.key);
        row.isExpanded = before && before->isExpanded;
    }
    entries_ = std::move(listing.entries);
    rows_.setRows(std::move(listing.rows));
    if (!std::exchange(isLoaded_, true))
        Q_EMIT loaded();
}

} // namespace pebblenix
