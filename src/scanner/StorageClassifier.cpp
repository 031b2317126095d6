#include "scanner/StorageClassifier.h"

#include "platform/FileSystem.h"
#include "platform/FileTypes.h"
#include "platform/Text.h"

#include <algorithm>

namespace pebblenix {
namespace {

constexpr std::string_view bundleSuffix = ".app";

constexpr std::array<std::string_view, 20> documentExtensions{
    "pdf", "doc",  "docx", "xls", "xlsx", "ppt", "pptx", "pages", "numbers", "key",
    "hwp", "hwpx", "rtf",  "txt", "md",   "csv", "epub", "odt",   "ods",     "odp"};

bool hasBundleName(std::string_view name) {
    return name.size() >= bundleSuffix.size() &&
           lowercased(name.substr(name.size() - bundleSuffix.size())) == bundleSuffix;
}

StorageCategory categoryForExtension(std::string_view extension) {
    if (std::ranges::find(documentExtensions, extension) != documentExtensions.end())
        return StorageCategory::documents;
    switch (contentTypeOf(extension)) {
    case ContentType::image: return StorageCategory::photos;
    case ContentType::movie: return StorageCategory::videos;
    case ContentType::audio: return StorageCategory::music;
    case ContentType::document: return StorageCategory::documents;
    case ContentType::sourceCode:
    case ContentType::unknown: break;
    }
    return StorageCategory::other;
}

} // namespace

StorageClassifier::StorageClassifier(const std::optional<Path>& downloadsRoot) {
    if (downloadsRoot)
        downloadsRoots_ = {*downloadsRoot, resolvedOrSame(*downloadsRoot)};
}

StorageCategory StorageClassifier::category(const Path& file) {
    if (!file.liesDirectlyIn(lastFolder_)) {
        lastFolder_ = file.parent();
        lastFolderCategory_ = categoryOfPlace(lastFolder_);
    }
    return lastFolderCategory_ ? *lastFolderCategory_ : categoryOfExtension(file.extension());
}

std::optional<Path> StorageClassifier::bundleDecidedBy(const Path& folder) {
    const Path candidate = folder.name() == "Contents" ? folder.parent() : folder;
    return hasBundleName(candidate.name()) ? std::optional(candidate) : std::nullopt;
}

std::optional<StorageCategory> StorageClassifier::categoryOfPlace(const Path& folder) {
    if (liesInAppBundle(folder))
        return StorageCategory::apps;
    if (std::ranges::any_of(downloadsRoots_, [&](const Path& root) { return folder.liesIn(root); }))
        return StorageCategory::downloads;
    return std::nullopt;
}

bool StorageClassifier::liesInAppBundle(const Path& folder) {
    const std::string_view path = folder.string();
    for (std::size_t end = 0; end < path.size();) {
        end = std::min(path.find('/', end + 1), path.size());
        const std::string_view ancestor = path.substr(0, end);
        if (hasBundleName(ancestor) && isAppBundle(Path(std::string(ancestor))))
            return true;
    }
    return false;
}

bool StorageClassifier::isAppBundle(const Path& folder) {
    const auto [known, isNew] = bundleCache_.try_emplace(folder);
    if (isNew)
        known->second = tryFileStatus(folder / "Contents/Info.plist", FollowLink::yes) ||
                        tryFileStatus(folder / "Info.plist", FollowLink::yes);
    return known->second;
}

StorageCategory StorageClassifier::categoryOfExtension(const std::string& extension) {
    const auto [known, isNew] = extensionCache_.try_emplace(extension);
    if (isNew)
        known->second = categoryForExtension(extension);
    return known->second;
}

} // namespace pebblenix
