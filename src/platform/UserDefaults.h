#pragma once

#include "platform/Path.h"

#include <optional>

namespace pebblenix {

/// The user's settings, in one file that every call reads anew, so all copies of this value agree.
/// A damaged file or a value of another type reads as unset. Usable from any thread.
class UserDefaults {
public:
    explicit UserDefaults(Path file) : file_(std::move(file)) {}

    std::optional<bool> boolean(const std::string& key) const;
    std::optional<std::vector<std::string>> stringList(const std::string& key) const;

    /// False when the setting could not be stored.
    bool setBoolean(const std::string& key, bool value) const;
    bool setStringList(const std::string& key, const std::vector<std::string>& value) const;

private:
    Path file_;
};

} // namespace pebblenix
