#pragma once

#include "ui/dashboard/AnalysisProvider.h"

namespace pebblenix {

class PhotosViewModel;

namespace PhotoAnalysisRunner {

/// The dashboard's analyses of duplicate photos and large videos. They work through `model`, so the photos
/// screen shows what they found, and refuse to run while it is busy or holds a selection or a plan.
AnalysisProviders providers(const std::shared_ptr<PhotosViewModel>& model);

} // namespace PhotoAnalysisRunner

} // namespace pebblenix
