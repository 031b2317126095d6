#pragma once

#include <memory>

namespace pebblenix {

template <auto release>
struct AvRelease {
    template <class Object>
    void operator()(Object* object) const {
        release(&object);
    }
};

/// Owns an FFmpeg object, whose `release` function takes the address of the pointer.
template <class Object, auto release>
using AvPointer = std::unique_ptr<Object, AvRelease<release>>;

} // namespace pebblenix
