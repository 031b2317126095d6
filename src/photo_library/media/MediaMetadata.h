#pragma once

#include "platform/Date.h"

#include <QSize>

namespace pebblenix {

/// What a file says about itself; whatever it does not say keeps its default.
struct MediaMetadata {
    /// As shown, that is after any rotation.
    QSize size{0, 0};
    /// In seconds.
    double duration = 0;
    std::optional<Date> capturedAt;
    bool isFavorite = false;
};

} // namespace pebblenix
