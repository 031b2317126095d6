#include "advanced_ui/MaintenanceAnalyses.h"

#include "platform/ByteSum.h"
#include "platform/Cancelled.h"

#include <fmt/format.h>

#include <algorithm>

namespace pebblenix {
namespace {

std::optional<std::string> noteOf(fmt::format_string<std::int64_t&> pattern, std::int64_t count) {
    return count > 0 ? std::optional(fmt::format(pattern, count)) : std::nullopt;
}

} // namespace

AnalysisOutcome analyzeSystemCache(const MaintenanceServices& services, const std::stop_token& stop) {
    std::vector<CleanupCandidate> caches = services.cacheCandidates(stop);
    std::erase_if(caches, std::not_fn(&CleanupCandidate::isSelectable));
    return AnalysisResult{
        .count = std::ssize(caches),
        .bytes = sumBytes(caches, &CleanupCandidate::bytes),
        .note = noteOf("검토 필요 항목 {}개 포함",
                       std::ranges::count(caches, CleanupRisk::reviewRequired, &CleanupCandidate::risk))};
}

AnalysisOutcome analyzeAppLeftovers(const MaintenanceServices& services, const std::stop_token& stop) {
    std::vector<OrphanApp> groups = services.scanOrphans(stop);
    std::erase_if(groups, std::not_fn(&OrphanApp::isSelectable));
    return AnalysisResult{.count = std::ssize(groups),
                          .bytes = sumBytes(groups, &OrphanApp::totalBytes),
                          .note =
                              noteOf("검토 필요 {}개 포함",
                                     std::ranges::count(groups, AppLeftoverTier::review, &OrphanApp::tier))};
}

AnalysisOutcome analyzeDuplicateFiles(const MaintenanceServices& services, const std::stop_token& stop) {
    FileAccessProvider& access = *services.access;
    std::vector<Path> folders = services.makeScanFolderStore().loadScanFolders(access);
    if (folders.empty())
        return AnalysisError{"중복 검사 폴더가 없습니다. 스마트 정리에서 폴더를 추가하세요."};
    std::erase_if(folders, [&](const Path& folder) { return !access.startAccessing(folder); });
    if (folders.empty())
        return AnalysisError{"폴더에 접근할 수 없습니다."};

    const FolderDuplicateScanner::Outcome found = services.makeFolderDuplicateScanner().scan(folders, stop);
    for (const Path& folder : folders)
        access.stopAccessing(folder);
    if (found.cancelled)
        throw Cancelled();

    AnalysisResult result{.bytes = sumBytes(found.groups, &DuplicateGroup::reclaimableBytes),
                          .note = noteOf("읽을 수 없는 항목 {}개", found.unreadable)};
    for (const DuplicateGroup& group : found.groups)
        result.count += std::ssize(group.files) - 1;
    return result;
}

} // namespace pebblenix
