#pragma once

#include <functional>
#include <stop_token>

namespace pebblenix {

/// Calls `work` with every index below `count`, in ascending order of starting, on at most `threads`
/// threads, and returns when all calls have. After a stop or an exception no further call starts; the
/// first exception is rethrown.
void forEachInParallel(std::size_t count, std::size_t threads, const std::stop_token& stop,
                       const std::function<void(std::size_t)>& work);

} // namespace pebblenix
