#pragma once

#include <atomic>
#include <memory>

namespace pebblenix::test {

/// Holds background work back while a test looks at the window. It opens when it ends.
class Gate {
public:
    Gate() = default;
    ~Gate() { open(); }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    void open() {
        isOpen_->store(true);
        isOpen_->notify_all();
    }
    /// A call that waits until the gate is open. It may outlive the gate.
    auto passage() const {
        return [isOpen = isOpen_] { isOpen->wait(false); };
    }

private:
    std::shared_ptr<std::atomic<bool>> isOpen_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace pebblenix::test
