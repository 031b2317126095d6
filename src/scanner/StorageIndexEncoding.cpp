#include "platform/StoredJson.h"
#include "scanner/StorageIndexCoding.h"

#include <fmt/format.h>

#include <algorithm>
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

void appendEntry(std::string& out, const FolderEntry& entry) {
    out += R"({"usage":)";
    appendUsage(out, entry.usage);
    out += R"(,"largeFiles":)";
    appendLargeFiles(out, entry.largeFiles);
    out += fmt::format(R"(,"skipped":{}}},)", entry.skipped);
}

/// How long the keys of the folders with entries are, each its folder's whole path, quoted and escaped:
/// worked out from the lengths of the names, since in a deep tree the paths themselves would take long.
std::size_t keyBytesOf(const IndexedFolders& folders) {
    std::vector<std::size_t> pathBytes(folders.end());
    std::string escaped;
    std::size_t total = 0;
    for (IndexedFolders::Node node = 0; node < folders.end(); ++node) {
        if (!folders.contains(node))
            continue;
        escaped.clear();
        appendJsonCharacters(escaped, folders.name(node));
        pathBytes[node] = escaped.size();
        if (const auto parent = folders.parent(node); parent != IndexedFolders::none)
            pathBytes[node] += pathBytes[parent] + (folders.name(parent).ends_with('/') ? 0 : 2);
        if (folders.hasEntry(node))
            total += pathBytes[node] + 3;
    }
    return total;
}

/// False when the text grew longer than `limit`. Each key is its folder's whole path, which is written from
/// the path of the folder above, kept escaped while the folders below it are written.
bool appendFolders(std::string& out, const IndexedFolders& folders, std::size_t limit) {
    using Node = IndexedFolders::Node;
    struct Step {
        Node node;
        /// How much of the path belongs to the folders above.
        std::size_t pathLength;
    };
    std::vector<Step> steps;
    for (Node node = 0; node < folders.end(); ++node) {
        if (folders.contains(node) && folders.parent(node) == IndexedFolders::none)
            steps.push_back({node, 0});
    }
    std::string path;
    out += '{';
    while (!steps.empty()) {
        const auto [node, pathLength] = steps.back();
        steps.pop_back();
        path.resize(pathLength);
        // Only a top can end with a slash, as "/" does.
        if (const Node parent = folders.parent(node);
            parent != IndexedFolders::none && !folders.name(parent).ends_with('/'))
            appendJsonCharacters(path, "/");
        appendJsonCharacters(path, folders.name(node));
        if (folders.hasEntry(node)) {
            out += '"';
            out += path;
            out += "\":";
            appendEntry(out, folders.entryOf(node));
            if (out.size() > limit)
                return false;
        }
        for (const Node child : folders.children(node))
            steps.push_back({child, path.size()});
    }
    closeJsonList(out, '}');
    return true;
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

std::optional<std::string> encodeStorageIndex(const StorageIndex& index, std::size_t limit) {
    // The folders are too many to pass through a `Json`, so they are written into the reopened header.
    std::string out = encodeJson(headerOf(index));
    if (out.size() + keyBytesOf(index.folders) > limit)
        return std::nullopt;
    out.pop_back();
    out.reserve(out.size() + std::min(limit, index.folders.entryCount() * expectedBytesPerFolder));
    out += R"(,"folders":)";
    if (!appendFolders(out, index.folders, limit))
        return std::nullopt;
    out += '}';
    if (out.size() > limit)
        return std::nullopt;
    return out;
}

} // namespace pebblenix
