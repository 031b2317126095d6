#include "maintenance/leftovers/OrphanApp.h"

#include "maintenance/BundleID.h"
#include "platform/ByteSum.h"
#include "platform/Format.h"

#include <algorithm>

namespace pebblenix {

std::string OrphanApp::displayName() const {
    return lastIdentifierPiece(bundleID);
}

AppLeftoverTier OrphanApp::tier() const {
    const auto highest = std::ranges::max_element(leftovers, {}, &AppLeftover::tier);
    return highest == leftovers.end() ? AppLeftoverTier::protectedItem : highest->tier;
}

std::int64_t OrphanApp::totalBytes() const {
    return sumBytes(leftovers, [](const AppLeftover& leftover) { return leftover.bytes.value_or(0); });
}

bool OrphanApp::hasUnmeasured() const {
    return std::ranges::any_of(
        leftovers, [](const AppLeftover& leftover) { return !leftover.bytes || !leftover.readable; });
}

std::string OrphanApp::sizeText() const {
    const std::int64_t bytes = totalBytes();
    if (!hasUnmeasured())
        return formatBytes(bytes);
    return bytes == 0 ? "—" : formatBytes(bytes) + "+";
}

} // namespace pebblenix
