#include "advanced_ui/support/OutcomeLabel.h"

#include "ui/support/QtText.h"

namespace pebblenix {

std::string outcomeLabel(const TrashOutcome& outcome) {
    switch (outcome.kind) {
    case TrashOutcome::Kind::trashed: return "이동함";
    case TrashOutcome::Kind::deleted: return "삭제함";
    case TrashOutcome::Kind::skipped: return "건너뜀 — " + outcome.reason;
    case TrashOutcome::Kind::failed: return "실패 — " + outcome.reason;
    }
    return {};
}

QStringList problemLines(const TrashRunReport& report, std::size_t limit) {
    std::vector<TrashRecord> problems = report.problems();
    problems.resize(std::min(problems.size(), limit));
    QStringList lines;
    for (const TrashRecord& record : problems)
        lines.append(displayName(record.original) + ": " + displayText(outcomeLabel(record.outcome)));
    return lines;
}

QStringList resultLines(const TrashRunReport& report, std::size_t limit) {
    QStringList lines = problemLines(report, limit);
    if (const std::string notice = report.recordNotice(); !notice.empty())
        lines.prepend(displayText(notice));
    return lines;
}

} // namespace pebblenix
