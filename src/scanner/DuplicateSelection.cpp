#include "scanner/DuplicateSelection.h"

#include "platform/ByteSum.h"
#include "platform/FileStatus.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// The fingerprints of those of `ticked` that are files of their own: no link, and no further name of a
/// file that stays or of one before them.
std::map<Path, FileFingerprint> fingerprintsOfDistinctFiles(const std::vector<Path>& ticked,
                                                            const std::vector<Path>& staying) {
    std::unordered_set<FileID> seen;
    for (const Path& url : staying)
        if (const auto status = tryFileStatus(url, FollowLink::yes))
            seen.insert(status->id);

    std::map<Path, FileFingerprint> fingerprints;
    for (const Path& url : ticked) {
        const auto fingerprint = FileFingerprint::tryCapture(url);
        const auto status = tryFileStatus(url);
        if (fingerprint && status && status->isRegular() && seen.insert(status->id).second)
            fingerprints.emplace(url, *fingerprint);
    }
    return fingerprints;
}

} // namespace

std::int64_t DuplicateSelection::selectedBytes() const {
    return sumBytes(groups_, [&](const DuplicateGroup& group) {
        return sumBytes(group.files, [&](const ScannedFile& file) {
            return selected_.contains(file.url) ? file.allocatedSize : 0;
        });
    });
}

std::int64_t DuplicateSelection::reclaimableBytes() const {
    return sumBytes(groups_, &DuplicateGroup::reclaimableBytes);
}

bool DuplicateSelection::toggle(const Path& url, const std::string& groupID) {
    const DuplicateGroup* group = findGroup(groupID);
    if (!group || std::ranges::count(group->files, url, &ScannedFile::url) == 0 || selected_.erase(url) > 0)
        return true;
    const bool anotherStays = std::ranges::any_of(group->files, [&](const ScannedFile& file) {
        return file.url != url && !selected_.contains(file.url);
    });
    if (anotherStays)
        selected_.insert(url);
    return anotherStays;
}

void DuplicateSelection::selectAllButRecommended(const std::string& groupID) {
    if (const DuplicateGroup* group = findGroup(groupID))
        selectAllButFirst(*group);
}

void DuplicateSelection::selectAllButRecommended() {
    for (const DuplicateGroup& group : groups_)
        selectAllButFirst(group);
}

void DuplicateSelection::deselect(const std::unordered_set<Path>& urls) {
    for (const Path& url : urls)
        selected_.erase(url);
}

void DuplicateSelection::remove(const std::unordered_set<Path>& urls) {
    deselect(urls);
    for (DuplicateGroup& group : groups_)
        std::erase_if(group.files, [&](const ScannedFile& file) { return urls.contains(file.url); });
    std::erase_if(groups_, [](const DuplicateGroup& group) { return group.files.size() < 2; });
}

DuplicatePlan DuplicateSelection::plan(const DuplicateFinder& finder, const std::stop_token& stop) const {
    DuplicatePlan result;
    for (const DuplicateGroup& group : groups_)
        planGroup(group, finder, stop, result);
    result.excludedCount = std::ssize(selected_) - std::ssize(result.plan.items);
    return result;
}

const DuplicateGroup* DuplicateSelection::findGroup(const std::string& id) const {
    const auto group = std::ranges::find(groups_, id, &DuplicateGroup::id);
    return group == groups_.end() ? nullptr : &*group;
}

void DuplicateSelection::selectAllButFirst(const DuplicateGroup& group) {
    for (const ScannedFile& file : group.files)
        selected_.insert(file.url);
    selected_.erase(group.keeper().url);
}

void DuplicateSelection::planGroup(const DuplicateGroup& group, const DuplicateFinder& finder,
                                   const std::stop_token& stop, DuplicatePlan& result) const {
    std::vector<Path> ticked;
    std::vector<Path> staying;
    for (const ScannedFile& file : group.files)
        (selected_.contains(file.url) ? ticked : staying).push_back(file.url);
    if (ticked.empty() || staying.empty())
        return;

    // Fingerprints are taken before the contents are read, so the executor notices any change after the
    // proof.
    const Path& keeper = staying.front();
    const auto keeperFingerprint = FileFingerprint::tryCapture(keeper);
    if (!keeperFingerprint)
        return;
    const auto fingerprints = fingerprintsOfDistinctFiles(ticked, staying);
    const std::vector<Path> answer = finder.reverify(keeper, ticked, group.id, stop);
    const std::unordered_set<Path> proved(answer.begin(), answer.end());

    for (const ScannedFile& file : group.files) {
        if (proved.contains(file.url) && fingerprints.contains(file.url))
            result.plan.items.push_back({.url = file.url,
                                         .title = std::string(file.url.name()),
                                         .reason = "중복 파일",
                                         .bytes = file.allocatedSize,
                                         .fingerprint = fingerprints.at(file.url),
                                         .groupID = group.id});
        else if (selected_.contains(file.url))
            result.disproved.insert(file.url);
    }
    result.plan.groups[group.id] = {group.files.size(), keeper, *keeperFingerprint};
}

} // namespace pebblenix
