#pragma once

#include "photos_core/cleanup/CleanupPlan.h"

namespace pebblenix {

struct UserApproval {
    Date approvedAt;
    bool acknowledgedSyncWarning = false;
};

/// Ends a cleanup before it has deleted anything.
struct CleanupError : std::exception {
    enum class Kind { notApproved, journalUnavailable };

    explicit CleanupError(Kind why) : kind(why) {}
    const char* what() const noexcept override;

    Kind kind;
};

namespace CleanupGate {

/// The assets that may be handed to the deleter, in plan order. Throws `notApproved` without the user's
/// acknowledgement, and for a plan with a target that it excludes, protects or does not describe.
std::vector<PhotoAssetInfo> admit(const CleanupPlan& plan, const UserApproval& approval);

} // namespace CleanupGate

} // namespace pebblenix
