#include "core/trash/JournaledRun.h"

#include "core/trash/TrashRunLog.h"
#include "platform/FileError.h"

namespace pebblenix {
namespace {

// The journal is rewritten whole, so a long run saves at intervals only.
constexpr std::size_t recordsSavedSingly = 50;
constexpr std::size_t saveInterval = 25;

bool trySave(const TrashRunReport& report, const Path& logDirectory) {
    try {
        TrashRunLog::save(report, logDirectory);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

const char* TrashError::what() const noexcept {
    return kind == Kind::notApproved ? "승인되지 않은 작업입니다." : "작업 기록을 저장할 수 없습니다.";
}

JournaledRun::JournaledRun(const Settings& settings, TrashProgressCallback progress)
    : logDirectory_(settings.logDirectory), report_(begin(settings)),
      reporter_(settings.itemCount, settings.progressInterval, std::move(progress)) {}

const TrashRecord& JournaledRun::process(const Path& original, std::int64_t bytes, const Action& act) {
    TrashRecord record{.original = original, .bytes = bytes};
    if (isHalted_)
        record.outcome = TrashOutcome::skipped("기록을 저장하지 못해 중단했습니다.");
    else
        act(record);

    report_.records.push_back(record);
    report_.lastRecordedAt = currentDate();
    reporter_.add(record);
    if (!isHalted_ && isSaveDue()) {
        isHalted_ = !trySave(report_, logDirectory_);
        if (!isHalted_)
            savedRecords_ = report_.records.size();
    }
    // Its removed items stay where they went: the report says what the history will miss.
    if (isHalted_)
        report_.unsavedRecords = report_.records.size() - savedRecords_;
    return report_.records.back();
}

TrashRunReport JournaledRun::begin(const Settings& settings) {
    TrashRunReport report{.id = Uuid::random(),
                          .startedAt = settings.startedAt,
                          .source = settings.source,
                          .lastRecordedAt = currentDate()};
    if (!trySave(report, settings.logDirectory))
        throw TrashError(TrashError::Kind::logUnavailable);
    return report;
}

bool JournaledRun::isSaveDue() const {
    const std::size_t count = report_.records.size();
    return count <= recordsSavedSingly || count % saveInterval == 0 || reporter_.progress().isFinished();
}

} // namespace pebblenix
