#pragma once

#include "maintenance/leftovers/AppLeftover.h"

#include <stop_token>

namespace pebblenix {

struct LeftoverVerdict {
    AppLeftoverTier tier = AppLeftoverTier::review;
    std::string_view reason;
};

inline constexpr LeftoverVerdict launchAgentVerdict{
    AppLeftoverTier::review, "로그인할 때 자동으로 실행되는 항목입니다. 직접 확인해야 합니다."};

/// An entry that may be a leftover, with the verdict it gets unless something protects it.
struct LeftoverProbe {
    LeftoverKind kind = LeftoverKind::applicationSupport;
    /// Within the kind's folder.
    std::string name;
    LeftoverVerdict verdict;
};

/// Measures the probe's entry. Anything doubtful comes back protected; nothing comes back when the entry
/// does not exist or its name is not plain.
std::optional<AppLeftover> inspect(const LeftoverProbe& probe, const Path& libraryRoot,
                                   const Path& logDirectory, const std::stop_token& stop);

/// Why `item` stays whatever a bundle calls itself: it is the system's, or it holds the run journals.
std::optional<std::string_view> reasonToKeep(const Path& item, const Path& logDirectory);

} // namespace pebblenix
