#include "advanced_ui/leftovers/LeftoverLine.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {

LeftoverLine LeftoverLine::of(const AppLeftover& leftover, QString failure) {
    return {.title = displayText(pebblenix::title(leftover.kind)),
            .badge = Badge::of(leftover.tier, !leftover.bytes),
            .path = displayPath(leftover.url),
            .reason = displayText(leftover.reason),
            .sizeText = leftover.bytes ? displayText(formatBytes(*leftover.bytes)) : QString(),
            .isSelectable = leftover.isSelectable(),
            .failure = std::move(failure)};
}

} // namespace pebblenix
