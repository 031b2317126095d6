#include "core/trash/TrashProgress.h"

#include "platform/ByteSum.h"

#include <algorithm>

namespace pebblenix {

void TrashProgress::record(const TrashRecord& item) {
    ++completed;
    current = item.original.name();
    switch (item.outcome.kind) {
    case TrashOutcome::Kind::trashed: ++trashed; break;
    case TrashOutcome::Kind::deleted: ++deleted; break;
    case TrashOutcome::Kind::skipped: ++skipped; break;
    case TrashOutcome::Kind::failed: ++failed; break;
    }
    if (item.isRemoved())
        bytesMoved = addBytes(bytesMoved, item.bytes);
}

double TrashProgress::fraction() const {
    return total == 0 ? 1 : std::min(1.0, static_cast<double>(completed) / static_cast<double>(total));
}

TrashProgressReporter::TrashProgressReporter(std::size_t total, double interval,
                                             TrashProgressCallback callback)
    : progress_{.total = static_cast<std::int64_t>(total)}, throttle_(interval),
      callback_(std::move(callback)) {
    report();
}

void TrashProgressReporter::add(const TrashRecord& record) {
    progress_.record(record);
    progress_.finished.push_back(record);
    if (progress_.isFinished() || throttle_.isDue())
        report();
}

void TrashProgressReporter::report() {
    if (callback_)
        callback_(progress_);
    progress_.finished.clear();
}

} // namespace pebblenix
