#pragma once

#include <compare>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace pebblenix {

/// The library's name for one asset. It may hold any bytes and is never a path to anyone but the library.
struct PhotoAssetID {
    std::string rawValue;

    auto operator<=>(const PhotoAssetID&) const = default;
};

} // namespace pebblenix

template <>
struct std::hash<pebblenix::PhotoAssetID> {
    std::size_t operator()(const pebblenix::PhotoAssetID& id) const {
        return std::hash<std::string>{}(id.rawValue);
    }
};

namespace pebblenix {

using PhotoAssetIDSet = std::unordered_set<PhotoAssetID>;

template <class Value>
using PhotoAssetMap = std::unordered_map<PhotoAssetID, Value>;

} // namespace pebblenix
