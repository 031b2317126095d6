#include "core/BackgroundActivity.h"

namespace pebblenix {

BackgroundActivity& BackgroundActivity::shared() {
    static BackgroundActivity instance;
    return instance;
}

void BackgroundActivity::begin(std::string_view reason) {
    const std::lock_guard guard(lock_);
    if (++count_ == 1)
        reason_ = reason;
}

void BackgroundActivity::end() {
    const std::lock_guard guard(lock_);
    if (count_ > 0 && --count_ == 0)
        reason_.reset();
}

std::optional<std::string> BackgroundActivity::reason() const {
    const std::lock_guard guard(lock_);
    return reason_;
}

} // namespace pebblenix
