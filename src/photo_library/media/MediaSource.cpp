#include "photo_library/media/MediaSource.h"

#include "platform/FileError.h"

namespace pebblenix {

MediaSource::MediaSource(const Path& path, std::stop_token stop)
    : file_(File::openForReading(path, FollowLink::no)), size_(file_.status().size), stop_(std::move(stop)) {}

bool MediaSource::isAbandoned() const {
    return hasFailed_ || stop_.stop_requested() || std::chrono::steady_clock::now() > deadline_;
}

std::size_t MediaSource::read(void* buffer, std::size_t count) noexcept {
    const std::size_t read = readAt(position_, {static_cast<char*>(buffer), count});
    position_ += static_cast<std::int64_t>(read);
    return read;
}

std::size_t MediaSource::readAt(std::int64_t offset, std::span<char> buffer) noexcept {
    if (offset < 0 || offset >= size_ || isAbandoned())
        return 0;
    try {
        return file_.readAt(offset, buffer.first(std::min<std::size_t>(buffer.size(), size_ - offset)));
    } catch (const FileError&) {
        hasFailed_ = true;
        return 0;
    }
}

std::string MediaSource::bytes(std::int64_t offset, std::size_t count) {
    std::string result(std::min<std::size_t>(count, size_), '\0');
    result.resize(readAt(offset, result));
    return result;
}

} // namespace pebblenix
