#include "ui/history/CleanupHistoryEntry.h"

#include "core/trash/TrashRunLog.h"
#include "platform/Format.h"
#include "platform/Text.h"

#include <set>

namespace pebblenix {
namespace {

struct Heading {
    std::string_view title;
    std::string_view symbol;
};

Heading headingOf(const TrashRunReport* run) {
    if (!run)
        return {"사진 정리", "photo.on.rectangle"};
    if (run->source) {
        switch (*run->source) {
        case CleanupSource::duplicateFiles: return {"중복 파일 정리", "doc.on.doc"};
        case CleanupSource::largeFiles: return {"대용량 파일 정리", "doc.text.magnifyingglass"};
        case CleanupSource::caches: return {"캐시 정리", "sparkles"};
        case CleanupSource::smartClean: return {"스마트 정리", "sparkles"};
        case CleanupSource::appRemoval: return {"앱 제거", "square.grid.2x2"};
        case CleanupSource::appLeftovers: return {"삭제된 앱의 남은 파일 정리", "square.grid.2x2"};
        }
    }
    return {"파일 정리", "trash"};
}

/// Empty when there is nothing to count.
std::string counted(const std::string& before, std::int64_t count, const std::string& after) {
    return count > 0 ? before + formatCount(count) + after : std::string();
}

std::string summaryOf(const TrashRunReport& run) {
    return joinParts({counted("휴지통으로 ", run.trashedCount(), "개 · " + formatBytes(run.trashedBytes())),
                      counted("영구 삭제 ", run.deletedCount(), "개 · " + formatBytes(run.deletedBytes())),
                      counted("건너뜀 ", run.skippedCount(), "개"),
                      counted("실패 ", run.failedCount(), "개")});
}

std::string summaryOf(const CleanupReport& report) {
    return joinParts({counted("사진 ", report.count(CleanupResult::deleted), "개 삭제"),
                      counted("삭제되지 않음 ", report.count(CleanupResult::failed), "개")});
}

std::string recoveryNoteOf(const TrashRunReport& run, std::int64_t restorable) {
    std::string trashed = counted("", restorable, "개를 원래 위치로 되돌릴 수 있습니다.");
    if (trashed.empty() && run.trashedCount() > 0)
        trashed = "휴지통을 비웠거나 이미 되돌려서 되돌릴 항목이 없습니다.";
    const std::string note =
        joinParts({trashed, counted("영구 삭제한 ", run.deletedCount(), "개는 복구할 수 없습니다.")}, " ");
    return note.empty() ? "되돌릴 항목이 없습니다." : note;
}

} // namespace

std::vector<CleanupHistoryEntry> CleanupHistoryEntry::readAll(const Path& logDirectory,
                                                              const std::optional<JournalStore>& journal) {
    std::vector<CleanupHistoryEntry> entries;
    for (TrashRunReport& run : TrashRunLog::list(logDirectory)) {
        if (!run.records.empty())
            entries.push_back({std::move(run)});
    }
    if (journal) {
        for (CleanupReport& report : journal->loadAll<CleanupReport>()) {
            if (!report.results.empty())
                entries.push_back({std::move(report)});
        }
    }
    // A journal that was copied under another name is still one run.
    std::set<std::string> ids;
    std::erase_if(entries, [&](const CleanupHistoryEntry& entry) { return !ids.insert(entry.id()).second; });
    std::ranges::stable_sort(entries, std::greater{}, &CleanupHistoryEntry::date);
    return entries;
}

std::string CleanupHistoryEntry::id() const {
    return files() ? "files:" + files()->id.text() : "photos:" + std::get<CleanupReport>(kind).planID.text();
}

Date CleanupHistoryEntry::date() const {
    return files() ? files()->startedAt : std::get<CleanupReport>(kind).completedAt;
}

std::string_view CleanupHistoryEntry::title() const {
    return headingOf(files()).title;
}

std::string_view CleanupHistoryEntry::symbol() const {
    return headingOf(files()).symbol;
}

std::string CleanupHistoryEntry::summary() const {
    const std::string text = std::visit([](const auto& report) { return summaryOf(report); }, kind);
    return text.empty() ? "바뀐 항목이 없습니다" : text;
}

std::string CleanupHistoryEntry::recoveryNote(std::int64_t restorable) const {
    if (files())
        return recoveryNoteOf(*files(), restorable);
    return std::get<CleanupReport>(kind).count(CleanupResult::deleted) > 0
               ? "삭제한 사진은 사진 앱의 ‘최근 삭제된 항목’에서 30일 안에 되살릴 수 있습니다."
               : "삭제된 사진이 없습니다.";
}

std::string CleanupHistoryEntry::recordStatus(const TrashRecord& record, bool canRestore) {
    switch (record.outcome.kind) {
    case TrashOutcome::Kind::skipped: return joinParts({"건너뜀", record.outcome.reason});
    case TrashOutcome::Kind::failed: return joinParts({"실패", record.outcome.reason});
    case TrashOutcome::Kind::deleted: return "영구 삭제 · 복구 불가";
    case TrashOutcome::Kind::trashed: break;
    }
    return canRestore ? "휴지통 · 되돌릴 수 있음" : "휴지통";
}

} // namespace pebblenix
