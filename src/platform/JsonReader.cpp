#include "platform/JsonReader.h"

#include "platform/StoredJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pebblenix {
namespace {

constexpr std::size_t bufferBytes = 256 << 10;
/// More than the longest path takes when every byte of it is escaped.
constexpr std::size_t longestItemBytes = 64 << 10;
constexpr int maxSkippedDepth = 512;
constexpr std::size_t codeUnitDigits = 4;
constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t lastLowSurrogate = 0xDFFF;

bool isLowSurrogate(char32_t unit) {
    return unit >= firstLowSurrogate && unit <= lastLowSurrogate;
}

void appendUtf8(std::string& out, char32_t scalar) {
    const int trailing = scalar < 0x80 ? 0 : scalar < 0x800 ? 1 : scalar < 0x10000 ? 2 : 3;
    constexpr unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(leads[trailing] | scalar >> (6 * trailing));
    for (int left = trailing - 1; left >= 0; --left)
        out += static_cast<char>(0x80 | (scalar >> (6 * left) & 0x3F));
}

} // namespace

bool JsonReader::readFile(const Path& path, std::int64_t sizeLimit,
                          const std::function<void(JsonReader&)>& readValue) {
    try {
        File file = File::openForReading(path);
        if (file.status().size > sizeLimit)
            return false;
        JsonReader json(std::move(file), sizeLimit);
        readValue(json);
        json.refill();
        json.peek();
        return json.rest_.empty() && json.isFileRead_;
    } catch (const FileError&) {
    } catch (const MalformedJson&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

JsonReader::JsonReader(File file, std::int64_t sizeLimit)
    : file_(std::move(file)), unreadLimit_(sizeLimit), buffer_(bufferBytes, '\0') {
    refill();
}

void JsonReader::refill() {
    if (isFileRead_ || rest_.size() >= longestItemBytes)
        return;
    std::ranges::copy(rest_, buffer_.begin());
    const std::size_t count = file_.read(std::span(buffer_).subspan(rest_.size()));
    unreadLimit_ -= static_cast<std::int64_t>(count);
    require(unreadLimit_ >= 0);
    const std::size_t filled = rest_.size() + count;
    isFileRead_ = filled < buffer_.size();
    rest_ = {buffer_.data(), filled};
}

void JsonReader::fail() {
    throw MalformedJson("unexpected JSON");
}

char JsonReader::peek() {
    for (; !rest_.empty(); rest_.remove_prefix(1)) {
        const char next = rest_.front();
        if (next != ' ' && next != '\n' && next != '\t' && next != '\r')
            return next;
    }
    return '\0';
}

bool JsonReader::take(char character) {
    if (peek() != character)
        return false;
    rest_.remove_prefix(1);
    return true;
}

bool JsonReader::takeWord(std::string_view word) {
    if (peek() != word.front() || !rest_.starts_with(word))
        return false;
    rest_.remove_prefix(word.size());
    return true;
}

/// A fraction after an integer stays unread and so fails whatever is asked for next.
template <class Number>
Number JsonReader::parsed() {
    peek();
    Number value{};
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    require(error == std::errc());
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
}

std::int64_t JsonReader::integer() {
    return parsed<std::int64_t>();
}

std::uint64_t JsonReader::unsignedInteger() {
    return parsed<std::uint64_t>();
}

double JsonReader::number() {
    const auto value = parsed<double>();
    require(std::isfinite(value));
    return value;
}

std::string JsonReader::string() {
    std::string unescaped;
    return std::string(quoted(unescaped));
}

std::string_view JsonReader::quoted(std::string& unescaped) {
    expect('"');
    std::string_view text = plainRun();
    if (rest_.front() == '\\') {
        unescaped = text;
        while (rest_.front() == '\\') {
            appendEscape(unescaped);
            unescaped += plainRun();
        }
        restoreJsonBytes(unescaped);
        text = unescaped;
    }
    rest_.remove_prefix(1);
    return text;
}

/// Reads up to the next quote or backslash, of which there must be one.
std::string_view JsonReader::plainRun() {
    std::size_t length = 0;
    for (; length < rest_.size() && rest_[length] != '"' && rest_[length] != '\\'; ++length)
        require(static_cast<unsigned char>(rest_[length]) >= ' ');
    require(length < rest_.size());
    const std::string_view run = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return run;
}

void JsonReader::appendEscape(std::string& out) {
    if (rest_.starts_with("\\u")) {
        char32_t scalar = codeUnit();
        require(!isLowSurrogate(scalar));
        if (scalar >= firstHighSurrogate && scalar < firstLowSurrogate) {
            const char32_t low = codeUnit();
            require(isLowSurrogate(low));
            scalar = 0x10000 + ((scalar - firstHighSurrogate) << 10) + (low - firstLowSurrogate);
        }
        appendUtf8(out, scalar);
        return;
    }
    constexpr std::string_view letters = "/\"\\bfnrt";
    constexpr std::string_view meanings = "/\"\\\b\f\n\r\t";
    require(rest_.size() > 1);
    const std::size_t place = letters.find(rest_[1]);
    require(place != std::string_view::npos);
    out += meanings[place];
    rest_.remove_prefix(2);
}

char32_t JsonReader::codeUnit() {
    require(rest_.starts_with("\\u") && rest_.size() >= 2 + codeUnitDigits);
    const std::string_view digits = rest_.substr(2, codeUnitDigits);
    std::uint16_t unit = 0;
    const char* end = digits.data() + digits.size();
    require(std::from_chars(digits.data(), end, unit, 16).ptr == end);
    rest_.remove_prefix(2 + codeUnitDigits);
    return unit;
}

void JsonReader::skipValue(int depth) {
    require(depth < maxSkippedDepth);
    const char next = peek();
    if (next == '{')
        object([&](std::string_view) { skipValue(depth + 1); });
    else if (next == '[')
        array([&] { skipValue(depth + 1); });
    else if (next == '"')
        string();
    else if (!takeWord("null") && !takeWord("true") && !takeWord("false"))
        number();
}

} // namespace pebblenix
