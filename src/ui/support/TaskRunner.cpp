#include "ui/support/TaskRunner.h"

namespace pebblenix {
namespace {

constexpr double progressInterval = 0.05;

std::function<void()> deliveryOfFailure(std::exception_ptr failure, TaskRunner::Failed failed) {
    return [failure = std::move(failure), failed = std::move(failed)] {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            if (failed)
                failed(error);
            else
                qWarning("A background task failed: %s", error.what());
        }
    };
}

} // namespace

void TaskContext::post(std::function<void()> call) {
    const auto deliver = [this, call = std::move(call)] {
        if (!isDiscarded_)
            call();
    };
    QMetaObject::invokeMethod(&receiver_, deliver, Qt::QueuedConnection);
}

void TaskContext::postProgress(std::function<void()> call) {
    const std::lock_guard guard(throttleLock_);
    if (!throttle_)
        throttle_.emplace(progressInterval);
    else if (!throttle_->isDue())
        return;
    post(std::move(call));
}

TaskRunner::~TaskRunner() {
    discard();
}

void TaskRunner::requestStop() {
    if (current_)
        current_->stop_.request_stop();
}

void TaskRunner::discard() {
    requestStop();
    if (current_)
        std::exchange(current_, nullptr)->isDiscarded_ = true;
}

void TaskRunner::launch(Body body, Failed failed) {
    discard();
    const auto run = runs_.emplace(runs_.end(), receiver_);
    current_ = &run->context;
    run->thread = std::jthread([this, run, body = std::move(body), failed = std::move(failed)]() mutable {
        std::function<void()> deliver;
        try {
            deliver = body(run->context);
        } catch (const std::exception&) {
            deliver = deliveryOfFailure(std::current_exception(), std::move(failed));
        }
        // What the work owned may be large: it is freed here, before the main thread waits for this one.
        body = nullptr;
        QMetaObject::invokeMethod(
            &receiver_, [this, run, deliver = std::move(deliver)] { conclude(run, deliver); },
            Qt::QueuedConnection);
    });
}

void TaskRunner::conclude(std::list<Run>::iterator run, const std::function<void()>& deliver) {
    const bool isCurrent = current_ == &run->context;
    runs_.erase(run);
    if (isCurrent) {
        current_ = nullptr;
        deliver();
    }
}

} // namespace pebblenix
