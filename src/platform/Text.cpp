#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace pebblenix {
namespace {

constexpr char32_t firstSyllable = 0xAC00;
constexpr char32_t lastSyllable = 0xD7A3;
constexpr char32_t firstInitial = 0x1100;
constexpr char32_t firstMedial = 0x1161;
constexpr char32_t beforeFirstFinal = 0x11A7;
constexpr char32_t initialCount = 19;
constexpr char32_t medialCount = 21;
constexpr char32_t finalCount = 28;
constexpr char32_t zeroWidthJoiner = 0x200D;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// A byte that is not UTF-8 counts as a character of its own.
char32_t takeCodePoint(std::string_view& text) {
    const std::size_t length = std::max<std::size_t>(utf8SequenceLength(text), 1);
    char32_t point = static_cast<unsigned char>(text.front()) & (length == 1 ? 0xFFU : 0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i)
        point = point << 6 | (static_cast<unsigned char>(text[i]) & 0x3FU);
    text.remove_prefix(length);
    return point;
}

/// Takes the next character when it is one of the `count` from `first`, and gives its place among them.
std::optional<char32_t> takeAmong(std::string_view& text, char32_t first, char32_t count) {
    std::string_view rest = text;
    if (rest.empty())
        return std::nullopt;
    const char32_t place = takeCodePoint(rest) - first;
    if (place >= count)
        return std::nullopt;
    text = rest;
    return place;
}

char32_t takeComposedCharacter(std::string_view& text) {
    const char32_t point = takeCodePoint(text);
    if (point - firstInitial >= initialCount)
        return point;
    const auto medial = takeAmong(text, firstMedial, medialCount);
    if (!medial)
        return point;
    return firstSyllable + ((point - firstInitial) * medialCount + *medial) * finalCount +
           takeAmong(text, beforeFirstFinal, finalCount).value_or(0);
}

/// Combining marks, variation selectors, skin tones and the joiner.
bool extendsCharacter(char32_t point) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, zeroWidthJoiner}, {0x20D0, 0x20FF},
        {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}};
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return point >= range.first && point <= range.second; });
}

enum class Script { punctuation, digit, hangul, other };

std::pair<Script, char32_t> takeSortKey(std::string_view& text) {
    const char32_t point = takeComposedCharacter(text);
    if (point >= firstSyllable && point <= lastSyllable)
        return {Script::hangul, point};
    if (point >= 'A' && point <= 'Z')
        return {Script::other, point - 'A' + 'a'};
    if (point >= 0x80 || (point >= 'a' && point <= 'z'))
        return {Script::other, point};
    return {isDigit(static_cast<char>(point)) ? Script::digit : Script::punctuation, point};
}

/// The count of significant digits and those digits, which together order numbers of any length.
std::pair<std::size_t, std::string_view> takeNumber(std::string_view& text) {
    std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return {digits.size(), digits};
}

} // namespace

std::string lowercased(std::string_view text) {
    std::string result(text);
    for (char& character : result)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return result;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string decodeEscapes(std::string_view text, std::string_view marker, std::size_t digits, int base) {
    std::string decoded;
    const std::size_t length = marker.size() + digits;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape =
            text.size() >= length && text.starts_with(marker) &&
            std::from_chars(text.data() + marker.size(), text.data() + length, byte, base).ptr ==
                text.data() + length;
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? length : 1);
    }
    return decoded;
}

std::size_t utf8SequenceLength(std::string_view bytes) {
    const auto byteAt = [&](std::size_t i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0xFF;
    };
    const int lead = byteAt(0);
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    // The second byte rules out overlong forms, surrogates and values beyond Unicode.
    const int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byteAt(1) < lowest || byteAt(1) > highest)
        return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    for (std::size_t i = 2; i < length; ++i)
        if ((byteAt(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

std::u32string composedCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeComposedCharacter(text);
    return characters;
}

std::size_t visibleLength(std::u32string_view characters) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (i == 0 || !(extendsCharacter(characters[i]) || characters[i - 1] == zeroWidthJoiner))
            ++length;
    return length;
}

bool nameLess(std::string_view a, std::string_view b) {
    std::string_view left = a;
    std::string_view right = b;
    while (!left.empty() && !right.empty()) {
        const auto order = isDigit(left.front()) && isDigit(right.front())
                               ? takeNumber(left) <=> takeNumber(right)
                               : takeSortKey(left) <=> takeSortKey(right);
        if (std::is_neq(order))
            return std::is_lt(order);
    }
    return left.empty() && right.empty() ? a < b : left.empty();
}

std::string joinParts(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!part.empty() && !joined.empty())
            joined += separator;
        joined += part;
    }
    return joined;
}

} // namespace pebblenix
