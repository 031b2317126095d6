#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace pebblenix {

/// The guard around all long work that the user started. Overlapping operations share one activity,
/// which bears the reason of the first. Linux throttles no busy program, so the activity holds nothing.
class BackgroundActivity {
public:
    static BackgroundActivity& shared();

    void begin(std::string_view reason);
    /// Does nothing when no work is counted.
    void end();
    /// Nothing while idle.
    std::optional<std::string> reason() const;

    template <class Operation>
    auto run(std::string_view reason, Operation&& operation) {
        struct Share {
            BackgroundActivity& activity;
            ~Share() { activity.end(); }
        };
        begin(reason);
        const Share share{*this};
        return std::forward<Operation>(operation)();
    }

private:
    BackgroundActivity() = default;

    mutable std::mutex lock_;
    std::int64_t count_ = 0;
    std::optional<std::string> reason_;
};

} // namespace pebblenix
