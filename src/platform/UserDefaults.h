#pragma once

#include "platform/Path.h"

#include <functional>
#include <memory>
#include <optional>

namespace pebblenix {

/// The user's settings, in one small file. It is read once, and again only when it has changed, so all
/// copies of this value agree with the file and with each other. A change locks the file while it reads,
/// changes and replaces it, so that changes made at once by several threads or processes are all kept.
/// A damaged file or a value of another type reads as unset. Usable from any thread.
class UserDefaults {
public:
    explicit UserDefaults(Path file);

    std::optional<bool> boolean(const std::string& key) const;
    std::optional<std::vector<std::string>> stringList(const std::string& key) const;

    /// False when the setting could not be stored.
    bool setBoolean(const std::string& key, bool value) const;
    bool setStringList(const std::string& key, const std::vector<std::string>& value) const;
    /// Lets `change` change the stored list (empty when unset) and stores the result, with no change of the
    /// file in between. When `change` answers false, nothing is written. False when it could not be stored.
    bool changeStringList(const std::string& key,
                          const std::function<bool(std::vector<std::string>&)>& change) const;

private:
    struct Settings;

    std::shared_ptr<Settings> settings_;
};

} // namespace pebblenix
