#include "scanner/ScanBatchQueue.h"

#include "platform/Cancelled.h"

namespace pebblenix {

ScanBatch ScanBatchQueue::push(ScanBatch batch, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!creditFreed_.wait(lock, stop, [this] { return freeCredits_ > 0; }))
        return {};
    --freeCredits_;
    batches_.push_back(std::move(batch));
    ScanBatch used;
    if (!usedBatches_.empty()) {
        used = std::move(usedBatches_.back());
        usedBatches_.pop_back();
    }
    lock.unlock();
    batchArrived_.notify_one();
    return used;
}

void ScanBatchQueue::finish(std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    isFinished_ = true;
    error_ = std::move(error);
    batchArrived_.notify_one();
}

void ScanBatchQueue::drain(const std::function<void(const ScanBatch&)>& use, const std::stop_token& stop) {
    while (auto batch = pop(stop)) {
        use(*batch);
        const std::lock_guard lock(mutex_);
        usedBatches_.push_back(std::move(*batch));
        ++freeCredits_;
        creditFreed_.notify_one();
    }
}

std::optional<ScanBatch> ScanBatchQueue::pop(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    batchArrived_.wait(lock, stop, [this] { return isFinished_ || !batches_.empty(); });
    throwIfStopped(stop);
    if (error_)
        std::rethrow_exception(error_);
    if (batches_.empty())
        return std::nullopt;
    ScanBatch batch = std::move(batches_.front());
    batches_.pop_front();
    return batch;
}

} // namespace pebblenix
