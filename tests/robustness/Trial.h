#pragma once

#include <random>
#include <stdexcept>
#include <string>

// What the crash test and the fuzzer share.
namespace pebblenix::test {

struct BrokenPromise : std::logic_error {
    using std::logic_error::logic_error;
};

inline void require(bool holds, const std::string& otherwise) {
    if (!holds)
        throw BrokenPromise(otherwise);
}

/// The same seed and stream always give the same choices.
class Dice {
public:
    Dice(unsigned long seed, unsigned long stream) {
        std::seed_seq both{seed, stream};
        engine_.seed(both);
    }

    /// 0 when `limit` is.
    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : engine_() % limit; }
    bool oneIn(std::size_t cases) { return below(cases) == 0; }
    auto& pick(auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937_64 engine_;
};

} // namespace pebblenix::test
