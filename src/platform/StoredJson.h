#pragma once

#include "platform/FileError.h"

#include <nlohmann/json.hpp>

#include <optional>

// Strings and keys of a `Json` may hold any bytes. Those that are not UTF-8 are stored as "\u0000" and two
// hexadecimal digits, which no file name can collide with, and come back as they were.
namespace pebblenix {

using Json = nlohmann::json;

enum class JsonStyle { compact, pretty };

/// Thrown by a decoder for a value that its format does not allow.
struct MalformedJson : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keys are sorted and "/" is written as "\/".
std::string encodeJson(const Json& value, JsonStyle style = JsonStyle::compact);
/// Nothing when the text is no JSON, nests too deeply or needs more memory than there is.
std::optional<Json> parseJson(std::string_view text);

/// For files too large to pass through a `Json`: writes one quoted string, and undoes the escape of a
/// string that a streaming parser delivered.
void appendJsonString(std::string& out, std::string_view bytes);
/// The same without the quotes, for a string written in parts.
void appendJsonCharacters(std::string& out, std::string_view bytes);
void restoreJsonBytes(std::string& parsed);
/// Ends an array or object whose every item was written with a comma after it.
void closeJsonList(std::string& out, char bracket);

/// The text of a stored file; nothing when it is missing, unreadable, larger than `sizeLimit` (the most that
/// the program itself writes in its format) or more than memory allows.
std::optional<std::string> readStoredText(const Path& path, std::int64_t sizeLimit);
/// Makes the file's folder and replaces the file atomically. Throws `FileError`.
void writeStoredText(const Path& path, std::string_view text);
/// A missing file is fine. Throws `FileError`.
void removeStoredFile(const Path& path);

/// Nothing also when the text is no JSON.
std::optional<Json> readStoredJson(const Path& path, std::int64_t sizeLimit);
void writeStoredJson(const Path& path, const Json& value, JsonStyle style = JsonStyle::compact);

/// What `decode` makes of `json`; nothing when there is none, `decode` finds it malformed or memory runs out.
template <class Decode>
auto decodeJson(const std::optional<Json>& json, Decode decode) -> std::optional<decltype(decode(*json))> {
    try {
        if (json)
            return decode(*json);
    } catch (const Json::exception&) {
    } catch (const MalformedJson&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

// Strict readers for decoders: each throws `MalformedJson` for any other type.
std::int64_t jsonInteger(const Json& value);
double jsonNumber(const Json& value);
const std::string& jsonString(const Json& value);
const Json::array_t& jsonArray(const Json& value);
/// The member `key` of an object, or null when it is missing or JSON's null.
const Json* optionalMember(const Json& object, const char* key);

} // namespace pebblenix
