#include "platform/StoredJson.h"
#include "scanner/StorageIndexCoding.h"

#include <fmt/format.h>

#include <iterator>

namespace pebblenix {
namespace {

/// Enough for most folders, so that the text rarely has to move while it grows.
constexpr std::size_t expectedBytesPerFolder = 320;

void appendUsage(std::string& out, const UsageByCategory& usage) {
    out += '[';
    for (const StorageCategory category : allStorageCategories) {
        if (usage[category] != CategoryUsage{})
            fmt::format_to(std::back_inserter(out), R"("{}",{{"bytes":{},"count":{}}},)", rawValue(category),
                           usage[category].bytes, usage[category].count);
    }
    closeJsonList(out, ']');
}

void appendLargeFiles(std::string& out, const std::vector<IndexedFile>& files) {
    out += '[';
    for (const IndexedFile& file : files) {
        out += R"({"name":)";
        appendJsonString(out, file.name);
        out += fmt::format(R"(,"logicalSize":{},"allocatedSize":{})", file.logicalSize, file.allocatedSize);
        if (file.modifiedAt)
            out += fmt::format(R"(,"modifiedAt":{})", secondsSince2001(*file.modifiedAt));
        out += "},";
    }
    closeJsonList(out, ']');
}

void appendFolders(std::string& out, const std::map<Path, FolderEntry>& folders) {
    out += '{';
    for (const auto& [path, entry] : folders) {
        appendJsonString(out, path.string());
        out += R"(:{"usage":)";
        appendUsage(out, entry.usage);
        out += R"(,"largeFiles":)";
        appendLargeFiles(out, entry.largeFiles);
        out += fmt::format(R"(,"skipped":{}}},)", entry.skipped);
    }
    closeJsonList(out, '}');
}

Json headerOf(const StorageIndex& index) {
    Json header{{"version", index.version},
                {"roots", Json::array()},
                {"unreadableRoots", index.unreadableRoots},
                {"updatedAt", secondsSince2001(index.updatedAt)}};
    for (const Path& root : index.roots)
        header["roots"].push_back(root.string());
    if (index.downloadsRoot)
        header["downloadsRoot"] = index.downloadsRoot->string();
    if (index.position) {
        header["position"]["eventID"] = index.position->eventID;
        if (index.position->volumeUUID)
            header["position"]["volumeUUID"] = *index.position->volumeUUID;
    }
    return header;
}

} // namespace

std::string encodeStorageIndex(const StorageIndex& index) {
    // The folders are too many to pass through a `Json`, so they are written into the reopened header.
    std::string out = encodeJson(headerOf(index));
    out.pop_back();
    out.reserve(out.size() + index.folders.size() * expectedBytesPerFolder);
    out += R"(,"folders":)";
    appendFolders(out, index.folders);
    out += '}';
    return out;
}

} // namespace pebblenix
