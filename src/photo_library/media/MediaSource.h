#pragma once

#include "platform/File.h"

#include <chrono>
#include <stop_token>

namespace pebblenix {

/// A media file as decoders read it. Once its time is up, its token is stopped or a read failed, it gives
/// no more bytes, which ends every decoder that draws from it. For one thread at a time.
class MediaSource {
public:
    static constexpr std::chrono::seconds timeLimit{20};

    /// Follows no link. Throws `FileError`.
    explicit MediaSource(const Path& path, std::stop_token stop = {});

    std::int64_t size() const { return size_; }
    /// What was decoded from an abandoned source is incomplete.
    bool isAbandoned() const;

    std::int64_t position() const { return position_; }
    void seek(std::int64_t position) { position_ = position; }
    /// Gives fewer bytes than asked for at the end of the file. Never throws, so C libraries may call it.
    std::size_t read(void* buffer, std::size_t count) noexcept;
    /// Leaves the position as it is.
    std::string bytes(std::int64_t offset, std::size_t count);

private:
    std::size_t readAt(std::int64_t offset, std::span<char> buffer) noexcept;

    File file_;
    std::int64_t size_;
    std::int64_t position_ = 0;
    std::stop_token stop_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + timeLimit;
    bool hasFailed_ = false;
};

} // namespace pebblenix
