#pragma once

#include "ui/photos/PhotoTotals.h"

namespace pebblenix {

/// Which photos a backup covers.
struct BackupScope {
    enum class Kind { period, all, selection };

    Kind kind = Kind::selection;
    /// Of a period: any moments of its first and its last day, in the local time zone.
    Date from;
    Date to;

    static BackupScope period(Date from, Date to) { return {.kind = Kind::period, .from = from, .to = to}; }
    static BackupScope all() { return {.kind = Kind::all}; }
    static BackupScope selection() { return {.kind = Kind::selection}; }

    std::string_view title() const;
    /// Whether this is a period that begins on a later day than it ends.
    bool isInvalidPeriod() const;

    bool operator==(const BackupScope&) const = default;
};

namespace BackupScopeResolver {

struct Resolution {
    /// Points into the given list, in its order.
    std::vector<const PhotoAssetInfo*> assets;
    /// The photos that a period leaves out for want of a capture date.
    std::int64_t skippedWithoutDate = 0;
};

Resolution resolve(const BackupScope& scope, const std::vector<PhotoAssetInfo>& assets,
                   const PhotoAssetIDSet& selection);

} // namespace BackupScopeResolver

struct BackupScopeSummary : PhotoTotals {
    std::int64_t skippedWithoutDate = 0;

    static BackupScopeSummary of(const BackupScopeResolver::Resolution& resolution);

    bool isEmpty() const { return count == 0; }
    std::string countText() const;
    std::optional<std::string> skippedNote() const;

    bool operator==(const BackupScopeSummary&) const = default;
};

} // namespace pebblenix
