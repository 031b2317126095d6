#pragma once

#include "platform/Path.h"
#include "scanner/StorageCategory.h"

#include <functional>
#include <unordered_map>

namespace pebblenix {

/// Decides a file's category from its place and its extension. It asks the disk once about each folder that
/// is named like an application and never again. For use by one thread.
class StorageClassifier {
public:
    explicit StorageClassifier(const std::optional<Path>& downloadsRoot);

    StorageCategory category(const Path& file);
    /// The category that its place gives every file directly in `folder`, if it decides one. Folders that
    /// share a long beginning with the one asked about before cost only what follows it.
    std::optional<StorageCategory> categoryOfPlace(const Path& folder);
    /// The same for the folder `name` in one whose place gives `parentCategory`. `pathOf` gives the folder's
    /// path, which is made only for a name that could decide.
    std::optional<StorageCategory> categoryOfPlaceIn(std::optional<StorageCategory> parentCategory,
                                                     std::string_view name,
                                                     const std::function<Path()>& pathOf);
    /// The category of a file whose place decides none, by its name.
    StorageCategory categoryOfName(std::string_view name);

    /// The folder named like an application that a property list directly in `folder` would make one.
    static std::optional<Path> bundleDecidedBy(const Path& folder);

private:
    bool liesInAppBundle(const Path& folder);
    bool isAppBundle(const Path& folder);
    StorageCategory categoryOfExtension(const std::string& extension);

    /// The downloads folder as it was given and with links resolved.
    std::vector<Path> downloadsRoots_;
    std::unordered_map<Path, bool> bundleCache_;
    std::unordered_map<std::string, StorageCategory> extensionCache_;
    /// Files come folder by folder, so the last folder's answer serves most of them.
    Path lastFolder_;
    std::optional<StorageCategory> lastFolderCategory_;
    /// The last folder looked at for a bundle, and the length of its outermost bundle's path, if any.
    Path lastLookedAt_;
    std::size_t bundleLength_ = std::string::npos;
};

} // namespace pebblenix
