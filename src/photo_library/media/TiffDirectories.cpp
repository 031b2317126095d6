#include "photo_library/media/TiffDirectories.h"

#include "photo_library/media/ImageTags.h"

#include <libexif/exif-tag.h>
#include <libexif/exif-utils.h>

namespace pebblenix {
namespace {

constexpr std::size_t headerSize = 8;
constexpr std::size_t entrySize = 12;
constexpr std::size_t entryLimit = 256;
/// A longer value stands apart from its entry.
constexpr std::size_t inlineValueLimit = 4;
constexpr std::size_t textLimit = 64;

class Gatherer {
public:
    explicit Gatherer(MediaSource& source) : source_(source), result_{.exif = source.bytes(0, headerSize)} {}

    TiffDirectories gather() && {
        if (block().size() == headerSize)
            moveDirectory(4, true);
        return std::move(result_);
    }

private:
    /// Appends the directory that the offset at `pointer` names in the file, and points it at the copy.
    void moveDirectory(std::size_t pointer, bool isMain) {
        const std::size_t start = block().size();
        const std::int64_t origin = longAt(pointer);
        append(pointer, origin, 2);
        const std::size_t count = shortAt(start);
        if (count > entryLimit)
            return;
        block() += source_.bytes(origin + 2, count * entrySize);
        // The zeros at the end say that no further directory follows.
        block().resize(start + 2 + count * entrySize + 4);
        for (std::size_t index = 0; index < count; ++index)
            moveValue(start + 2 + index * entrySize, isMain);
    }

    void moveValue(std::size_t entry, bool isInMain) {
        const ExifShort tag = shortAt(entry);
        const std::size_t length = longAt(entry + 4);
        const std::size_t pointer = entry + 8;
        if (tag == EXIF_TAG_EXIF_IFD_POINTER && isInMain)
            moveDirectory(pointer, false);
        else if (tag == EXIF_TAG_XML_PACKET && result_.xmp.empty())
            result_.xmp = source_.bytes(longAt(pointer), std::min(length, ImageTags::blockLimit));
        else if (shortAt(entry + 2) == EXIF_FORMAT_ASCII && length > inlineValueLimit && length <= textLimit)
            append(pointer, longAt(pointer), length);
    }

    void append(std::size_t pointer, std::int64_t origin, std::size_t length) {
        const std::size_t start = block().size();
        exif_set_long(at(pointer), order(), static_cast<ExifLong>(start));
        block() += source_.bytes(origin, length);
        block().resize(start + length);
    }

    std::string& block() { return result_.exif; }
    ExifByteOrder order() { return block()[0] == 'I' ? EXIF_BYTE_ORDER_INTEL : EXIF_BYTE_ORDER_MOTOROLA; }
    unsigned char* at(std::size_t offset) { return reinterpret_cast<unsigned char*>(&block()[offset]); }
    ExifShort shortAt(std::size_t offset) { return exif_get_short(at(offset), order()); }
    ExifLong longAt(std::size_t offset) { return exif_get_long(at(offset), order()); }

    MediaSource& source_;
    TiffDirectories result_;
};

} // namespace

TiffDirectories TiffDirectories::gather(MediaSource& source) {
    return Gatherer(source).gather();
}

} // namespace pebblenix
