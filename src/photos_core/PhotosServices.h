#pragma once

#include "photos_core/PhotoIndexStore.h"
#include "photos_core/PhotoLibraryProviding.h"
#include "photos_core/ThumbnailProviding.h"
#include "photos_core/backup/FreeSpaceProviding.h"
#include "photos_core/backup/ResourceExporting.h"
#include "photos_core/cleanup/PhotoDeleting.h"
#include "photos_core/journal/JournalStore.h"
#include "photos_core/similarity/SignatureCache.h"

#include <memory>

namespace pebblenix {

/// All that the photo screens work with. Made once at start-up; copies share the services.
struct PhotosServices {
    std::shared_ptr<const PhotoLibraryProviding> library;
    std::shared_ptr<const ResourceExporting> exporter;
    std::shared_ptr<const PhotoDeleting> deleter;
    std::shared_ptr<const FreeSpaceProviding> freeSpace;
    JournalStore journal;
    std::shared_ptr<const ThumbnailProviding> thumbnails;
    std::shared_ptr<SignatureCache> signatureCache;
    std::optional<Path> signatureCacheURL;
    /// Without one, no index is read or written.
    std::optional<PhotoIndexStore> photoIndex;
};

} // namespace pebblenix
