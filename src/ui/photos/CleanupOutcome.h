#pragma once

#include "photos_core/cleanup/CleanupReport.h"

namespace pebblenix {

/// How an attempt to delete photos ended, in the words of its banner.
struct CleanupOutcome {
    bool succeeded = false;
    std::string message;

    bool operator==(const CleanupOutcome&) const = default;
};

CleanupOutcome cleanupOutcomeMessage(const CleanupReport& report);

} // namespace pebblenix
