#pragma once

#include <chrono>

namespace pebblenix {

/// Spaces the progress reports of one thread.
class Throttle {
public:
    /// The first interval begins now.
    explicit Throttle(double seconds) : interval_(seconds) {}

    /// True when the interval has passed; the next one then begins.
    bool isDue() {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < interval_)
            return false;
        last_ = now;
        return true;
    }

private:
    std::chrono::duration<double> interval_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

} // namespace pebblenix
