#include "Commands.h"
#include "platform/FileSystem.h"
#include "scanner/DuplicateFinder.h"
#include "scanner/FileHashCache.h"
#include "scanner/FileScanner.h"

#include <fmt/core.h>

namespace pebblenix::bench {
namespace {

std::string listing(const std::vector<DuplicateGroup>& groups) {
    std::string text;
    for (const DuplicateGroup& group : groups) {
        for (const ScannedFile& file : group.files)
            text += file.url.string() + "\n";
        text += "\n";
    }
    return text;
}

} // namespace

void duplicates(const Arguments& arguments) {
    std::vector<ScannedFile> files;
    FileScanner::scan(arguments.folder(), [&](ScanEvent&& event) {
        if (auto* file = std::get_if<ScannedFile>(&event))
            files.push_back(std::move(*file));
    });

    DuplicateFinder finder{.trash = Trash(Places::under(arguments.folder()))};
    if (const auto cacheFile = arguments.path("--cache"))
        finder.cache = std::make_shared<FileHashCache>(*cacheFile);
    const DuplicateResult result = finder.find(files);
    if (const auto listFile = arguments.path("--list"))
        writeFileAtomically(*listFile, listing(result.groups));
    fmt::print("groups={}\n", result.groups.size());
}

} // namespace pebblenix::bench
