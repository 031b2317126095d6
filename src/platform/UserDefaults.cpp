#include "platform/UserDefaults.h"

#include "platform/StoredFileLock.h"
#include "platform/StoredJson.h"

#include <mutex>

namespace pebblenix {
namespace {

/// The program stores a few switches and the list of folders registered for smart clean: even a thousand
/// of the longest paths fit in this.
constexpr std::int64_t largestSettingsFile = 4 << 20;

std::vector<std::string> decodeStringList(const Json& value) {
    return value.get<std::vector<std::string>>();
}

Json readSettings(const Path& file) {
    std::optional<Json> settings = readStoredJson(file, largestSettingsFile);
    return settings && settings->is_object() ? std::move(*settings) : Json::object();
}

} // namespace

struct UserDefaults::Settings {
    explicit Settings(Path path) : file(std::move(path)) {}

    /// The stored value of `key` as `decode` makes it; nothing when it is unset or `decode` refuses it.
    template <class Decode>
    auto value(const std::string& key, Decode decode) {
        const std::lock_guard guard(mutex);
        if (const auto version = StoredFileVersion::of(file); !isRead || version != readVersion) {
            values = readSettings(file);
            readVersion = version;
            isRead = true;
        }
        const auto found = values.find(key);
        return decodeJson(found == values.end() ? std::nullopt : std::optional<Json>(*found), decode);
    }

    /// Lets `change` change the stored value of `key` (null when unset); it answers false to store
    /// nothing. False when the file could not be written.
    template <class Change>
    bool store(const std::string& key, Change change) {
        try {
            const StoredFileLock lock(file);
            // The file as it is now, whatever was read before.
            Json fresh = readSettings(file);
            if (!change(fresh[key]))
                return true;
            writeStoredJson(file, fresh, JsonStyle::pretty);
            const std::lock_guard guard(mutex);
            values = std::move(fresh);
            readVersion = StoredFileVersion::of(file);
            isRead = true;
            return true;
        } catch (const FileError&) {
            return false;
        }
    }

    const Path file;
    std::mutex mutex;
    bool isRead = false;
    std::optional<StoredFileVersion> readVersion;
    Json values;
};

UserDefaults::UserDefaults(Path file) : settings_(std::make_shared<Settings>(std::move(file))) {}

std::optional<bool> UserDefaults::boolean(const std::string& key) const {
    return settings_->value(key, [](const Json& value) { return value.get<bool>(); });
}

std::optional<std::vector<std::string>> UserDefaults::stringList(const std::string& key) const {
    return settings_->value(key, decodeStringList);
}

bool UserDefaults::setBoolean(const std::string& key, bool value) const {
    return settings_->store(key, [&](Json& stored) {
        stored = value;
        return true;
    });
}

bool UserDefaults::setStringList(const std::string& key, const std::vector<std::string>& value) const {
    return changeStringList(key, [&](std::vector<std::string>& list) {
        list = value;
        return true;
    });
}

bool UserDefaults::changeStringList(const std::string& key,
                                    const std::function<bool(std::vector<std::string>&)>& change) const {
    return settings_->store(key, [&](Json& stored) {
        auto list = decodeJson(std::optional(stored), decodeStringList).value_or(std::vector<std::string>());
        if (!change(list))
            return false;
        stored = std::move(list);
        return true;
    });
}

} // namespace pebblenix
