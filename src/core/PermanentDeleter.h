#pragma once

#include "platform/HeldItem.h"

namespace pebblenix {

class Deleter {
public:
    virtual ~Deleter() = default;
    /// Removes the item for good, a folder with all in it. Throws when that fails.
    virtual void remove(const HeldItem& item) const = 0;
};

/// Checks nothing itself: the executor has done so.
class PermanentDeleter final : public Deleter {
public:
    void remove(const HeldItem& item) const override;
};

} // namespace pebblenix
