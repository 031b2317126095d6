#pragma once

#include "core/FileFingerprint.h"

#include <set>

namespace pebblenix {

enum class CleanupRisk { safeCandidate, reviewRequired, protectedOrUnknown };
enum class Disposal { trash, permanent };

/// One file or folder offered for removal.
struct CleanupCandidate {
    Path url;
    std::string title;
    std::string reason;
    std::int64_t bytes = 0;
    CleanupRisk risk = CleanupRisk::reviewRequired;
    /// Taken when the item was offered.
    FileFingerprint fingerprint;
    /// The duplicate group whose guard protects the last copy.
    std::optional<std::string> groupID;
    /// Bundle identifiers of the applications that must not be running.
    std::set<std::string> blockedWhileRunning;
    Disposal disposal = Disposal::trash;

    const std::string& id() const { return url.string(); }
    bool isSelectable() const { return risk != CleanupRisk::protectedOrUnknown; }

    CleanupCandidate withDisposal(Disposal other) const {
        CleanupCandidate copy = *this;
        copy.disposal = other;
        return copy;
    }

    bool operator==(const CleanupCandidate&) const = default;
};

} // namespace pebblenix
