#pragma once

#include "platform/StoredJson.h"

#include <algorithm>
#include <array>

namespace pebblenix {

/// The stored names of an enumeration's cases, in their order.
template <class Enum, std::size_t Count>
struct EnumNames {
    std::array<const char*, Count> names;

    const char* encode(Enum value) const { return names.at(static_cast<std::size_t>(value)); }

    /// Throws `MalformedJson` for any other name.
    Enum decode(const Json& json) const {
        const auto found = std::find(names.begin(), names.end(), jsonString(json));
        if (found == names.end())
            throw MalformedJson("unknown case");
        return static_cast<Enum>(found - names.begin());
    }
};

} // namespace pebblenix
