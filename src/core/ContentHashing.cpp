#include "core/ContentHashing.h"

#include "platform/Cancelled.h"

#include <fmt/format.h>

namespace pebblenix {
namespace {

constexpr std::size_t chunkSize = 1 << 20;

} // namespace

std::string hexString(const Sha256::Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string headDigest(const Path& url, std::size_t count) {
    const auto head = std::make_unique_for_overwrite<char[]>(count);
    Sha256 hasher;
    hasher.update({head.get(), File::openForReading(url).read({head.get(), count})});
    return hexString(hasher.finish());
}

std::string fullDigest(const Path& url, const std::stop_token& stop) {
    File file = File::openForReading(url);
    return fullDigest(file, stop);
}

std::string fullDigest(File& file, const std::stop_token& stop) {
    // Kept for the thread's life: a fresh buffer of this size costs a page fault for every 4 KB read.
    thread_local std::vector<char> chunk(chunkSize);
    Sha256 hasher;
    for (std::size_t count = chunkSize; count == chunkSize;) {
        throwIfStopped(stop);
        count = file.read(chunk);
        hasher.update({chunk.data(), count});
    }
    return hexString(hasher.finish());
}

} // namespace pebblenix
