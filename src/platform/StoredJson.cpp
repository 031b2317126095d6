#include "platform/StoredJson.h"

#include "platform/FileSystem.h"
#include "platform/Text.h"

#include <fmt/format.h>

namespace pebblenix {
namespace {

/// Copying and comparing a `Json` recurse, so a hostile file must not nest without end.
constexpr int deepestNesting = 64;

void appendValue(std::string& out, const Json& value, JsonStyle style, std::size_t depth) {
    if (value.is_string())
        return appendJsonString(out, value.get_ref<const std::string&>());
    if (!value.is_structured() || value.empty()) {
        out += value.dump();
        return;
    }

    const auto breakLine = [&](std::size_t indentation) {
        if (style == JsonStyle::pretty)
            out.append(1, '\n').append(2 * indentation, ' ');
    };
    out += value.is_object() ? '{' : '[';
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin())
            out += ',';
        breakLine(depth + 1);
        if (value.is_object()) {
            appendJsonString(out, member.key());
            out += style == JsonStyle::pretty ? " : " : ":";
        }
        appendValue(out, *member, style, depth + 1);
    }
    breakLine(depth);
    out += value.is_object() ? '}' : ']';
}

/// Undoes the escape of every string and key; false when `value` nests too deeply.
bool restoreBytesWithin(Json& value, int depth) {
    if (value.is_string())
        restoreJsonBytes(value.get_ref<std::string&>());
    if (!value.is_structured())
        return true;
    if (depth > deepestNesting)
        return false;
    if (auto* members = value.get_ptr<Json::object_t*>()) {
        std::vector<std::string> escapedKeys;
        for (const auto& member : *members)
            if (member.first.find('\0') != std::string::npos)
                escapedKeys.push_back(member.first);
        for (const std::string& key : escapedKeys) {
            auto member = members->extract(key);
            restoreJsonBytes(member.key());
            members->insert(std::move(member));
        }
    }
    return std::all_of(value.begin(), value.end(),
                       [&](Json& child) { return restoreBytesWithin(child, depth + 1); });
}

void require(bool holds, const char* expectation) {
    if (!holds)
        throw MalformedJson(expectation);
}

} // namespace

std::string encodeJson(const Json& value, JsonStyle style) {
    std::string text;
    appendValue(text, value, style, 0);
    return text;
}

std::optional<Json> parseJson(std::string_view text) {
    try {
        Json value = Json::parse(text, nullptr, false);
        if (!value.is_discarded() && restoreBytesWithin(value, 0))
            return {std::move(value)};
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

void appendJsonString(std::string& out, std::string_view bytes) {
    out += '"';
    appendJsonCharacters(out, bytes);
    out += '"';
}

void appendJsonCharacters(std::string& out, std::string_view bytes) {
    const auto isPlain = [](unsigned char byte) {
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\' && byte != '/';
    };
    while (!bytes.empty()) {
        // Most bytes stand as they are, and go in runs.
        std::size_t plain = 0;
        while (plain < bytes.size() && isPlain(static_cast<unsigned char>(bytes[plain])))
            ++plain;
        out += bytes.substr(0, plain);
        bytes.remove_prefix(plain);
        if (bytes.empty())
            break;
        const auto byte = static_cast<unsigned char>(bytes.front());
        const std::size_t length = byte < 0x80 ? 1 : utf8SequenceLength(bytes);
        if (length > 1)
            out += bytes.substr(0, length);
        else if (length == 0 || byte == 0)
            fmt::format_to(std::back_inserter(out), "\\u0000{:02X}", byte);
        else if (byte == '\n')
            out += "\\n";
        else if (byte < 0x20)
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", byte);
        else
            out += {'\\', bytes.front()};
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
}

void restoreJsonBytes(std::string& parsed) {
    if (parsed.find('\0') != std::string::npos)
        parsed = decodeEscapes(parsed, std::string_view("\0", 1), 2, 16);
}

void closeJsonList(std::string& out, char bracket) {
    if (out.ends_with(','))
        out.pop_back();
    out += bracket;
}

std::optional<std::string> readStoredText(const Path& path, std::int64_t sizeLimit) {
    try {
        return readFile(path, sizeLimit);
    } catch (const FileError&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

void writeStoredText(const Path& path, std::string_view text) {
    createDirectories(path.parent());
    writeFileAtomically(path, text);
}

void removeStoredFile(const Path& path) {
    try {
        removeItem(path);
    } catch (const FileError& error) {
        if (!error.isMissing())
            throw;
    }
}

std::optional<Json> readStoredJson(const Path& path, std::int64_t sizeLimit) {
    const auto text = readStoredText(path, sizeLimit);
    return text ? parseJson(*text) : std::nullopt;
}

void writeStoredJson(const Path& path, const Json& value, JsonStyle style) {
    writeStoredText(path, encodeJson(value, style));
}

std::int64_t jsonInteger(const Json& value) {
    require(value.is_number_integer(), "expected an integer");
    require(!value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()),
            "integer out of range");
    return value.get<std::int64_t>();
}

double jsonNumber(const Json& value) {
    require(value.is_number(), "expected a number");
    return value.get<double>();
}

const std::string& jsonString(const Json& value) {
    require(value.is_string(), "expected a string");
    return value.get_ref<const std::string&>();
}

const Json::array_t& jsonArray(const Json& value) {
    require(value.is_array(), "expected an array");
    return value.get_ref<const Json::array_t&>();
}

const Json* optionalMember(const Json& object, const char* key) {
    require(object.is_object(), "expected an object");
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

} // namespace pebblenix
