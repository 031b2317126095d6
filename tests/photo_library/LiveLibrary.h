#pragma once

#include "photo_library/LivePhotosServices.h"
#include "platform/Trash.h"
#include "support/TemporaryHome.h"
#include "support/media/MediaFiles.h"
#include "support/media/Scenes.h"

#include <gmock/gmock.h>

namespace pebblenix {

inline void PrintTo(const PhotoAssetID& id, std::ostream* out) {
    *out << id.rawValue;
}

} // namespace pebblenix

namespace pebblenix::test {

using Names = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

/// The live services over the pictures folder of a throw-away home. Paths are relative to that folder.
class LiveLibrary : public testing::Test {
protected:
    Path write(std::string_view path, std::string_view content) const {
        return writeFile(pictures / path, content);
    }
    /// A small JPEG of the scene `number`.
    Path writePhoto(std::string_view path, unsigned number, const PhotoTags& tags = {}) const;
    /// `stem`.jpg and `stem`.mov.
    void writeLivePhoto(const std::string& stem, unsigned number, const PhotoTags& tags = {}) const;
    /// Changes one byte and keeps the file's inode, size and date.
    void editInDisguise(std::string_view path) const;

    PhotoLibraryContents load() const { return services.library->fetchAllAssets({}); }
    PhotoAssetInfo asset(const std::string& id) const;
    std::optional<ThumbnailImage> thumbnail(const std::string& id, int maxPixel = 64) const {
        return services.thumbnails->thumbnail({id}, maxPixel, {});
    }

    /// Everything in the pictures folder, apart from the recently deleted folder.
    Files libraryFiles() const;
    Files recentlyDeletedFiles() const;

    TemporaryHome home;
    const Path pictures = home.places().pictures;
    const Path recentlyDeleted = pictures / recentlyDeletedFolderName;
    DeletionConfirmation confirm = [](std::int64_t) { return true; };
    PhotosServices services =
        livePhotosServices(home.places(), [this](std::int64_t count) { return confirm(count); });
};

/// In ascending order.
template <class Range, class Projection = std::identity>
Names namesOf(const Range& items, Projection idOf = {}) {
    Names names;
    for (const auto& item : items)
        names.push_back(std::invoke(idOf, item).rawValue);
    std::ranges::sort(names);
    return names;
}

inline Names namesOf(const PhotoLibraryContents& contents) {
    return namesOf(contents.assets, &PhotoAssetInfo::id);
}

} // namespace pebblenix::test
