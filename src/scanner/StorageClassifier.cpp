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

/// How many bytes `a` and `b` share at their beginning. Deep folders share long beginnings, so they are
/// compared a block at a time first.
std::size_t sharedLength(std::string_view a, std::string_view b) {
    std::size_t shared = 0;
    const std::size_t most = std::min(a.size(), b.size());
    for (const std::size_t block : {std::size_t{4096}, std::size_t{64}, std::size_t{1}}) {
        while (shared + block <= most && a.substr(shared, block) == b.substr(shared, block))
            shared += block;
    }
    return shared;
}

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
    return lastFolderCategory_ ? *lastFolderCategory_ : categoryOfName(file.name());
}

StorageCategory StorageClassifier::categoryOfName(std::string_view name) {
    return categoryOfExtension(extensionOf(name));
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

std::optional<StorageCategory>
StorageClassifier::categoryOfPlaceIn(std::optional<StorageCategory> parentCategory, std::string_view name,
                                     const std::function<Path()>& pathOf) {
    // A folder lies in a bundle when the one above does or when it is one, and in the downloads folder when
    // the one above does or when it is that folder.
    if (parentCategory == StorageCategory::apps || (hasBundleName(name) && isAppBundle(pathOf())))
        return StorageCategory::apps;
    if (parentCategory == StorageCategory::downloads ||
        std::ranges::any_of(downloadsRoots_,
                            [&](const Path& root) { return root.name() == name && pathOf() == root; }))
        return StorageCategory::downloads;
    return std::nullopt;
}

bool StorageClassifier::liesInAppBundle(const Path& folder) {
    // The folders that this one shares with the one looked at before were looked at then.
    const std::string_view path = folder.string();
    const std::string_view last = lastLookedAt_.string();
    std::size_t shared = sharedLength(path, last);
    const auto endsFolder = [](std::string_view text, std::size_t end) {
        return end == text.size() || text[end] == '/';
    };
    if (!endsFolder(path, shared) || !endsFolder(last, shared)) {
        const std::size_t slash = shared == 0 ? std::string_view::npos : path.rfind('/', shared - 1);
        shared = slash == std::string_view::npos ? 0 : slash;
    }
    std::size_t bundleLength = bundleLength_ <= shared ? bundleLength_ : std::string::npos;
    for (std::size_t end = shared; bundleLength == std::string::npos && end < path.size();) {
        end = std::min(path.find('/', end + 1), path.size());
        const std::string_view ancestor = path.substr(0, end);
        if (hasBundleName(ancestor) && isAppBundle(Path(std::string(ancestor))))
            bundleLength = end;
    }
    lastLookedAt_ = folder;
    bundleLength_ = bundleLength;
    return bundleLength != std::string::npos;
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
