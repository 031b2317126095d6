#pragma once

#include "ui/dashboard/AnalysisProvider.h"

namespace pebblenix {

/// Where one analysis item stands.
struct AnalysisState {
    enum class Kind { notAnalyzed, running, done, failed, unavailable };

    Kind kind = Kind::notAnalyzed;
    /// Empty unless `done`.
    AnalysisResult result;
    /// Why the item `failed` or is `unavailable`.
    std::string message;

    bool operator==(const AnalysisState&) const = default;
};

} // namespace pebblenix
