#include "scanner/DuplicateGroup.h"

#include "platform/ByteSum.h"
#include "platform/Text.h"

#include <span>
#include <tuple>

namespace pebblenix {

std::int64_t DuplicateGroup::reclaimableBytes() const {
    return files.empty() ? 0 : sumBytes(std::span(files).subspan(1), &ScannedFile::allocatedSize);
}

bool keeperOrder(const ScannedFile& a, const ScannedFile& b) {
    if (a.modifiedAt != b.modifiedAt)
        return a.modifiedAt.value_or(Date::max()) < b.modifiedAt.value_or(Date::max());
    const auto rank = [](const std::string& path) {
        const std::u32string characters = composedCharacters(path);
        return std::tuple(visibleLength(characters), characters, std::string_view(path));
    };
    return rank(a.url.string()) < rank(b.url.string());
}

bool groupOrder(const DuplicateGroup& a, const DuplicateGroup& b) {
    const std::int64_t first = a.reclaimableBytes();
    const std::int64_t second = b.reclaimableBytes();
    return first != second ? first > second : a.id < b.id;
}

} // namespace pebblenix
