#include "ui/backup/BackupBarModel.h"

#include <fmt/format.h>

namespace pebblenix {

BackupBarModel BackupBarModel::make(const Situation& situation) {
    std::string headline = fmt::format("{} · {}", situation.scope.title(), situation.summary.countText());
    if (situation.destinationName)
        headline += " → " + *situation.destinationName;

    if (situation.isBackingUp)
        return {.headline = headline,
                .detail = "백업 및 검증 중…",
                .action = Action::stop,
                .isActionEnabled = true};
    if (situation.hasStartedJob) {
        return {.headline = headline,
                .detail = situation.shortfall.value_or(
                    "이 화면의 백업 작업이 끝났습니다. 다른 범위나 대상으로 백업하려면 새 백업을 만드세요."),
                .detailNeedsAttention = situation.shortfall.has_value(),
                .action = Action::newBackup,
                .isActionEnabled = !situation.isBusy};
    }
    if (const auto obstacle = message(situation.readiness))
        return {.headline = headline, .detail = std::string(*obstacle), .detailNeedsAttention = true};
    return {.headline = headline,
            .detail = "공간 충분 · 검증된 사진만 정리할 수 있습니다",
            .isActionEnabled = !situation.isBusy};
}

} // namespace pebblenix
