#pragma once

#include "photo_library/FolderDeleter.h"
#include "photos_core/PhotosServices.h"
#include "platform/Places.h"

namespace pebblenix {

/// The services over the user's pictures folder, with their journal and caches in the support folder.
/// Reads the signature cache once; never fails and makes no folder.
PhotosServices livePhotosServices(const Places& places, DeletionConfirmation confirmDeletion);

} // namespace pebblenix
