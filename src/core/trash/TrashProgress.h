#pragma once

#include "core/trash/TrashRunReport.h"
#include "platform/Throttle.h"

#include <functional>

namespace pebblenix {

/// A run's counters as its caller sees them.
struct TrashProgress {
    std::int64_t total = 0;
    std::int64_t completed = 0;
    std::int64_t trashed = 0;
    std::int64_t deleted = 0;
    std::int64_t failed = 0;
    std::int64_t skipped = 0;
    std::int64_t bytesMoved = 0;
    /// The name of the item finished last.
    std::optional<std::string> current;
    /// Only the records finished since the previous report.
    std::vector<TrashRecord> finished;

    /// Counts one finished record; `finished` is left alone.
    void record(const TrashRecord& item);
    bool isFinished() const { return completed >= total; }
    double fraction() const;

    bool operator==(const TrashProgress&) const = default;
};

using TrashProgressCallback = std::function<void(const TrashProgress&)>;

/// Counts a run's records and reports them: at once, then at most once an interval, and at the last item.
class TrashProgressReporter {
public:
    /// `callback` may be empty.
    TrashProgressReporter(std::size_t total, double interval, TrashProgressCallback callback);

    void add(const TrashRecord& record);
    /// Reports now, whatever the interval.
    void report();
    const TrashProgress& progress() const { return progress_; }

private:
    TrashProgress progress_;
    Throttle throttle_;
    TrashProgressCallback callback_;
};

} // namespace pebblenix
