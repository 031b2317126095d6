#include "core/trash/GroupGuards.h"

#include "platform/FileSystem.h"

#include <unordered_set>

namespace pebblenix {
namespace {

/// The keeper's status, when it is still the regular file that the plan saw.
std::optional<FileStatus> unchangedKeeper(const GroupGuard& guard) {
    const auto status = tryFileStatus(guard.keeper);
    if (!status || !status->isRegular() ||
        FileFingerprint::tryCapture(guard.keeper) != guard.keeperFingerprint)
        return std::nullopt;
    return status;
}

/// What a plan removes, by the files' identities: two paths can name one file.
class PlannedItems {
public:
    explicit PlannedItems(const TrashPlan& plan) {
        for (const CleanupCandidate& item : plan.items)
            if (const auto status = tryFileStatus(item.url))
                ids_.insert(status->id);
    }

    /// Whether `file` is one of them, or lies in a folder that is.
    bool include(const Path& file) const {
        for (Path path = resolvedOrSame(file); path != path.parent(); path = path.parent())
            if (const auto status = tryFileStatus(path); status && ids_.contains(status->id))
                return true;
        return false;
    }

private:
    std::unordered_set<FileID> ids_;
};

} // namespace

GroupGuards::GroupGuards(const TrashPlan& plan) : plan_(plan) {
    std::map<std::string, std::size_t> counts;
    for (const CleanupCandidate& item : plan.items)
        if (item.groupID)
            ++counts[*item.groupID];
    if (counts.empty())
        return;

    const PlannedItems planned(plan);
    for (const auto& [id, count] : counts) {
        const auto guard = plan.groups.find(id);
        if (guard == plan.groups.end() || guard->second.memberCount <= count ||
            planned.include(guard->second.keeper) || !unchangedKeeper(guard->second))
            blocked_.insert(id);
    }
}

bool GroupGuards::allowRemoving(const CleanupCandidate& item) {
    if (!item.groupID)
        return true;
    if (blocked_.contains(*item.groupID))
        return false;
    const auto keeper = unchangedKeeper(plan_.groups.at(*item.groupID));
    if (!keeper) {
        blocked_.insert(*item.groupID);
        return false;
    }
    const auto status = tryFileStatus(item.url);
    return !status || status->id != keeper->id;
}

} // namespace pebblenix
