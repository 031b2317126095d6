#pragma once

#include <mutex>
#include <shared_mutex>

namespace pebblenix {

/// Lives as long as a journaled removal or its undo, which the process sees through before it ends.
class RemovalUnderWay {
public:
    /// Returns once there is none in this process.
    static void waitForAll() { const std::lock_guard alone(all()); }
    /// Whether there is one in this process now.
    static bool isAny() {
        if (!all().try_lock())
            return true;
        all().unlock();
        return false;
    }

private:
    static std::shared_mutex& all() {
        static std::shared_mutex mutex;
        return mutex;
    }

    std::shared_lock<std::shared_mutex> share_{all()};
};

} // namespace pebblenix
