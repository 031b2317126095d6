#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pebblenix {

enum class Edition { web, store };

enum class Feature {
    volumeDashboard,
    folderScan,
    largeFileFinder,
    photosAnalysis,
    photoBackup,
    duplicateFiles,
    appRemoval,
    systemCacheCleanup,
    appFootprint,
};

inline constexpr std::array allFeatures{
    Feature::volumeDashboard, Feature::folderScan,         Feature::largeFileFinder,
    Feature::photosAnalysis,  Feature::photoBackup,        Feature::duplicateFiles,
    Feature::appRemoval,      Feature::systemCacheCleanup, Feature::appFootprint,
};

constexpr std::string_view rawValue(Edition edition) {
    return edition == Edition::web ? "web" : "store";
}

constexpr std::optional<Edition> editionFromRawValue(std::string_view text) {
    for (const Edition edition : {Edition::web, Edition::store})
        if (rawValue(edition) == text)
            return edition;
    return std::nullopt;
}

constexpr bool offers(Edition edition, Feature feature) {
    return edition == Edition::web ||
           (feature != Feature::appRemoval && feature != Feature::systemCacheCleanup &&
            feature != Feature::appFootprint);
}

} // namespace pebblenix
