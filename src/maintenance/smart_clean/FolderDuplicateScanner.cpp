#include "maintenance/smart_clean/FolderDuplicateScanner.h"

#include "core/PathPolicy.h"
#include "platform/FileSystem.h"
#include "scanner/FileScanner.h"

#include <algorithm>
#include <array>

namespace pebblenix {
namespace {

constexpr std::array<std::string_view, 8> excludedFolderNames{
    ".git", "node_modules", ".venv", "venv", "Pods", ".build", "DerivedData", "site-packages"};

/// Neither the root's name nor the file's own counts.
bool isExcluded(const ScannedFile& file, const Path& root) {
    const Path folders(std::string(file.parent().relativeTo(root)));
    const auto names = folders.components();
    return PathPolicy::isInsidePackage(folders) ||
           std::ranges::find_first_of(names, excludedFolderNames) != names.end();
}

/// Gathers the files that may have a duplicate. The finder sees to those met twice.
class Collector {
public:
    explicit Collector(const FolderDuplicateScanner& scanner) : minBytes_(scanner.finder.minBytes) {
        std::ranges::transform(scanner.protectedFolders, std::back_inserter(protected_), resolvedOrSame);
    }

    void walk(const Path& root, const std::stop_token& stop) {
        const Path resolvedRoot = resolvedOrSame(root);
        const auto collect = [&](ScanEvent&& event) {
            auto* file = std::get_if<ScannedFile>(&event);
            if (!file)
                ++unreadable;
            else if (file->logicalSize >= minBytes_ && !isExcluded(*file, root) &&
                     !isProtected(resolvedRoot / file->url.relativeTo(root)))
                files.push_back(std::move(*file));
        };
        try {
            FileScanner::scan(root, collect, stop);
        } catch (const ScanError&) {
            ++unreadable;
        }
    }

    std::vector<ScannedFile> files;
    std::int64_t unreadable = 0;

private:
    bool isProtected(const Path& resolved) const {
        return std::ranges::any_of(protected_, [&](const Path& folder) { return resolved.liesIn(folder); });
    }

    std::int64_t minBytes_;
    std::vector<Path> protected_;
};

} // namespace

FolderDuplicateScanner::Outcome FolderDuplicateScanner::scan(const std::vector<Path>& folders,
                                                             const std::stop_token& stop) const {
    Collector collector(*this);
    for (const Path& folder : folders) {
        collector.walk(folder, stop);
        if (stop.stop_requested())
            return {.unreadable = collector.unreadable, .cancelled = true};
    }
    DuplicateResult result = finder.find(collector.files, {}, stop);
    return {.groups = std::move(result.groups),
            .unreadable = collector.unreadable + std::ssize(result.unreadable),
            .cancelled = result.cancelled};
}

} // namespace pebblenix
