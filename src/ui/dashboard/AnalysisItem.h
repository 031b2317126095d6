#pragma once

#include "core/Edition.h"
#include "ui/shell/Destination.h"

#include <vector>

namespace pebblenix {

/// The kinds of cleanable space that the dashboard analyses.
enum class AnalysisItemID { duplicatePhotos, largeVideos, duplicateFiles, appLeftovers, systemCache };

std::string_view rawValue(AnalysisItemID item);
std::optional<AnalysisItemID> analysisItemFromRawValue(std::string_view text);

std::string_view title(AnalysisItemID item);
std::string_view symbol(AnalysisItemID item);
/// The screen on which the item is reviewed.
Destination destination(AnalysisItemID item);

namespace AnalysisLayout {

std::vector<AnalysisItemID> visibleItems(Edition edition);

} // namespace AnalysisLayout

} // namespace pebblenix
