#pragma once

#include "photo_library/media/MediaFormat.h"

namespace pebblenix {

/// The EXIF and XMP tags that matter here. Damaged tags read as absent.
struct ImageTags {
    std::optional<Date> capturedAt;
    /// As EXIF numbers it.
    int orientation = 1;
    bool hasFiveStars = false;

    /// Larger blocks of tags are cut here.
    static constexpr std::size_t blockLimit = 1 << 20;

    /// Of a JPEG, PNG, WebP or TIFF file; most RAW formats are TIFF files.
    static ImageTags read(MediaSource& source, MediaFormat format);

    /// `block` begins with a TIFF header, or with "Exif" and two zeros before it.
    void addExif(std::string_view block);
    void addXmp(std::string_view packet);
};

} // namespace pebblenix
