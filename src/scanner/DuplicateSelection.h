#pragma once

#include "core/trash/TrashPlan.h"
#include "scanner/DuplicateFinder.h"

#include <unordered_set>

namespace pebblenix {

/// The ticked copies that were proved to be copies, and what became of the others.
struct DuplicatePlan {
    TrashPlan plan;
    std::int64_t excludedCount = 0;
    /// Those of the excluded files whose content was compared and is no longer the keeper's.
    std::unordered_set<Path> disproved;
};

/// Groups of identical files and the copies ticked for removal. Every group keeps one file unticked.
class DuplicateSelection {
public:
    DuplicateSelection() = default;
    explicit DuplicateSelection(std::vector<DuplicateGroup> groups) : groups_(std::move(groups)) {}

    const std::vector<DuplicateGroup>& groups() const { return groups_; }
    const std::unordered_set<Path>& selected() const { return selected_; }
    std::int64_t selectedBytes() const;
    std::int64_t reclaimableBytes() const;

    /// False, with nothing changed, when `url` is its group's last unticked file.
    bool toggle(const Path& url, const std::string& groupID);
    void selectAllButRecommended(const std::string& groupID);
    /// In every group.
    void selectAllButRecommended();
    void deselect(const std::unordered_set<Path>& urls);
    void clear() { selected_.clear(); }
    /// Takes files that are gone out of their groups; a group left with one file goes too.
    void remove(const std::unordered_set<Path>& urls);

    /// Reads every ticked file and its group's first unticked one in full, so keep it off the main thread.
    /// Never throws; a stop excludes what is still unread.
    DuplicatePlan plan(const DuplicateFinder& finder, const std::stop_token& stop = {}) const;

private:
    const DuplicateGroup* findGroup(const std::string& id) const;
    void selectAllButFirst(const DuplicateGroup& group);
    void planGroup(const DuplicateGroup& group, const DuplicateFinder& finder, const std::stop_token& stop,
                   DuplicatePlan& result) const;

    std::vector<DuplicateGroup> groups_;
    std::unordered_set<Path> selected_;
};

} // namespace pebblenix
