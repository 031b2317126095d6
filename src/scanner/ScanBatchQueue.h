#pragma once

#include "scanner/FileScanner.h"

#include <condition_variable>
#include <deque>

namespace pebblenix {

using ScanBatch = std::vector<ScannedFolder>;

/// Carries batches from the walkers to one consumer. Each batch holds a credit until the consumer has used
/// it, so the walkers cannot run away from the consumer. Used batches go back to the walkers, so that the
/// consumer spends no time on freeing what the walkers allocated.
class ScanBatchQueue {
public:
    explicit ScanBatchQueue(std::size_t credits) : freeCredits_(credits) {}

    /// Waits for a credit; drops the batch after a stop. Gives a batch that the consumer has used, or an
    /// empty one.
    ScanBatch push(ScanBatch batch, const std::stop_token& stop);
    /// No batch follows. `error`, if any, ends the consumer.
    void finish(std::exception_ptr error = nullptr);

    /// Hands every batch to `use`, in the order of arrival, until the queue is finished. Throws `Cancelled`.
    void drain(const std::function<void(const ScanBatch&)>& use, const std::stop_token& stop);

private:
    std::optional<ScanBatch> pop(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any creditFreed_;
    std::condition_variable_any batchArrived_;
    std::size_t freeCredits_;
    std::deque<ScanBatch> batches_;
    /// Used; never more than the credits.
    std::vector<ScanBatch> usedBatches_;
    bool isFinished_ = false;
    std::exception_ptr error_;
};

} // namespace pebblenix
