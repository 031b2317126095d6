#pragma once

#include "core/VolumeInfo.h"
#include "ui/storage/StorageState.h"

namespace pebblenix {

std::string_view title(StorageCategory category);

struct StorageSlice {
    /// A measured category, or the used space that the measurement did not find.
    struct Kind {
        std::optional<StorageCategory> category;

        static Kind measured(StorageCategory category) { return {category}; }
        static Kind estimatedSystem() { return {}; }

        bool isEstimated() const { return !category; }
        /// Also names the colour: `PX.palette.category(id)`.
        std::string_view id() const;
        std::string_view title() const;

        bool operator==(const Kind&) const = default;
    };

    Kind kind;
    /// Above 0.
    std::int64_t bytes = 0;
    /// The share of all slices, measured and estimated.
    double fraction = 0;

    bool operator==(const StorageSlice&) const = default;
};

struct StorageCardRow {
    std::string id;
    std::string title;
    std::int64_t bytes = 0;
    StorageSlice::Kind kind;

    bool operator==(const StorageCardRow&) const = default;
};

/// One measurement as every storage view draws it.
struct StorageChartModel {
    /// The measured ones, largest first, then the estimated one if there is any.
    std::vector<StorageSlice> slices;
    std::int64_t measuredBytes = 0;
    std::string centerTitle;
    std::string centerCaption;
    /// What the numbers cannot say.
    std::vector<std::string> notes;

    /// `volume` is the one on which the measurement was taken.
    static StorageChartModel make(const StorageScanResult& result, const std::optional<VolumeInfo>& volume,
                                  const StorageScope& scope);

    bool isEmpty() const { return slices.empty(); }
    std::vector<StorageSlice> measuredSlices() const;
    std::optional<StorageSlice> estimatedSlice() const;
    /// The share of `measuredBytes`; nothing for the estimated slice.
    std::optional<double> measuredShare(const StorageSlice& slice) const;
    /// The `limit` largest categories and the estimate by size, then one row for all other categories. A
    /// single other category keeps its own row.
    std::vector<StorageCardRow> cardRows(std::size_t limit) const;

    bool operator==(const StorageChartModel&) const = default;
};

/// What the category section of a volume's card shows.
struct StorageCardContent {
    enum class Kind { hidden, notAnalyzed, analyzing, rows, folderOnly, failed };

    Kind kind = Kind::hidden;
    std::vector<StorageCardRow> rows;
    /// The folder's label for `folderOnly`, the message for `failed`.
    std::string text;

    static StorageCardContent make(const StorageState& state, const std::optional<VolumeInfo>& volume,
                                   bool showsBreakdown);

    bool operator==(const StorageCardContent&) const = default;
};

} // namespace pebblenix
