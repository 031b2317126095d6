#include "ui/photos/CleanupOutcome.h"

#include "platform/Format.h"

#include <fmt/format.h>

namespace pebblenix {

CleanupOutcome cleanupOutcomeMessage(const CleanupReport& report) {
    const std::int64_t deleted = report.count(CleanupResult::deleted);
    const std::int64_t failed = report.count(CleanupResult::failed);
    if (deleted > 0) {
        std::string message = fmt::format(
            "사진 {}개를 삭제했습니다. 사진 앱의 ‘최근 삭제된 항목’에서 30일 안에 되살릴 수 있습니다.",
            formatCount(deleted));
        if (failed > 0)
            message += fmt::format(" {}개는 삭제되지 않았습니다.", formatCount(failed));
        return {.succeeded = true, .message = message};
    }
    if (failed == 0)
        return {.message = "삭제할 사진이 없었습니다."};

    std::string message =
        "사진이 삭제되지 않았습니다. macOS의 사진 삭제 확인 창에서 취소했거나, 사진을 지울 수 없었습니다.";
    if (report.failureReason)
        message += fmt::format(" ({})", *report.failureReason);
    return {.message = message};
}

} // namespace pebblenix
