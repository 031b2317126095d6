#pragma once

#include "photos_core/PhotoAssetInfo.h"

#include <functional>
#include <stop_token>

namespace pebblenix {

/// A resource is no longer what it was when it was listed.
struct ResourceError : std::exception {
    enum class Kind { missing, changed };

    explicit ResourceError(Kind why) : kind(why) {}
    const char* what() const noexcept override {
        return kind == Kind::missing ? "사진이 보관함에 없습니다." : "사진이 백업 이후 변경되었습니다.";
    }

    Kind kind;
};

class ResourceExporting {
public:
    using Sink = std::function<void(std::string_view bytes)>;

    virtual ~ResourceExporting() = default;

    /// Hands all bytes of the resource to `sink`, piece by piece, and returns only if they are those of
    /// the version that `resource.id` names, from the first byte to the last. Throws `ResourceError`,
    /// `FileError` for what cannot be read just now, `Cancelled`, and whatever `sink` throws. Callable
    /// from any thread.
    virtual void exportResource(const PhotoAssetID& asset, const PhotoResourceInfo& resource,
                                const Sink& sink, const std::stop_token& stop) const = 0;
};

} // namespace pebblenix
