#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace pebblenix {

/// Sizes come from stored files and sparse files, so their sums saturate instead of overflowing.
constexpr std::int64_t addBytes(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? Limits::max() : Limits::min()) : sum;
}

constexpr std::int64_t multiplyBytes(std::int64_t bytes, std::int64_t count) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t product = 0;
    if (__builtin_mul_overflow(bytes, count, &product))
        return (bytes < 0) == (count < 0) ? Limits::max() : Limits::min();
    return product;
}

/// `bytesOf` is a function or a member pointer.
template <class Range, class Projection = std::identity>
std::int64_t sumBytes(const Range& items, Projection bytesOf = {}) {
    std::int64_t sum = 0;
    for (const auto& item : items)
        sum = addBytes(sum, std::invoke(bytesOf, item));
    return sum;
}

} // namespace pebblenix
