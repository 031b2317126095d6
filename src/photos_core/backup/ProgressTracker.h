#pragma once

#include "photos_core/backup/BackupJob.h"

namespace pebblenix {

struct BackupProgress {
    std::int64_t verifiedItems = 0;
    std::int64_t failedItems = 0;
    std::int64_t totalItems = 0;
    std::int64_t bytesDone = 0;
    std::optional<double> bytesPerSecond;
    /// Never negative, but it can be far beyond any integer after a stall.
    std::optional<double> etaSeconds;
    std::optional<std::int64_t> estimatedTotalBytes;

    bool operator==(const BackupProgress&) const = default;
};

/// Smooths the speed of one backup run.
struct ProgressTracker {
    std::optional<std::int64_t> estimatedTotalBytes;
    std::optional<Date> lastSampleTime;
    std::int64_t lastSampleBytes = 0;
    /// In bytes per second.
    std::optional<double> speed;
    /// The weight of the newest sample.
    double alpha = 0.3;
    /// The least number of seconds between two samples.
    double minInterval = 0.2;

    /// Scans the whole job.
    BackupProgress update(const BackupJob& job, Date now);
};

} // namespace pebblenix
