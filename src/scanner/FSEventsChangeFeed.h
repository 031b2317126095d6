#pragma once

#include "scanner/FileChangeFeed.h"

namespace pebblenix {

/// The feed over the platform's change history. A position holds only for the roots it was taken for.
class FSEventsChangeFeed final : public FileChangeFeed {
public:
    static constexpr double defaultTimeout = 30;

    /// `timeout` is how many seconds a replay may take.
    explicit FSEventsChangeFeed(double timeout = defaultTimeout) : timeout_(timeout) {}

    std::optional<FileChangePosition> currentPosition(const std::vector<Path>& roots) const override;
    std::optional<FileChanges> changes(const FileChangePosition& since, const std::vector<Path>& roots,
                                       const std::stop_token& stop) const override;

private:
    double timeout_;
};

} // namespace pebblenix
