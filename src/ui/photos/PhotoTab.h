#pragma once

#include "photos_core/LibraryAnalyzer.h"
#include "ui/dashboard/AnalysisItem.h"

#include <array>

namespace pebblenix {

enum class PhotoTab { duplicates, similar, largeVideos, screenshots, livePhotos };

inline constexpr std::array allPhotoTabs{PhotoTab::duplicates, PhotoTab::similar, PhotoTab::largeVideos,
                                         PhotoTab::screenshots, PhotoTab::livePhotos};

std::string_view title(PhotoTab tab);
/// The title, and the count where there is one.
std::string pillLabel(PhotoTab tab, std::optional<std::int64_t> count);

/// Nothing for a tab that lists groups.
std::optional<PhotoCategory> category(PhotoTab tab);
bool isGroupTab(PhotoTab tab);

/// The tab on which a dashboard item is reviewed; nothing for an item that is not about photos.
std::optional<PhotoTab> photoTab(AnalysisItemID analysisItem);

} // namespace pebblenix
