#pragma once

#include <functional>
#include <memory>

namespace pebblenix {

/// Calls `release` on a pool thread when this is the main thread, else at once.
void releaseOffMainThread(std::function<void()> release);

/// Makes a shared constant of so many parts that freeing it would stall the window: wherever its last owner
/// lets go, it is not freed on the main thread.
template <class Value, class... Arguments>
std::shared_ptr<const Value> shareLarge(Arguments&&... arguments) {
    return {new Value(std::forward<Arguments>(arguments)...),
            [](const Value* value) { releaseOffMainThread([value] { delete value; }); }};
}

} // namespace pebblenix
