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

bool TrashRunReport::operator==(const TrashRunReport& other) const {
    return id == other.id && startedAt == other.startedAt && records == other.records &&
           source == other.source;
}

std::int64_t TrashRunReport::count(TrashOutcome::Kind kind) const {
    return std::ranges::count_if(records,
                                 [&](const TrashRecord& record) { return record.outcome.kind == kind; });
}

std::int64_t TrashRunReport::bytes(TrashOutcome::Kind kind) const {
    return sumBytes(
        records, [&](const TrashRecord& record) { return record.outcome.kind == kind ? record.bytes : 0; });
}

} // namespace pebblenix
