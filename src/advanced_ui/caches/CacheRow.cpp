#include "advanced_ui/caches/CacheRow.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {

CacheRow CacheRow::of(const CleanupCandidate& cache, bool isSelected) {
    return {.key = rowKey(cache.id()),
            .title = displayText(cache.title),
            .badge = Badge::of(cache.risk),
            .reason = displayText(cache.reason),
            .path = displayPath(cache.url),
            .sizeText = displayText(formatBytes(cache.bytes)),
            .isSelectable = cache.isSelectable(),
            .isSelected = isSelected};
}

} // namespace pebblenix
