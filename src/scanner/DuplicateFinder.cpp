#include "scanner/DuplicateFinder.h"

#include "core/ContentHashing.h"
#include "core/PathPolicy.h"
#include "platform/Cancelled.h"
#include "platform/FileError.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace pebblenix {
namespace {

std::size_t atLeastOne(std::int64_t value) {
    return static_cast<std::size_t>(std::max<std::int64_t>(value, 1));
}

/// Without the birth time, which two ways to one file need not both show.
std::pair<std::uint64_t, std::uint64_t> inodeOf(const FileStatus& status) {
    return {status.id.device, status.id.inode};
}

struct Candidate {
    const ScannedFile* file = nullptr;
    /// That of the last stage passed.
    std::string digest;
};
using Candidates = std::vector<Candidate>;

/// The sets of two or more that agree in size and digest. The largest come first, so that no hasher is left
/// alone with a large file at the end.
std::vector<Candidates> matchingSets(const Candidates& candidates) {
    std::map<std::pair<std::int64_t, std::string_view>, Candidates, std::greater<>> sets;
    for (const Candidate& candidate : candidates)
        sets[{candidate.file->logicalSize, candidate.digest}].push_back(candidate);
    std::vector<Candidates> matching;
    for (auto& [key, set] : sets) {
        if (set.size() > 1)
            matching.push_back(std::move(set));
    }
    return matching;
}

Candidates withPartners(const Candidates& candidates) {
    Candidates partnered;
    for (const Candidates& set : matchingSets(candidates))
        partnered.insert(partnered.end(), set.begin(), set.end());
    return partnered;
}

std::vector<DuplicateGroup> groupsOf(const Candidates& digested) {
    std::vector<DuplicateGroup> groups;
    for (const Candidates& set : matchingSets(digested)) {
        DuplicateGroup group{.id = set.front().digest, .sizeBytes = set.front().file->logicalSize};
        for (const Candidate& member : set)
            group.files.push_back(*member.file);
        std::ranges::sort(group.files, keeperOrder);
        groups.push_back(std::move(group));
    }
    std::ranges::sort(groups, groupOrder);
    return groups;
}

class Search {
public:
    Search(const DuplicateFinder& finder, const DuplicateFinder::ProgressHandler& progress,
           const std::stop_token& stop)
        : finder_(finder), progress_(progress), stop_(stop) {}

    DuplicateResult run(const std::vector<ScannedFile>& files) {
        const Candidates sameSize = withPartners(distinctLiveFiles(withPartners(eligible(files))));
        const auto count = std::ssize(sameSize);
        report({.stage = DuplicateStage::sizing, .done = count, .total = count});

        const Candidates sameHead = withPartners(digestStage(sameSize, DigestKind::head));
        const Candidates digested = digestStage(sameHead, DigestKind::full);
        if (stop_.stop_requested())
            return {.cancelled = true};
        return {.groups = groupsOf(digested), .unreadable = std::move(unreadable_)};
    }

private:
    Candidates eligible(const std::vector<ScannedFile>& files) const {
        Candidates candidates;
        for (const ScannedFile& file : files) {
            if (!file.isHardLinkDuplicate &&
                file.logicalSize >= std::max<std::int64_t>(finder_.minBytes, 1) &&
                !PathPolicy::isInsidePackage(file.url))
                candidates.push_back({.file = &file});
        }
        return candidates;
    }

    /// Separate walks, links and bind mounts can all bring one file in under two names.
    Candidates distinctLiveFiles(const Candidates& candidates) {
        Candidates distinct;
        std::set<std::pair<std::uint64_t, std::uint64_t>> inodes;
        for (const Candidate& candidate : candidates) {
            const Path& url = candidate.file->url;
            if (stop_.stop_requested() || trashedFolders_.hold(url))
                continue;
            const auto status = tryFileStatus(url);
            if (!status || !status->isRegular())
                unreadable_.push_back(url);
            else if (inodes.insert(inodeOf(*status)).second)
                distinct.push_back(candidate);
        }
        return distinct;
    }

    /// Gives the candidates whose digest could be had, each with it.
    Candidates digestStage(Candidates candidates, DigestKind kind) {
        if (stop_.stop_requested())
            return {};
        std::vector<Candidate*> unknown;
        for (Candidate& candidate : candidates) {
            candidate.digest = finder_.cache ? finder_.cache->lookup(*candidate.file, kind).value_or("") : "";
            if (candidate.digest.empty())
                unknown.push_back(&candidate);
        }

        DuplicateProgress progress{.stage = kind == DigestKind::full ? DuplicateStage::fullHash
                                                                     : DuplicateStage::quickHash,
                                   .done = std::ssize(candidates) - std::ssize(unknown),
                                   .total = std::ssize(candidates)};
        std::mutex settling;
        forEachInParallel(unknown.size(), atLeastOne(finder_.concurrency), stop_, [&](std::size_t place) {
            Candidate& candidate = *unknown[place];
            candidate.digest = computeDigest(*candidate.file, kind);
            const std::lock_guard lock(settling);
            if (candidate.digest.empty())
                unreadable_.push_back(candidate.file->url);
            ++progress.done;
            report(progress);
        });
        std::erase_if(candidates, [](const Candidate& candidate) { return candidate.digest.empty(); });
        return candidates;
    }

    /// Empty when the file cannot be read or the search was stopped.
    std::string computeDigest(const ScannedFile& file, DigestKind kind) const {
        try {
            std::string digest = kind == DigestKind::full
                                     ? fullDigest(file.url, stop_)
                                     : headDigest(file.url, atLeastOne(finder_.headBytes));
            if (finder_.cache)
                finder_.cache->store(digest, file, kind);
            return digest;
        } catch (const FileError&) {
        } catch (const Cancelled&) {
        }
        return {};
    }

    void report(const DuplicateProgress& progress) const {
        if (progress_)
            progress_(progress);
    }

    const DuplicateFinder& finder_;
    const DuplicateFinder::ProgressHandler& progress_;
    const std::stop_token& stop_;
    TrashedFolders trashedFolders_{finder_.trash};
    std::vector<Path> unreadable_;
};

struct FileContent {
    FileStatus status;
    std::string digest;
};

/// Both come from one open file, so that they cannot be of two. Nothing for a link.
std::optional<FileContent> readContent(const Path& url, const std::stop_token& stop) {
    try {
        File file = File::openForReading(url, FollowLink::no);
        return FileContent{.status = file.status(), .digest = fullDigest(file, stop)};
    } catch (const FileError&) {
    } catch (const Cancelled&) {
    }
    return std::nullopt;
}

} // namespace

DuplicateResult DuplicateFinder::find(const std::vector<ScannedFile>& files, const ProgressHandler& progress,
                                      const std::stop_token& stop) const {
    DuplicateResult result = Search(*this, progress, stop).run(files);
    if (cache)
        cache->save();
    return result;
}

std::vector<Path> DuplicateFinder::reverify(const Path& keeper, const std::vector<Path>& candidates,
                                            const std::optional<std::string>& expectedDigest,
                                            const std::stop_token& stop) const {
    const auto kept = trash.contains(keeper) ? std::nullopt : readContent(keeper, stop);
    if (!kept || (expectedDigest && kept->digest != *expectedDigest))
        return {};

    std::vector<std::optional<FileContent>> contents(candidates.size());
    forEachInParallel(candidates.size(), atLeastOne(concurrency), stop,
                      [&](std::size_t place) { contents[place] = readContent(candidates[place], stop); });
    std::vector<Path> confirmed;
    for (std::size_t place = 0; place < candidates.size(); ++place) {
        const auto& content = contents[place];
        if (content && content->digest == kept->digest && inodeOf(content->status) != inodeOf(kept->status))
            confirmed.push_back(candidates[place]);
    }
    return confirmed;
}

} // namespace pebblenix
