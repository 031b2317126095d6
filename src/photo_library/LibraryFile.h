#pragma once

#include "platform/FileStatus.h"

namespace pebblenix {

/// What a file can be to an asset, in the order in which the files of one stem claim each other.
enum class FileRole { cameraImage, otherImage, raw, video, sidecar };

/// By the extension; nothing for a hidden name and for a file that is no part of the library.
std::optional<FileRole> roleOf(std::string_view name);

/// What the files that may belong together share: the path without its extension, and for a sidecar
/// named like "IMG_1.jpg.xmp" without both.
std::string_view familyOf(std::string_view path);

/// The part of a file's status that differs once the file was edited or replaced, also with its size and its
/// date kept. The device is left out: a reboot may renumber it.
struct FileVersion {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    Date modifiedAt;
    /// In nanoseconds since 1970. No program can set it.
    std::int64_t statusChangeTime = 0;

    static FileVersion of(const FileStatus& status);
    Date statusChangedAt() const;
    void appendStamp(std::string& text) const;

    bool operator==(const FileVersion&) const = default;
};

/// One regular file of the library, as it was when its folder was read.
struct LibraryFile {
    /// Relative to the library.
    std::string path;
    FileRole role = FileRole::cameraImage;
    FileVersion version;

    std::string_view name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
    /// Names this version of this file.
    std::string resourceID() const;
};

} // namespace pebblenix
