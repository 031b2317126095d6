#pragma once

#include "platform/Path.h"

#include <cstdint>
#include <optional>

namespace pebblenix {

class FreeSpaceProviding {
public:
    virtual ~FreeSpaceProviding() = default;
    /// Nothing when it cannot be read. Callable from any thread; it can block as long as the volume does.
    virtual std::optional<std::int64_t> freeBytes(const Path& folder) const = 0;
};

class SystemFreeSpace final : public FreeSpaceProviding {
public:
    std::optional<std::int64_t> freeBytes(const Path& folder) const override;
};

} // namespace pebblenix
