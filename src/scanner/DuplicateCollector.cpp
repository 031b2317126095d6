#include "scanner/DuplicateCollector.h"

#include "core/PathPolicy.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <array>

namespace pebblenix {
namespace {

/// Their copies belong to the working trees that hold them. Compared exactly, case included.
constexpr std::array<std::string_view, 8> toolFolderNames{
    ".git", "node_modules", ".venv", "venv", "Pods", ".build", "DerivedData", "site-packages"};

/// What one collection shares between its walks.
class Collection {
public:
    Collection(const DuplicateCollector& collector, const std::stop_token& stop)
        : collector_(collector), stop_(stop) {
        std::ranges::transform(collector.protectedFolders, std::back_inserter(protected_), resolvedOrSame);
    }

    void walk(const Path& root) {
        const Path resolvedRoot = resolvedOrSame(root);
        if (isProtected(resolvedRoot))
            return;
        // Called ahead of the walk on several threads; it reads only what stays unchanged meanwhile.
        const auto shouldEnter = [&](const DirectoryListing& parent, const DirectoryEntry& folder) {
            if (PathPolicy::isInsidePackage(Path(folder.name)) ||
                (collector_.skipsToolFolders && std::ranges::count(toolFolderNames, folder.name) > 0))
                return false;
            return protected_.empty() ||
                   !isProtected(resolvedRoot / parent.path().relativeTo(root) / folder.name);
        };
        const auto gather = [&](ScanEvent&& event) {
            auto* file = std::get_if<ScannedFile>(&event);
            if (!file)
                ++collected.unreadable;
            else if (file->logicalSize >= collector_.minBytes)
                collected.files.push_back(std::move(*file));
        };
        try {
            FileScanner::enumerate(root, {.shouldEnter = shouldEnter, .seen = seen_}, gather, stop_);
        } catch (const ScanError&) {
            if (!collector_.countsUnwalkableFolders)
                throw;
            ++collected.unreadable;
        }
    }

    CollectedFiles collected;

private:
    bool isProtected(const Path& resolved) const {
        return std::ranges::any_of(protected_, [&](const Path& folder) { return resolved.liesIn(folder); });
    }

    const DuplicateCollector& collector_;
    const std::stop_token& stop_;
    std::vector<Path> protected_;
    /// A file with several names in the folders is met once.
    const std::shared_ptr<SeenFileIDs> seen_ = std::make_shared<SeenFileIDs>();
};

} // namespace

CollectedFiles DuplicateCollector::collect(const std::vector<Path>& folders,
                                           const std::stop_token& stop) const {
    Collection collection(*this, stop);
    for (const Path& folder : folders) {
        if (stop.stop_requested())
            break;
        collection.walk(folder);
    }
    return std::move(collection.collected);
}

} // namespace pebblenix
