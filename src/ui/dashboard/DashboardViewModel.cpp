#include "ui/dashboard/DashboardViewModel.h"

#include <algorithm>

namespace pebblenix {

DashboardViewModel::DashboardViewModel(std::shared_ptr<const VolumeProviding> provider, Path home)
    : provider_(std::move(provider)), home_(std::move(home)) {}

std::optional<VolumeInfo> DashboardViewModel::primaryVolume(const std::vector<VolumeInfo>& volumes) {
    if (volumes.empty())
        return std::nullopt;
    auto found = std::ranges::find(volumes, Path("/"), &VolumeInfo::url);
    if (found == volumes.end())
        found = std::ranges::find(volumes, true, &VolumeInfo::isInternal);
    return found == volumes.end() ? volumes.front() : *found;
}

void DashboardViewModel::load() {
    if (tasks_.isRunning())
        return;
    tasks_.start(
        [provider = provider_, home = home_](TaskContext&) {
            const auto volumes = provider->volumes();
            return Reading{.volumes = volumes, .homeVolume = volumeHolding(home, volumes)};
        },
        [this](Reading reading) { take(std::move(reading)); },
        [this](const std::exception&) { take({.errorMessage = "볼륨 정보를 읽을 수 없습니다."}); });
}

std::vector<VolumeInfo> DashboardViewModel::volumes() const {
    return reading_ ? reading_->volumes : std::vector<VolumeInfo>();
}

std::optional<std::string> DashboardViewModel::errorMessage() const {
    return reading_ ? reading_->errorMessage : std::nullopt;
}

std::optional<VolumeInfo> DashboardViewModel::homeVolume() const {
    return reading_ && reading_->homeVolume ? reading_->homeVolume : primaryVolume();
}

std::vector<VolumeInfo> DashboardViewModel::otherVolumes() const {
    auto others = volumes();
    if (const auto primary = primaryVolume())
        std::erase_if(others, [&](const VolumeInfo& volume) { return volume.url == primary->url; });
    return others;
}

std::vector<VolumeInfo> DashboardViewModel::externalVolumes() const {
    auto external = otherVolumes();
    std::erase_if(external, std::mem_fn(&VolumeInfo::isInternal));
    return external;
}

void DashboardViewModel::take(Reading reading) {
    if (reading_ == reading)
        return;
    reading_ = std::move(reading);
    Q_EMIT changed();
}

} // namespace pebblenix
