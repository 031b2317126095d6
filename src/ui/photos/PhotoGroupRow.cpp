#include "ui/photos/PhotoGroupRow.h"

#include "platform/ByteSum.h"
#include "platform/Format.h"

#include <fmt/format.h>

#include <algorithm>

namespace pebblenix {
namespace {

constexpr std::string_view duplicatePrefix = "duplicate:";
constexpr std::string_view similarPrefix = "similar:";

PhotoGroupRow makeRow(std::string_view prefix, const PhotoGroup& group, const PhotoAssetLookup& assetIndex) {
    const auto isOfUnknownSize = [&](const PhotoAssetID& id) {
        const auto entry = assetIndex.find(id);
        return id != group.recommended && entry != assetIndex.end() && entry->second->hasUnknownSize();
    };
    return {.id = std::string(prefix) + group.id,
            .assetIDs = group.assetIDs,
            .recommended = group.recommended,
            .reason = group.reason,
            .reclaimableBytes = group.reclaimableEstimatedBytes,
            .unknownSizeMembers = std::ranges::count_if(group.assetIDs, isOfUnknownSize)};
}

} // namespace

PhotoGroupRow PhotoGroupRow::duplicate(const DuplicatePhotoGroup& group, const PhotoAssetLookup& assetIndex) {
    return makeRow(duplicatePrefix, group, assetIndex);
}

PhotoGroupRow PhotoGroupRow::similar(const SimilarGroup& group, const PhotoAssetLookup& assetIndex) {
    return makeRow(similarPrefix, group, assetIndex);
}

bool PhotoGroupRow::isSimilar() const {
    return id.starts_with(similarPrefix);
}

std::string PhotoGroupRow::reclaimText() const {
    if (unknownSizeMembers > 0 && unknownSizeMembers >= std::ssize(assetIDs) - 1)
        return fmt::format("정리 시 크기 미확인 {}장", formatCount(unknownSizeMembers));
    return "정리 시 " + estimatedSizeText(reclaimableBytes, unknownSizeMembers);
}

VisibleRows visibleRows(std::span<const PhotoGroupRow> rows) {
    const auto shown = rows.first(std::min(rows.size(), maxListedGroups));
    return {.shown = shown, .hiddenCount = std::ssize(rows) - std::ssize(shown)};
}

std::string reclaimLine(std::span<const PhotoGroupRow> rows) {
    const std::int64_t bytes = sumBytes(rows, &PhotoGroupRow::reclaimableBytes);
    const std::int64_t unknown = sumBytes(rows, &PhotoGroupRow::unknownSizeMembers);
    if (bytes == 0 && unknown > 0)
        return fmt::format("정리 용량 크기 미확인 {}개", formatCount(unknown));
    return "정리 시 " + estimatedSizeText(bytes, unknown);
}

} // namespace pebblenix
