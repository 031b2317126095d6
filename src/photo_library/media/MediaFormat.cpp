#include "photo_library/media/MediaFormat.h"

#include <algorithm>
#include <array>

namespace pebblenix {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t headSize = 12;

struct Magic {
    std::size_t offset;
    std::string_view bytes;
    MediaFormat format;
};

// The first match holds: HEIF and MP4 share their outer box and differ in its brand.
constexpr std::array magics{
    Magic{0, "\xFF\xD8\xFF", MediaFormat::jpeg}, Magic{0, "\x89PNG", MediaFormat::png},
    Magic{8, "WEBP", MediaFormat::webp},         Magic{0, "II*\0"sv, MediaFormat::tiff},
    Magic{0, "MM\0*"sv, MediaFormat::tiff},      Magic{0, "GIF8", MediaFormat::gif},
    Magic{4, "ftyphe", MediaFormat::heif},       Magic{4, "ftypmif1", MediaFormat::heif},
    Magic{4, "ftypmsf1", MediaFormat::heif},     Magic{4, "ftyp", MediaFormat::movie},
    Magic{4, "moov", MediaFormat::movie},        Magic{4, "mdat", MediaFormat::movie},
    Magic{4, "wide", MediaFormat::movie},        Magic{4, "free", MediaFormat::movie},
};

} // namespace

MediaFormat formatOf(MediaSource& source) {
    std::string head = source.bytes(0, headSize);
    head.resize(headSize);
    const auto found = std::ranges::find_if(magics, [&](const Magic& magic) {
        return std::string_view(head).substr(magic.offset).starts_with(magic.bytes);
    });
    return found == magics.end() ? MediaFormat::unknown : found->format;
}

} // namespace pebblenix
