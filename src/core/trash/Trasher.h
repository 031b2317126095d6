#pragma once

#include "platform/Trash.h"

namespace pebblenix {

class Trasher {
public:
    virtual ~Trasher() = default;
    /// Moves the item to the Trash and returns its path there, when known. Throws when the move fails.
    virtual std::optional<Path> trash(const HeldItem& item) const = 0;
};

class SystemTrasher final : public Trasher {
public:
    explicit SystemTrasher(Trash trash) : trash_(std::move(trash)) {}
    std::optional<Path> trash(const HeldItem& item) const override { return trash_.put(item); }

private:
    Trash trash_;
};

} // namespace pebblenix
