#include "photos_core/backup/BackupNames.h"

#include "platform/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace pebblenix {
namespace {

constexpr std::string_view undatedPrefix = "날짜 없음/undated_";
constexpr std::string_view forbiddenCharacters = "\"*/:<>?\\|\x7F";
/// Leaves room for the capture time, a number and the temporary ending within a name's 255 bytes.
constexpr std::size_t maxNameBytes = 180;
constexpr std::size_t maxExtensionBytes = 16;
constexpr int maxYear = 9999;

/// Since every name begins with this, none is hidden or reserved for a device.
std::string prefixFor(const std::optional<Date>& captured) {
    if (!captured)
        return std::string(undatedPrefix);
    const std::tm time = localTime(*captured);
    const int year = time.tm_year + 1900;
    if (year < 1 || year > maxYear)
        return std::string(undatedPrefix);
    return fmt::format("{0:04}/{1:02}/{0:04}{1:02}{2:02}-{3:02}{4:02}{5:02}_", year, time.tm_mon + 1,
                       time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

/// As many whole characters as fit in `maxBytes`, with "_" for each that some volume would refuse.
std::string portable(std::string_view text, std::size_t maxBytes) {
    std::string result;
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        const bool isRefused = length == 0 || static_cast<unsigned char>(text.front()) < ' ' ||
                               forbiddenCharacters.find(text.front()) != std::string_view::npos;
        const std::string_view character = isRefused ? "_" : text.substr(0, length);
        if (result.size() + character.size() > maxBytes)
            break;
        result += character;
        text.remove_prefix(character.size());
    }
    return result;
}

std::string cleanedName(std::string_view original) {
    const std::size_t dot = original.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && original.size() - dot <= maxExtensionBytes;
    const std::size_t stemBytes = hasExtension ? dot : original.size();
    std::string name = portable(original.substr(0, stemBytes), maxNameBytes) +
                       portable(original.substr(stemBytes), maxExtensionBytes);
    name.erase(name.find_last_not_of(". ") + 1);
    return name;
}

char32_t codePoint(std::string_view sequence) {
    char32_t point = static_cast<unsigned char>(sequence.front()) & (0xFFU >> sequence.size());
    for (const char continuation : sequence.substr(1))
        point = point << 6 | (continuation & 0x3F);
    return point;
}

} // namespace

std::vector<std::string> BackupNames::assign(const PhotoAssetInfo& asset) {
    const std::string prefix = prefixFor(asset.creationDate);
    std::vector<std::string> paths;
    std::int64_t shared = 1;
    for (const PhotoResourceInfo& resource : asset.resources) {
        paths.push_back(prefix + cleanedName(resource.originalFilename));
        shared = std::max(shared, lastNumbers_[caseless(paths.back())] + 1);
    }
    for (std::string& path : paths) {
        std::int64_t& number = lastNumbers_[caseless(path)];
        number = std::max(shared, number + 1);
        path = numbered(path, number);
    }
    return paths;
}

std::string BackupNames::numbered(std::string_view relativePath, std::int64_t number) {
    const std::size_t name = relativePath.rfind('/') + 1;
    const std::size_t rest = std::min(relativePath.find('_', name), relativePath.size());
    const std::size_t timeEnd = std::min(relativePath.find('(', name), rest);
    return fmt::format("{}{}{}", relativePath.substr(0, timeEnd),
                       number > 1 ? fmt::format("({})", number) : "", relativePath.substr(rest));
}

std::string BackupNames::caseless(std::string_view name) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::string key;
    while (!name.empty()) {
        const std::size_t length = std::max<std::size_t>(utf8SequenceLength(name), 1);
        const char32_t point = codePoint(name.substr(0, length));
        const wint_t upper = unicode ? towupper_l(point, unicode) : std::towupper(point);
        key.append({static_cast<char>(upper >> 16), static_cast<char>(upper >> 8), static_cast<char>(upper)});
        name.remove_prefix(length);
    }
    return key;
}

} // namespace pebblenix
