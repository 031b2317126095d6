#pragma once

#include "photos_core/PhotoAssetID.h"
#include "platform/Date.h"
#include "platform/Uuid.h"

#include <algorithm>
#include <vector>

namespace pebblenix {

/// Journaled before the library is asked to delete.
struct CleanupIntent {
    Uuid planID;
    Date requestedAt;
    std::vector<PhotoAssetID> targets;

    bool operator==(const CleanupIntent&) const = default;
};

enum class CleanupResult { deleted, failed };

/// Journaled once it is known what became of an intent's targets.
struct CleanupReport {
    Uuid planID;
    Date requestedAt;
    Date completedAt;
    PhotoAssetMap<CleanupResult> results;
    std::optional<std::string> failureReason;

    std::int64_t count(CleanupResult result) const {
        return std::ranges::count_if(results, [&](const auto& entry) { return entry.second == result; });
    }

    bool operator==(const CleanupReport&) const = default;
};

} // namespace pebblenix
