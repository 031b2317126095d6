#pragma once

#include "core/RemovalUnderWay.h"
#include "core/trash/TrashProgress.h"

namespace pebblenix {

/// Ends a run before it has touched anything.
struct TrashError : std::exception {
    enum class Kind { notApproved, logUnavailable };

    explicit TrashError(Kind why) : kind(why) {}
    const char* what() const noexcept override;

    Kind kind;
};

/// The frame of every removal run: no item is acted on unless the journal could be written before it.
class JournaledRun {
public:
    struct Settings {
        Path logDirectory;
        Date startedAt;
        std::optional<CleanupSource> source;
        std::size_t itemCount = 0;
        double progressInterval = 0.1;
    };
    /// Acts on the item and fills in the record's outcome and `trashedTo`.
    using Action = std::function<void(TrashRecord&)>;

    /// Writes the empty journal and makes the first progress report, or throws `TrashError`.
    JournaledRun(const Settings& settings, TrashProgressCallback progress);

    /// Decides the next item with `act`, or skips it when an earlier save failed, and records it.
    const TrashRecord& process(const Path& original, std::int64_t bytes, const Action& act);
    const TrashRunReport& report() const { return report_; }

private:
    static TrashRunReport begin(const Settings& settings);
    bool isSaveDue() const;

    RemovalUnderWay underWay_;
    Path logDirectory_;
    TrashRunReport report_;
    std::size_t savedRecords_ = 0;
    TrashProgressReporter reporter_;
    bool isHalted_ = false;
};

} // namespace pebblenix
