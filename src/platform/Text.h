#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pebblenix {

/// Only ASCII letters change.
std::string lowercased(std::string_view text);

/// Empty pieces are kept. They are valid while `text` is.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Replaces every `marker` that is followed by `digits` digits of `base` with the byte they stand for.
std::string decodeEscapes(std::string_view text, std::string_view marker, std::size_t digits, int base);

/// The length of the well-formed UTF-8 sequence that begins `bytes`, or 0 when none does.
std::size_t utf8SequenceLength(std::string_view bytes);

/// The code points of `text`, with Hangul composed into syllables.
std::u32string composedCharacters(std::string_view text);
/// How many characters a reader sees: accents, variation selectors and the parts of an emoji add none.
std::size_t visibleLength(std::u32string_view characters);

/// Orders names as a Korean reader expects: numbers by value, Hangul before Latin, letter case and the
/// composition of Hangul ignored. Names that differ only in those are ordered by their bytes.
bool nameLess(std::string_view a, std::string_view b);

/// Joins the parts that are not empty, as in a summary line.
std::string joinParts(const std::vector<std::string>& parts, std::string_view separator = " · ");

} // namespace pebblenix
