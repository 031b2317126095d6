#pragma once

#include <exception>
#include <stop_token>

namespace pebblenix {

/// Ends work whose stop token was triggered.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "작업을 중지했습니다."; }
};

inline void throwIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested())
        throw Cancelled();
}

} // namespace pebblenix
