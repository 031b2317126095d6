#pragma once

#include "platform/Path.h"

#include <memory>
#include <optional>

namespace pebblenix {

/// The top-level dictionary of an XML or binary property list. Such files come from anywhere, so one that
/// is too large, too deep or would unfold beyond all reason counts as malformed.
class PropertyList {
public:
    /// Nothing unless `file` is a readable regular file that holds a dictionary.
    static std::optional<PropertyList> read(const Path& file);
    static std::optional<PropertyList> parse(std::string bytes);

    /// Nothing when the key is missing or its value is of another type. A string may hold NUL.
    std::optional<std::string> string(const char* key) const;
    std::optional<std::vector<std::string>> stringList(const char* key) const;

private:
    explicit PropertyList(void* root);

    std::unique_ptr<void, void (*)(void*)> root_;
};

} // namespace pebblenix
