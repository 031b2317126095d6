#pragma once

#include "platform/Throttle.h"

#include <QObject>

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace pebblenix {

/// What a task's work has of its runner. Usable from any thread until the work returns.
class TaskContext {
public:
    std::stop_token stopToken() const { return stop_.get_token(); }

    /// Calls `call` on the main thread, in the order of posting and before the task's end, unless the
    /// task has been discarded by then.
    void post(std::function<void()> call);
    /// Like `post`, but drops the call when it follows the last one too closely to be seen.
    void postProgress(std::function<void()> call);

private:
    friend class TaskRunner;
    explicit TaskContext(QObject& receiver) : receiver_(receiver) {}

    QObject& receiver_;
    std::stop_source stop_;
    std::mutex throttleLock_;
    std::optional<Throttle> throttle_;
    /// Main thread only.
    bool isDiscarded_ = false;
};

/// Runs one task at a time off the main thread and brings its results back. Main thread only.
///
/// The work must own all it uses, since it may outlive the moment it was discarded. The calls that come
/// back may use the runner's owner freely: none is made once the runner is gone.
class TaskRunner {
public:
    using Failed = std::function<void(const std::exception&)>;

    TaskRunner() = default;
    /// Asks all work to stop and waits for it.
    ~TaskRunner();

    /// Discards the current task and starts `work(TaskContext&)` on a thread of its own. Then either `done`
    /// gets what it returned or `failed` what it threw, `Cancelled` included; by then `isRunning` is false.
    /// `failed` may be left out for work that cannot fail, or that is only ever discarded.
    template <class Work, class Done>
    void start(Work work, Done done, Failed failed = {}) {
        launch(
            [work = std::move(work),
             done = std::move(done)](TaskContext& task) mutable -> std::function<void()> {
                using Result = decltype(work(task));
                if constexpr (std::is_void_v<Result>) {
                    work(task);
                    return std::move(done);
                } else {
                    return [result = std::make_shared<Result>(work(task)),
                            finish = std::move(done)]() mutable { finish(std::move(*result)); };
                }
            },
            std::move(failed));
    }

    bool isRunning() const { return current_ != nullptr; }
    /// Asks the work to stop; its end is still reported.
    void requestStop();
    /// Asks the work to stop and drops all that it has not yet delivered.
    void discard();

private:
    /// Does the work and returns the call that delivers its result.
    using Body = std::function<std::function<void()>(TaskContext&)>;

    struct Run {
        explicit Run(QObject& receiver) : context(receiver) {}

        TaskContext context;
        std::jthread thread;
    };

    void launch(Body body, Failed failed);
    void conclude(std::list<Run>::iterator run, const std::function<void()>& deliver);

    /// Outlives the threads, and takes their undelivered calls with it.
    QObject receiver_;
    std::list<Run> runs_;
    TaskContext* current_ = nullptr;
};

} // namespace pebblenix
