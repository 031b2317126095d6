#pragma once

#include "photos_core/PhotoLibraryChanges.h"
#include "platform/Path.h"

#include <stop_token>

namespace pebblenix {

enum class PhotoAuthorization { notDetermined, denied, restricted, limited, authorized };

/// Every asset, with the token that names exactly this state.
struct PhotoLibraryContents {
    std::vector<PhotoAssetInfo> assets;
    std::optional<ChangeToken> token;
};

/// Every call blocks and may come from any thread; a stop throws `Cancelled`. What cannot be read just now
/// is never reported as gone.
class PhotoLibraryProviding {
public:
    virtual ~PhotoLibraryProviding() = default;

    virtual PhotoAuthorization authorizationStatus() const = 0;
    virtual PhotoAuthorization requestAuthorization() const = 0;

    /// Throws when the library cannot be read.
    virtual PhotoLibraryContents fetchAllAssets(const std::stop_token& stop) const = 0;
    /// Nothing when the changes cannot be told from this token.
    virtual std::optional<PhotoLibraryChanges> changes(const ChangeToken& since,
                                                       const std::stop_token& stop) const = 0;
    /// The present state of those of `ids` that are still in the library. May throw.
    virtual std::vector<PhotoAssetInfo> assets(const std::vector<PhotoAssetID>& ids,
                                               const std::stop_token& stop) const = 0;
    /// Those of `among` that are not known to be gone. May throw.
    virtual PhotoAssetIDSet existingAssetIDs(const std::vector<PhotoAssetID>& among) const = 0;

    /// Whether `folder` is the library's or lies in it, links resolved. No backup may go there.
    virtual bool containsFolder(const Path& folder) const = 0;
};

} // namespace pebblenix
