#pragma once

#include "ui/backup/BackupReadiness.h"

namespace pebblenix {

/// What the bar at the foot of the backup screen says and offers.
struct BackupBarModel {
    enum class Action { start, newBackup, stop };

    struct Situation {
        BackupScope scope;
        BackupScopeSummary summary;
        std::optional<std::string> destinationName;
        BackupReadiness readiness = BackupReadiness::ready;
        bool isBackingUp = false;
        bool isBusy = false;
        bool hasStartedJob = false;
        /// The result of that job, when it left photos unverified.
        std::optional<std::string> shortfall;
    };

    std::string headline;
    std::string detail;
    bool detailNeedsAttention = false;
    Action action = Action::start;
    bool isActionEnabled = false;

    static BackupBarModel make(const Situation& situation);

    bool operator==(const BackupBarModel&) const = default;
};

} // namespace pebblenix
