#include "photo_library/LivePhotosServices.h"

#include "photo_library/FolderExporter.h"
#include "photo_library/FolderPhotoLibrary.h"
#include "photo_library/FolderThumbnails.h"

namespace pebblenix {

PhotosServices livePhotosServices(const Places& places, DeletionConfirmation confirmDeletion) {
    const LibraryFolder folder(places.pictures);
    const Path support = places.supportFolder();
    const Path signatureCacheFile = support / "similarity-cache.json";
    const Path states = support / "PhotoStates";
    return {
        .library = std::make_shared<FolderPhotoLibrary>(folder, LibraryStateStore(states)),
        .exporter = std::make_shared<FolderExporter>(folder),
        .deleter = std::make_shared<FolderDeleter>(folder, std::move(confirmDeletion)),
        .freeSpace = std::make_shared<SystemFreeSpace>(),
        .journal = {places.photoJournal()},
        .thumbnails = std::make_shared<FolderThumbnails>(folder),
        .signatureCache = std::make_shared<SignatureCache>(signatureCacheFile),
        .signatureCacheURL = signatureCacheFile,
        .photoIndex = PhotoIndexStore{.fileURL = support / "photo-index.json", .tokenFolder = states},
    };
}

} // namespace pebblenix
