#pragma once

#include "platform/DirectoryEnumerator.h"

// The system keeps no history of changes across restarts, so it is derived from the files' status times,
// which no program can set.
namespace pebblenix {

/// In nanoseconds since 1970. No later change is stamped with an earlier time.
std::uint64_t currentHistoryMoment();

/// Names the volumes and the very folders that `roots` lead to, and outlasts a restart. Nothing when the
/// first root cannot be opened or its volume allows no history.
std::optional<std::string> historyIdentity(const std::vector<Path>& roots);

struct HistoryReplay {
    enum class Extent { ownEntries, everythingBelow };

    std::vector<Path> roots;
    /// What the functions above gave at the point from which changes are wanted.
    std::uint64_t moment = 0;
    std::string identity;
    /// In seconds.
    double timeout = 0;
    /// Its `shouldEnter` leaves out the folders whose changes are of no interest.
    EnumerationOptions enumeration;
    /// Hears, on the replaying thread, of every folder that changed or may have.
    std::function<void(const Path& folder, Extent)> onChange;
    /// Hears of every other folder that holds a file with further names.
    std::function<void(const Path& folder)> onHardLinks;
};

/// False when what `onChange` heard cannot be trusted to be everything: the clock was set back, the roots
/// are other folders now, the time ran out or the replay was stopped.
[[nodiscard]] bool replayHistory(const HistoryReplay& replay);

} // namespace pebblenix
