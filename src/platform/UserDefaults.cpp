#include "platform/UserDefaults.h"

#include "platform/StoredJson.h"

#include <mutex>

namespace pebblenix {
namespace {

bool store(const Path& file, const std::string& key, Json value) {
    static std::mutex lock;
    const std::lock_guard guard(lock);
    Json settings = readStoredJson(file).value_or(Json());
    if (!settings.is_object())
        settings = Json::object();
    settings[key] = std::move(value);
    try {
        writeStoredJson(file, settings, JsonStyle::pretty);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

template <class Value>
std::optional<Value> load(const Path& file, const std::string& key) {
    return decodeJson(readStoredJson(file),
                      [&](const Json& settings) { return settings.at(key).get<Value>(); });
}

} // namespace

std::optional<bool> UserDefaults::boolean(const std::string& key) const {
    return load<bool>(file_, key);
}

std::optional<std::vector<std::string>> UserDefaults::stringList(const std::string& key) const {
    return load<std::vector<std::string>>(file_, key);
}

bool UserDefaults::setBoolean(const std::string& key, bool value) const {
    return store(file_, key, value);
}

bool UserDefaults::setStringList(const std::string& key, const std::vector<std::string>& value) const {
    return store(file_, key, value);
}

} // namespace pebblenix
