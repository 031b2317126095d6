#include "ui/dashboard/AnalysisItem.h"

#include <algorithm>

namespace pebblenix {
namespace {

struct Description {
    AnalysisItemID item;
    std::string_view rawValue;
    std::string_view title;
    std::string_view symbol;
    Destination destination;
};

constexpr std::array<Description, 5> descriptions{{
    {AnalysisItemID::duplicatePhotos, "duplicatePhotos", "유사 사진", "photo.on.rectangle.angled",
     Destination::photos},
    {AnalysisItemID::largeVideos, "largeVideos", "큰 동영상", "video.fill", Destination::photos},
    {AnalysisItemID::duplicateFiles, "duplicateFiles", "중복 파일", "doc.on.doc.fill",
     Destination::duplicates},
    {AnalysisItemID::appLeftovers, "appLeftovers", "앱 잔여 파일", "app.badge.fill", Destination::apps},
    {AnalysisItemID::systemCache, "systemCache", "시스템 캐시", "sparkles", Destination::systemClean},
}};

const Description& describe(AnalysisItemID item) {
    return *std::ranges::find(descriptions, item, &Description::item);
}

} // namespace

std::string_view rawValue(AnalysisItemID item) {
    return describe(item).rawValue;
}

std::optional<AnalysisItemID> analysisItemFromRawValue(std::string_view text) {
    const auto* const found = std::ranges::find(descriptions, text, &Description::rawValue);
    return found == descriptions.end() ? std::nullopt : std::optional(found->item);
}

std::string_view title(AnalysisItemID item) {
    return describe(item).title;
}

std::string_view symbol(AnalysisItemID item) {
    return describe(item).symbol;
}

Destination destination(AnalysisItemID item) {
    return describe(item).destination;
}

std::vector<AnalysisItemID> AnalysisLayout::visibleItems(Edition edition) {
    using enum AnalysisItemID;
    if (edition == Edition::store)
        return {duplicatePhotos, largeVideos, duplicateFiles};
    return {duplicatePhotos, largeVideos, duplicateFiles, appLeftovers, systemCache};
}

} // namespace pebblenix
