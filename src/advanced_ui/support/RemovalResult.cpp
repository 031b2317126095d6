#include "advanced_ui/support/RemovalResult.h"

#include "advanced_ui/support/OutcomeLabel.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

constexpr std::size_t problemsListed = 6;

std::string_view statusTitleOf(const TrashRunReport& report, std::string_view title) {
    if (report.removedCount() == 0)
        return "아무것도 처리하지 못했습니다";
    if (report.removedCount() < std::ssize(report.records))
        return report.deletedCount() == 0 ? "일부만 휴지통으로 옮겼습니다" : "일부만 처리했습니다";
    return report.trashedCount() == 0 ? "영구 삭제했습니다" : title;
}

std::string countLine(const TrashRunReport& report) {
    const std::int64_t trashed = report.trashedCount();
    const std::int64_t deleted = report.deletedCount();
    return joinParts({trashed > 0 || deleted == 0 ? fmt::format("휴지통으로 이동 {}개", trashed) : "",
                      deleted > 0 ? fmt::format("영구 삭제 {}개", deleted) : "",
                      fmt::format("실패 {}개 · 건너뜀 {}개", report.failedCount(), report.skippedCount())});
}

QString detailOf(const TrashRunReport& report) {
    return composeText("{} · 약 {} (추정). {}", countLine(report), formatBytes(report.removedBytes()),
                       report.trashedCount() == 0 ? "삭제한 만큼 공간이 확보됩니다."
                                                  : "휴지통을 비우기 전까지 실제 공간은 늘지 않습니다.");
}

} // namespace

RemovalResult RemovalResult::of(const TrashRunReport& report, std::string_view title,
                                const std::optional<Path>& bundlePath) {
    RemovalResult result{.statusTitle = displayText(statusTitleOf(report, title)),
                         .detail = detailOf(report),
                         .problems = resultLines(report, problemsListed)};
    const std::vector<TrashRecord> problems = report.problems();
    if (problems.size() > problemsListed)
        result.moreProblems =
            composeText("그 외 {}개도 옮기지 못했습니다. 각 항목의 사유는 목록에 표시됩니다.",
                        problems.size() - problemsListed);
    if (bundlePath && std::ranges::count(problems, *bundlePath, &TrashRecord::original) > 0) {
        result.bundleNotMoved = true;
        result.statusTitle = "앱 본체를 옮기지 못했습니다";
        result.detail = "남은 데이터는 그대로 두었습니다. 관리자 권한이 필요한 앱일 수 있습니다. "
                        "Finder에서 직접 삭제해 주세요.";
    }
    return result;
}

} // namespace pebblenix
