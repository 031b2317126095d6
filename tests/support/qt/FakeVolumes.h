#pragma once

#include "core/VolumeInfo.h"

#include <mutex>

namespace pebblenix::test {

/// One of 100 GB.
inline VolumeInfo volume(const char* name, const char* point, int availableGigabytes = 50,
                         bool isInternal = true) {
    constexpr std::int64_t gigabyte = 1'000'000'000;
    return {.name = name,
            .url = Path(point),
            .totalBytes = 100 * gigabyte,
            .availableBytes = availableGigabytes * gigabyte,
            .isInternal = isInternal};
}

/// Fails until it is given its volumes.
class FakeVolumes : public VolumeProviding {
public:
    std::vector<VolumeInfo> volumes() const override {
        const std::lock_guard guard(lock_);
        return volumes_.value();
    }

    void set(const std::vector<VolumeInfo>& volumes) {
        const std::lock_guard guard(lock_);
        volumes_ = volumes;
    }

private:
    mutable std::mutex lock_;
    std::optional<std::vector<VolumeInfo>> volumes_;
};

} // namespace pebblenix::test
