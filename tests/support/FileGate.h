#pragma once

#include "platform/FileHook.h"

#include <atomic>
#include <chrono>
#include <future>

namespace pebblenix::test {

/// Holds work up at a known point: of the operations of one kind below a folder it lets `passes` go by, and
/// makes the rest wait until it is opened. It is a `FileHook`, so it must outlive the work it watches.
class FileGate {
public:
    FileGate(FileOperation operation, Path folder, int passes)
        : passesLeft_(passes),
          hook_(
              [this, operation, folder = std::move(folder)](FileOperation seen, const Path& path) {
                  if (seen == operation && path.liesIn(folder) && --passesLeft_ < 0)
                      opened_.wait_for(patience);
                  return 0;
              },
              operation == FileOperation::status) {}

    bool isReached() const { return passesLeft_ < 0; }
    void open() { opening_.set_value(); }

private:
    /// So that a test which fails before it opens the gate still ends.
    static constexpr std::chrono::seconds patience{40};

    std::atomic<int> passesLeft_;
    std::promise<void> opening_;
    std::shared_future<void> opened_ = opening_.get_future();
    FileHook hook_;
};

} // namespace pebblenix::test
