#pragma once

#include "platform/File.h"
#include "platform/Sha256.h"

#include <stop_token>

// Digests are SHA-256 in lower-case hexadecimal. A file that cannot be read, or is not a regular file,
// throws `FileError`; a stop throws `Cancelled`.
namespace pebblenix {

std::string hexString(const Sha256::Digest& digest);

/// Of the first `count` bytes.
std::string headDigest(const Path& url, std::size_t count);
std::string fullDigest(const Path& url, const std::stop_token& stop = {});
/// Of all that is still unread in `file`.
std::string fullDigest(File& file, const std::stop_token& stop = {});

} // namespace pebblenix
