#include "scanner/LargeFileQuery.h"

#include "platform/Text.h"
#include "scanner/TopFiles.h"

namespace pebblenix {

std::vector<ScannedFile> LargeFileQuery::apply(const std::vector<ScannedFile>& files) const {
    std::set<std::string> kinds;
    for (const std::string& extension : extensions)
        kinds.insert(lowercased(extension));

    TopFiles passing(limit.value_or(files.size()));
    for (const ScannedFile& file : files) {
        const bool isOldEnough = !modifiedBefore || (file.modifiedAt && *file.modifiedAt < *modifiedBefore);
        if (file.allocatedSize >= minBytes && isOldEnough &&
            (kinds.empty() || kinds.contains(file.url.extension())))
            passing.add(file);
    }
    return std::move(passing).result();
}

} // namespace pebblenix
