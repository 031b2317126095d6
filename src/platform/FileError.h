#pragma once

#include "platform/Path.h"

#include <stdexcept>

namespace pebblenix {

/// A failed file operation. `what()` is a Korean sentence fit to be shown; it names no file.
class FileError : public std::runtime_error {
public:
    FileError(int code, Path path);

    /// An `errno` value.
    int code() const { return code_; }
    const Path& path() const { return path_; }
    bool isMissing() const;
    bool isPermissionDenied() const;
    bool isOutOfSpace() const;

private:
    int code_;
    Path path_;
};

/// The sentence for an `errno` value.
std::string describeError(int code);

} // namespace pebblenix
