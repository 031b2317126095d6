#include "robustness/fuzz/Mutation.h"

#include "platform/StoredJson.h"
#include "platform/Text.h"

#include <functional>

namespace pebblenix::test {
namespace {

using namespace std::string_literals;
using Pieces = std::vector<std::string>;

std::string repeated(std::string_view text, std::size_t times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

// clang-format off
const Pieces oddNumbers{
    "0", "-1", "1", "-0.0", "0.5", "255", "256", "2147483647", "2147483648", "-2147483648", "4294967296",
    "4611686018427387904", "9223372036854775807", "9223372036854775808", "-9223372036854775807",
    "-9223372036854775808", "18446744073709551615", "1e19", "1e308", "-1e308", "5e-324"};
const Pieces oddTexts{
    "", ".", "..", "/", "//", "../", "../../escaped", "/..", "a/../..", " ", "\n", "\0"s, "\xFF", "\xED\xA0\x80",
    "%", "%00", "%2F", "%s%n{}", "\\", "\"", "\\u0000", "\\ud800", "&#0;", "&#xFFFFFFFF;", "&", "한",
    "0000-00-00T00:00:00Z", "9999-12-31T23:59:60Z", "-1-01-01T00:00:00", "2024-02-30T00:00:00+99:99",
    std::string(300, 'n'), repeated("/d", 2100)};
const Pieces oddValues{"null", "true", "false", "[]", "{}", "[[]]", "[null]", "{\"\":{}}", "1e999",
                       repeated("[", 20'000) + repeated("]", 20'000)};
const Pieces oddTags{
    "<dict>", "</dict>", "<dict/>", "<array>", "</array>", "<array/>", "<key>", "<key/>", "<string>", "<string/>",
    "<true/>", "<data>====</data>", "<date>9</date>", "<integer>-</integer>", "<real>1e999</real>", "<!--",
    "<![CDATA[", "<!DOCTYPE [", "<?", "<plist>", "</plist>",
    repeated("<array>", 9000) + repeated("</array>", 9000), repeated("<dict><key>k</key>", 9000)};
// clang-format on

void changeBytes(std::string& bytes, Dice& dice) {
    constexpr std::size_t longestSpan = 40;
    const std::size_t at = dice.below(bytes.size());
    const std::size_t span = 1 + dice.below(longestSpan);
    switch (bytes.empty() ? 0 : dice.below(8)) {
    case 0: bytes.insert(at, dice.pick(oddTexts)); break;
    case 1: bytes.insert(at, dice.pick(oddNumbers)); break;
    case 2: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.below(8))); break;
    case 3: bytes[at] = static_cast<char>(dice.below(256)); break;
    case 4: bytes.erase(at, span); break;
    case 5: bytes.resize(at); break;
    case 6: bytes.replace(at, span, span, '\0'); break;
    default: bytes.insert(dice.below(bytes.size()), bytes.substr(at, span));
    }
}

void changeText(std::string& text, Dice& dice) {
    switch (dice.below(4)) {
    case 0: text = dice.pick(oddTexts); break;
    case 1: text.insert(0, dice.pick(oddTexts)); break;
    case 2: text += dice.pick(oddTexts); break;
    default: changeBytes(text, dice);
    }
}

void collectNodes(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_structured())
        for (Json& child : node)
            collectNodes(child, nodes);
}

void changeMembers(Json& container, Dice& dice) {
    const auto member = std::next(container.begin(), static_cast<long>(dice.below(container.size())));
    const Json copy = *member;
    if (dice.oneIn(2)) {
        container.erase(member);
    } else if (container.is_array()) {
        container.push_back(copy);
    } else {
        std::string key = member.key();
        changeText(key, dice);
        container[key] = copy;
    }
}

void changeJson(std::string& text, Dice& dice) {
    std::optional<Json> root = parseJson(text);
    if (!root)
        return;
    std::vector<Json*> nodes;
    collectNodes(*root, nodes);
    Json& node = *dice.pick(nodes);
    // What no `Json` can hold is put into the text afterwards.
    const std::string placeholder = "@placeholder@";
    std::string literal;

    if (dice.oneIn(8)) {
        literal = dice.pick(oddValues);
        node = placeholder;
    } else if (dice.oneIn(6)) {
        node = Json(*dice.pick(nodes));
    } else if (node.is_number() && dice.oneIn(4)) {
        // Sums and differences overflow only where several numbers are extreme.
        for (Json* other : nodes)
            if (other->is_number() && dice.oneIn(3))
                *other = Json::parse(dice.pick(oddNumbers));
    } else if (node.is_number()) {
        node = Json::parse(dice.pick(oddNumbers));
    } else if (node.is_string()) {
        changeText(node.get_ref<std::string&>(), dice);
    } else if (node.is_structured() && !node.empty()) {
        changeMembers(node, dice);
    } else {
        node = node != true;
    }
    text = encodeJson(*root);
    if (const std::size_t at = text.find('"' + placeholder + '"'); at != std::string::npos)
        text.replace(at, placeholder.size() + 2, literal);
}

/// Drops, repeats or swaps the pieces between separators, or has `change` work on one.
void changePieces(std::string& text, char separator, Dice& dice, void (*change)(std::string&, Dice&)) {
    const std::vector<std::string_view> views = split(text, separator);
    Pieces pieces(views.begin(), views.end());
    const auto piece = pieces.begin() + static_cast<long>(dice.below(pieces.size()));
    switch (dice.below(8)) {
    case 0: pieces.erase(piece); break;
    case 1: pieces.insert(piece, std::string(dice.pick(pieces))); break;
    case 2: piece->swap(dice.pick(pieces)); break;
    default: change(*piece, dice);
    }
    text.clear();
    for (const std::string& each : pieces)
        text += &each == pieces.data() ? each : separator + each;
}

/// Changes what follows the first `mark`, or all when there is none.
void changeAfter(char mark, std::string& piece, Dice& dice) {
    const std::size_t start = piece.find(mark) + 1;
    std::string value = piece.substr(start);
    changeText(value, dice);
    piece = piece.substr(0, start) + value;
}

void changeKeyValue(std::string& line, Dice& dice) {
    changeAfter('=', line, dice);
}

void changeElement(std::string& element, Dice& dice) {
    if (dice.oneIn(2))
        element += dice.pick(oddTags);
    else
        changeAfter('>', element, dice);
}

/// Alters a field of the trailer, where an object lies, its type and length, or what it refers to.
void changeObjectTable(std::string& bytes, Dice& dice) {
    constexpr std::size_t trailerSize = 32;
    constexpr std::size_t trailerFields[] = {6, 7, 8, 15, 16, 23, 24, 31};
    const auto byteAt = [&](std::size_t at) -> char& { return bytes[at % bytes.size()]; };
    const auto numberAt = [&](std::size_t at, std::size_t size) {
        std::size_t value = 0;
        for (std::size_t index = 0; index < size; ++index)
            value = value << 8 | static_cast<unsigned char>(byteAt(at + index));
        return value;
    };
    const std::size_t trailer = bytes.size() - trailerSize;
    const std::size_t offsetSize = numberAt(trailer + 6, 1);
    const std::size_t objectCount = numberAt(trailer + 8, 8);
    const std::size_t entry = numberAt(trailer + 24, 8) + dice.below(objectCount) * offsetSize;
    const std::size_t object = numberAt(entry, offsetSize);
    switch (dice.below(5)) {
    case 0: byteAt(trailer + dice.pick(trailerFields)) = static_cast<char>(dice.below(objectCount)); break;
    case 1: byteAt(entry + offsetSize - 1) = static_cast<char>(dice.below(256)); break;
    case 2: byteAt(object) = static_cast<char>(dice.below(256)); break;
    case 3: byteAt(object) = static_cast<char>(byteAt(object) ^ (dice.below(16) << 4)); break;
    default: byteAt(object + 1 + dice.below(4)) = static_cast<char>(dice.below(objectCount));
    }
}

void changeStructure(std::string& text, Syntax syntax, Dice& dice) {
    switch (syntax) {
    case Syntax::json: return changeJson(text, dice);
    case Syntax::jsonLines: return changePieces(text, '\n', dice, changeJson);
    case Syntax::keyValueLines: return changePieces(text, '\n', dice, changeKeyValue);
    case Syntax::nulSeparated: return changePieces(text, '\0', dice, changeText);
    case Syntax::xml: return changePieces(text, '<', dice, changeElement);
    case Syntax::binaryPropertyList: return changeObjectTable(text, dice);
    }
}

} // namespace

std::string mutated(std::string genuine, Syntax syntax, Dice& dice) {
    const bool isByteLevel = dice.oneIn(3);
    do {
        if (isByteLevel)
            changeBytes(genuine, dice);
        else
            changeStructure(genuine, syntax, dice);
    } while (dice.oneIn(2));
    return genuine;
}

} // namespace pebblenix::test
