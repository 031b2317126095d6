#include "platform/PropertyList.h"

#include "platform/FileSystem.h"

#include <plist/plist.h>

#include <algorithm>

namespace pebblenix {
namespace {

constexpr std::int64_t maxFileBytes = 4 << 20;
constexpr std::size_t maxXmlTags = 100'000;
/// Bounds the depth too, in a way that no comment or stray closing tag can fool.
constexpr std::size_t maxXmlContainers = 10'000;
constexpr int maxBinaryDepth = 128;
constexpr std::uint64_t maxUnfoldedBytes = 16 << 20;
constexpr std::uint64_t bytesPerNode = 160;

/// libplist cuts a string short at NUL, which would turn one name into another. This byte, which UTF-8
/// never uses, takes its place while libplist holds the text.
constexpr char nulStandIn = '\xFF';

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

bool prepareXml(std::string& bytes) {
    std::ranges::replace(bytes, '\0', nulStandIn);
    return occurrences(bytes, "<") <= maxXmlTags &&
           occurrences(bytes, "<array") + occurrences(bytes, "<dict") <= maxXmlContainers;
}

/// libplist recurses without a limit and copies an object for every reference to it, so a few hundred
/// bytes can overflow the stack or fill the memory. This walks the same references on a budget first.
class BinaryWalk {
public:
    explicit BinaryWalk(std::string& bytes) : bytes_(bytes) {}

    bool prepare() {
        constexpr std::size_t trailerSize = 32;
        try {
            require(bytes_.size() > trailerSize);
            const std::uint64_t trailer = bytes_.size() - trailerSize;
            offsetSize_ = number(trailer + 6, 1);
            referenceSize_ = number(trailer + 7, 1);
            offsetTable_ = number(trailer + 24, 8);
            visit(number(trailer + 16, 8), 0);
            return true;
        } catch (const Refused&) {
            return false;
        }
    }

private:
    struct Refused {};
    enum Marker { data = 0x4, narrowText = 0x5, wideText = 0x6, array = 0xA, set = 0xC, dictionary = 0xD };

    static void require(bool condition) {
        if (!condition)
            throw Refused();
    }

    void requireRange(std::uint64_t at, std::uint64_t size) const {
        require(at <= bytes_.size() && size <= bytes_.size() - at);
    }

    std::uint64_t number(std::uint64_t at, std::uint64_t size) const {
        require(size >= 1 && size <= sizeof(std::uint64_t));
        requireRange(at, size);
        std::uint64_t value = 0;
        for (std::uint64_t i = 0; i < size; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes_[at + i]);
        return value;
    }

    void spend(std::uint64_t cost) {
        require(cost <= budget_);
        budget_ -= cost;
    }

    /// Reads the length that a marker announces, and moves `at` to the object's content.
    std::uint64_t length(std::uint64_t marker, std::uint64_t& at) const {
        if ((marker & 0xF) != 0xF)
            return marker & 0xF;
        const std::uint64_t size = std::uint64_t{1} << (number(at, 1) & 0xF);
        const std::uint64_t value = number(at + 1, size);
        at += 1 + size;
        require(value <= bytes_.size());
        return value;
    }

    void visit(std::uint64_t object, int depth) {
        require(depth <= maxBinaryDepth && object < bytes_.size() && offsetTable_ < bytes_.size());
        spend(bytesPerNode);
        std::uint64_t at = number(offsetTable_ + object * offsetSize_, offsetSize_);
        const std::uint64_t marker = number(at++, 1);
        const std::uint64_t type = marker >> 4;
        if (type == array || type == set || type == dictionary) {
            const std::uint64_t count = length(marker, at) * (type == dictionary ? 2 : 1);
            for (std::uint64_t i = 0; i < count; ++i)
                visit(number(at + i * referenceSize_, referenceSize_), depth + 1);
        } else if (type == data || type == narrowText || type == wideText) {
            const std::uint64_t size = length(marker, at) * (type == wideText ? 2 : 1);
            requireRange(at, size);
            spend(size);
            if (type == narrowText)
                std::replace(&bytes_[at], &bytes_[at] + size, '\0', nulStandIn);
        }
    }

    std::string& bytes_;
    std::uint64_t offsetSize_ = 0;
    std::uint64_t referenceSize_ = 0;
    std::uint64_t offsetTable_ = 0;
    std::uint64_t budget_ = maxUnfoldedBytes;
};

bool prepareBinary(std::string& bytes) {
    if (!BinaryWalk(bytes).prepare())
        return false;
    // A text can overlap the structure, so what libplist gets must pass once more, and unchanged.
    std::string again = bytes;
    return BinaryWalk(again).prepare() && again == bytes;
}

std::optional<std::string> stringOf(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    std::uint64_t length = 0;
    const char* characters = plist_get_string_ptr(node, &length);
    std::string text = characters ? std::string(characters, length) : std::string();
    std::ranges::replace(text, nulStandIn, '\0');
    return text;
}

} // namespace

PropertyList::PropertyList(void* root) : root_(root, plist_free) {}

std::optional<PropertyList> PropertyList::read(const Path& file) {
    try {
        return parse(readFile(file, maxFileBytes));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<PropertyList> PropertyList::parse(std::string bytes) {
    if (std::ssize(bytes) > maxFileBytes)
        return std::nullopt;
    if (!(bytes.starts_with("bplist00") ? prepareBinary(bytes) : prepareXml(bytes)))
        return std::nullopt;

    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    PropertyList list(root);
    if (!root || plist_get_node_type(root) != PLIST_DICT)
        return std::nullopt;
    return list;
}

std::optional<std::string> PropertyList::string(const char* key) const {
    return stringOf(plist_dict_get_item(root_.get(), key));
}

std::optional<std::vector<std::string>> PropertyList::stringList(const char* key) const {
    plist_t array = plist_dict_get_item(root_.get(), key);
    if (!array || plist_get_node_type(array) != PLIST_ARRAY)
        return std::nullopt;

    plist_array_iter position = nullptr;
    plist_array_new_iter(array, &position);
    const std::unique_ptr<void, void (*)(void*)> owner(position, std::free);
    std::vector<std::string> list;
    for (std::uint32_t left = plist_array_get_size(array); left > 0; --left) {
        plist_t item = nullptr;
        plist_array_next_item(array, position, &item);
        auto text = stringOf(item);
        if (!text)
            return std::nullopt;
        list.push_back(std::move(*text));
    }
    return list;
}

} // namespace pebblenix
