#pragma once

#include "core/VolumeInfo.h"
#include "ui/support/TaskRunner.h"

namespace pebblenix {

/// The mounted volumes as the dashboard last read them. Main thread only.
class DashboardViewModel : public QObject {
    Q_OBJECT

public:
    DashboardViewModel(std::shared_ptr<const VolumeProviding> provider, Path home);

    /// The volume at "/", else the first internal one, else the first.
    static std::optional<VolumeInfo> primaryVolume(const std::vector<VolumeInfo>& volumes);

    /// Reads off the main thread, since a volume may be slow to answer. Does nothing while it is reading.
    void load();
    /// Whether a first reading has ended, well or not.
    bool isLoaded() const { return reading_.has_value(); }

    std::vector<VolumeInfo> volumes() const;
    std::optional<std::string> errorMessage() const;
    std::optional<VolumeInfo> primaryVolume() const { return primaryVolume(volumes()); }
    /// The one that holds the home folder, and so the measurement; the primary one when none does.
    std::optional<VolumeInfo> homeVolume() const;
    std::vector<VolumeInfo> otherVolumes() const;
    std::vector<VolumeInfo> externalVolumes() const;

Q_SIGNALS:
    void changed();

private:
    struct Reading {
        std::vector<VolumeInfo> volumes;
        std::optional<VolumeInfo> homeVolume;
        std::optional<std::string> errorMessage;

        bool operator==(const Reading&) const = default;
    };

    void take(Reading reading);

    std::shared_ptr<const VolumeProviding> provider_;
    Path home_;
    std::optional<Reading> reading_;
    TaskRunner tasks_;
};

} // namespace pebblenix
