#pragma once

#include "photo_library/media/MediaSource.h"

namespace pebblenix {

/// The tags of a TIFF file, whose directories may lie anywhere in it.
struct TiffDirectories {
    /// The main and the EXIF directory with their short texts, moved together into one small EXIF block.
    std::string exif;
    std::string xmp;

    static TiffDirectories gather(MediaSource& source);
};

} // namespace pebblenix
