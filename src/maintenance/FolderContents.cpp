#include "maintenance/FolderContents.h"

#include "platform/ByteSum.h"
#include "platform/FileSystem.h"
#include "scanner/FileScanner.h"

#include <algorithm>

namespace pebblenix {

MeasuredSize allocatedBytes(const Path& root, const Path& folder, const std::stop_token& stop) {
    MeasuredSize size;
    const auto count = [&](ScannedFolder&& scanned) {
        size.isComplete = size.isComplete && scanned.skipped.empty();
        for (const FolderFile& file : scanned.files) {
            if (!file.isHardLinkDuplicate)
                size.bytes = addBytes(size.bytes, file.allocatedSize);
        }
    };
    try {
        FileScanner::enumerateFolders(OpenFolder::openIn(root, folder), {}, count, stop);
    } catch (const FileError&) {
        size.isComplete = false;
    } catch (const ScanError&) {
        size.isComplete = false;
    }
    size.isComplete = size.isComplete && !stop.stop_requested();
    return size;
}

MeasuredSize allocatedBytes(const Path& folder, const std::stop_token& stop) {
    return allocatedBytes(folder.parent(), folder, stop);
}

std::vector<std::string> sortedEntryNames(const Path& folder) {
    auto names = tryListDirectory(folder).value_or(std::vector<std::string>());
    std::ranges::sort(names);
    return names;
}

} // namespace pebblenix
