#include "advanced_ui/support/Badge.h"

namespace pebblenix {

Badge Badge::of(CleanupRisk risk) {
    switch (risk) {
    case CleanupRisk::safeCandidate: return {.text = "안전", .isSafe = true};
    case CleanupRisk::reviewRequired: return {.text = "검토 필요", .needsReview = true};
    case CleanupRisk::protectedOrUnknown: break;
    }
    return {.text = "보호됨"};
}

Badge Badge::of(AppLeftoverTier tier, bool isUnreadable) {
    Badge badge{.isSafe = tier == AppLeftoverTier::certain, .needsReview = tier == AppLeftoverTier::review};
    if (isUnreadable)
        badge.text = "읽을 수 없음";
    else if (badge.isSafe)
        badge.text = "확실";
    else
        badge.text = badge.needsReview ? "검토 필요" : "보호";
    return badge;
}

} // namespace pebblenix
