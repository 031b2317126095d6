#include "core/trash/TrashRunReport.h"

#include "platform/ByteSum.h"
#include "platform/Format.h"
#include "platform/Text.h"

#include <algorithm>

namespace pebblenix {

std::int64_t TrashRunReport::removedBytes() const {
    return addBytes(trashedBytes(), deletedBytes());
}

std::vector<TrashRecord> TrashRunReport::problems() const {
    std::vector<TrashRecord> found;
    std::ranges::remove_copy_if(records, std::back_inserter(found), &TrashRecord::isRemoved);
    return found;
}

std::string TrashRunReport::summary() const {
    std::vector<std::string> parts;
    if (trashedCount() > 0 || deletedCount() == 0)
        parts.push_back("휴지통으로 이동 " + formatCount(trashedCount()) + "개");
    if (deletedCount() > 0)
        parts.push_back("영구 삭제 " + formatCount(deletedCount()) + "개");
    parts.push_back("약 " + formatBytes(removedBytes()) + " (추정)");
    return joinParts(parts);
}

std::string TrashRunReport::recordNotice() const {
    const std::int64_t trashed = unsavedCount(TrashOutcome::Kind::trashed);
    const std::int64_t deleted = unsavedCount(TrashOutcome::Kind::deleted);
    if (trashed + deleted == 0)
        return {};
    std::string notice = "작업 기록을 끝까지 저장하지 못해 " + formatCount(trashed + deleted) +
                         "개는 정리 기록에 남지 않았습니다. ";
    if (deleted == 0)
        return notice + "이 항목은 휴지통에 그대로 있지만 정리 기록에서 되돌릴 수는 없습니다.";
    if (trashed == 0)
        return notice + "이 항목은 영구 삭제되었습니다.";
    return notice + formatCount(trashed) + "개는 휴지통에 그대로 있고, " + formatCount(deleted) +
           "개는 영구 삭제되었습니다.";
}

bool TrashRunReport::operator==(const TrashRunReport& other) const {
    return id == other.id && startedAt == other.startedAt && records == other.records &&
           source == other.source;
}

std::int64_t TrashRunReport::count(TrashOutcome::Kind kind) const {
    return std::ranges::count_if(records,
                                 [&](const TrashRecord& record) { return record.outcome.kind == kind; });
}

std::int64_t TrashRunReport::unsavedCount(TrashOutcome::Kind kind) const {
    const auto unsaved = static_cast<std::ptrdiff_t>(std::min(unsavedRecords, records.size()));
    return std::count_if(records.end() - unsaved, records.end(),
                         [&](const TrashRecord& record) { return record.outcome.kind == kind; });
}

std::int64_t TrashRunReport::bytes(TrashOutcome::Kind kind) const {
    return sumBytes(
        records, [&](const TrashRecord& record) { return record.outcome.kind == kind ? record.bytes : 0; });
}

} // namespace pebblenix
