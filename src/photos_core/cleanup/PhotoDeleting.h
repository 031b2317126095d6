#pragma once

#include "photos_core/PhotoAssetInfo.h"

#include <functional>

namespace pebblenix {

/// What really happened in one deletion.
struct DeletionOutcome {
    /// Every other asset is still in the library.
    PhotoAssetIDSet deleted;
    /// A Korean sentence, when some asset was not deleted.
    std::optional<std::string> failureReason;
};

class PhotoDeleting {
public:
    virtual ~PhotoDeleting() = default;

    /// Asks the user once more, then deletes each asset that still has the resources and the modification
    /// date given here, whole or not at all. A declined confirmation deletes nothing. It blocks until the
    /// user has answered, so it is called off the main thread, and throws only before deleting anything.
    /// `lastCheck` is called between the answer and the first deletion, and forbids it by throwing.
    virtual DeletionOutcome deleteAssets(const std::vector<PhotoAssetInfo>& approved,
                                         const std::function<void()>& lastCheck) const = 0;
};

} // namespace pebblenix
