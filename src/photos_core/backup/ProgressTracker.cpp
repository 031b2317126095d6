#include "photos_core/backup/ProgressTracker.h"

#include <algorithm>

namespace pebblenix {

BackupProgress ProgressTracker::update(const BackupJob& job, Date now) {
    const std::int64_t bytesDone = job.verifiedBytes();
    const double seconds = std::chrono::duration<double>(now - lastSampleTime.value_or(now)).count();
    const bool isDue = seconds > 0 && seconds >= minInterval;
    if (isDue) {
        const double measured = std::max(0.0, static_cast<double>(bytesDone - lastSampleBytes) / seconds);
        speed = speed ? alpha * measured + (1 - alpha) * *speed : measured;
    }
    if (isDue || !lastSampleTime) {
        lastSampleTime = now;
        lastSampleBytes = bytesDone;
    }

    BackupProgress progress{.verifiedItems = job.count(VerifyState::verified),
                            .failedItems = job.count(VerifyState::failed),
                            .totalItems = std::ssize(job.items),
                            .bytesDone = bytesDone,
                            .bytesPerSecond = speed,
                            .estimatedTotalBytes = estimatedTotalBytes};
    if (estimatedTotalBytes && speed > 0.0)
        progress.etaSeconds = std::max(0.0, static_cast<double>(*estimatedTotalBytes - bytesDone) / *speed);
    return progress;
}

} // namespace pebblenix
