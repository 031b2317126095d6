#pragma once

#include "photo_library/media/MediaSource.h"

namespace pebblenix {

enum class MediaFormat { jpeg, png, webp, tiff, gif, heif, movie, unknown };

/// By the file's first bytes: its name may lie, and no decoder but these is ever to see a user's file.
MediaFormat formatOf(MediaSource& source);

} // namespace pebblenix
