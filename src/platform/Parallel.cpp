#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pebblenix {

void forEachInParallel(std::size_t count, std::size_t threads, const std::stop_token& stop,
                       const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> hasFailed = false;
    std::exception_ptr firstFailure;
    const auto drain = [&] {
        try {
            for (std::size_t index = 0; !hasFailed && !stop.stop_requested() && (index = next++) < count;)
                work(index);
        } catch (...) {
            if (!hasFailed.exchange(true))
                firstFailure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t started = 1; started < std::min(threads, count); ++started)
            helpers.emplace_back(drain);
        drain();
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace pebblenix
