#include "ui/photos/PhotoTab.h"

#include "platform/Format.h"

#include <fmt/format.h>

namespace pebblenix {

std::string_view title(PhotoTab tab) {
    switch (tab) {
    case PhotoTab::duplicates: return "중복 사진";
    case PhotoTab::similar: return "유사 사진";
    case PhotoTab::largeVideos: return "큰 동영상";
    case PhotoTab::screenshots: return "스크린샷";
    case PhotoTab::livePhotos: return "Live Photo";
    }
    return {};
}

std::string pillLabel(PhotoTab tab, std::optional<std::int64_t> count) {
    return count ? fmt::format("{} {}", title(tab), formatCount(*count)) : std::string(title(tab));
}

std::optional<PhotoCategory> category(PhotoTab tab) {
    switch (tab) {
    case PhotoTab::largeVideos: return PhotoCategory::largeVideo;
    case PhotoTab::screenshots: return PhotoCategory::screenshot;
    case PhotoTab::livePhotos: return PhotoCategory::livePhoto;
    default: return std::nullopt;
    }
}

bool isGroupTab(PhotoTab tab) {
    return !category(tab);
}

std::optional<PhotoTab> photoTab(AnalysisItemID analysisItem) {
    switch (analysisItem) {
    case AnalysisItemID::duplicatePhotos: return PhotoTab::similar;
    case AnalysisItemID::largeVideos: return PhotoTab::largeVideos;
    default: return std::nullopt;
    }
}

} // namespace pebblenix
