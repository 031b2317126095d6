#include "photo_library/media/ImageTags.h"

#include "photo_library/media/TiffDirectories.h"

#include <QDate>
#include <QtEndian>

#include <libexif/exif-data.h>

namespace pebblenix {
namespace {

using namespace std::string_view_literals;

constexpr auto exifHeader = "Exif\0\0"sv;
constexpr auto jpegXmpHeader = "http://ns.adobe.com/xap/1.0/\0"sv;
constexpr auto pngXmpHeader = "XML:com.adobe.xmp\0"sv;
constexpr auto ratingTag = static_cast<ExifTag>(0x4746);
/// The EXIF library looks no further.
constexpr std::size_t exifLimit = 0xFFFF;
constexpr int segmentLimit = 512;

std::string_view textOf(ExifData& data, ExifTag tag) {
    const ExifEntry* entry = exif_content_get_entry(data.ifd[EXIF_IFD_EXIF], tag);
    if (!entry || !entry->data || entry->format != EXIF_FORMAT_ASCII)
        return {};
    const std::string_view text(reinterpret_cast<const char*>(entry->data), entry->size);
    return text.substr(0, text.find('\0'));
}

std::optional<int> numberOf(ExifData& data, ExifTag tag) {
    const ExifEntry* entry = exif_content_get_entry(data.ifd[EXIF_IFD_0], tag);
    if (!entry || !entry->data || entry->format != EXIF_FORMAT_SHORT || entry->size < sizeof(ExifShort))
        return std::nullopt;
    return exif_get_short(entry->data, exif_data_get_byte_order(&data));
}

/// Reads "+09:00".
std::optional<std::chrono::minutes> zoneOffset(const std::string& text) {
    char sign = 0;
    unsigned hours = 0;
    unsigned minutes = 0;
    if (std::sscanf(text.c_str(), "%c%2u:%2u", &sign, &hours, &minutes) != 3 ||
        (sign != '+' && sign != '-') || hours > 14 || minutes > 59)
        return std::nullopt;
    return std::chrono::minutes(hours * 60 + minutes) * (sign == '-' ? -1 : 1);
}

/// Reads the digits that follow the decimal point of the second.
std::chrono::microseconds fractionOfSecond(std::string_view digits) {
    std::chrono::microseconds fraction{0};
    std::chrono::microseconds step{100'000};
    for (const char digit : digits.substr(0, digits.find_first_not_of("0123456789"))) {
        fraction += step * (digit - '0');
        step /= 10;
    }
    return fraction;
}

/// Reads "2024:05:03 14:22:09", which is local time unless the camera noted its zone.
std::optional<Date> parseDate(const std::string& text, std::optional<std::chrono::minutes> zone) {
    std::tm fields{.tm_isdst = -1};
    if (!::strptime(text.c_str(), "%Y:%m:%d %H:%M:%S", &fields) || fields.tm_year < 0 ||
        !QDate::isValid(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday))
        return std::nullopt;
    if (zone)
        return dateFromFileTime(::timegm(&fields), 0) - *zone;
    return dateFromLocalTime(fields);
}

std::optional<Date> captureDate(ExifData& data) {
    const auto zone = zoneOffset(std::string(textOf(data, EXIF_TAG_OFFSET_TIME_ORIGINAL)));
    // The fraction tells the shots of a burst apart, which would otherwise pass for copies of one.
    if (const auto date = parseDate(std::string(textOf(data, EXIF_TAG_DATE_TIME_ORIGINAL)), zone))
        return *date + fractionOfSecond(textOf(data, EXIF_TAG_SUB_SEC_TIME_ORIGINAL));
    return parseDate(std::string(textOf(data, EXIF_TAG_DATE_TIME_DIGITIZED)), zone);
}

void readJpegSegments(MediaSource& source, ImageTags& tags) {
    constexpr char tagsMarker = '\xE1';
    constexpr char pixelsMarker = '\xDA';
    std::int64_t offset = 2;
    for (int count = 0; count < segmentLimit; ++count) {
        const std::string head = source.bytes(offset, 4);
        if (head.size() < 4 || head[0] != '\xFF' || head[1] == pixelsMarker)
            return;
        const std::size_t length = qFromBigEndian<quint16>(&head[2]);
        if (head[1] == tagsMarker && length > 2) {
            const std::string block = source.bytes(offset + 4, length - 2);
            if (block.starts_with(exifHeader))
                tags.addExif(block);
            else if (block.starts_with(jpegXmpHeader))
                tags.addXmp(block);
        }
        offset += 2 + static_cast<std::int64_t>(length);
    }
}

void readPngChunks(MediaSource& source, ImageTags& tags) {
    std::int64_t offset = 8;
    for (int count = 0; count < segmentLimit; ++count) {
        const std::string head = source.bytes(offset, 8);
        if (head.size() < 8)
            return;
        const std::size_t length = qFromBigEndian<quint32>(head.data());
        if (head.ends_with("eXIf"))
            tags.addExif(source.bytes(offset + 8, std::min(length, exifLimit)));
        else if (head.ends_with("iTXt") && source.bytes(offset + 8, pngXmpHeader.size()) == pngXmpHeader)
            tags.addXmp(source.bytes(offset + 8, std::min(length, ImageTags::blockLimit)));
        offset += 12 + static_cast<std::int64_t>(length);
    }
}

void readWebpChunks(MediaSource& source, ImageTags& tags) {
    std::int64_t offset = 12;
    for (int count = 0; count < segmentLimit; ++count) {
        const std::string head = source.bytes(offset, 8);
        if (head.size() < 8)
            return;
        const std::size_t length = qFromLittleEndian<quint32>(&head[4]);
        if (head.starts_with("EXIF"))
            tags.addExif(source.bytes(offset + 8, std::min(length, exifLimit)));
        else if (head.starts_with("XMP "))
            tags.addXmp(source.bytes(offset + 8, std::min(length, ImageTags::blockLimit)));
        offset += 8 + static_cast<std::int64_t>(length + length % 2);
    }
}

void readTiffDirectories(MediaSource& source, ImageTags& tags) {
    const TiffDirectories directories = TiffDirectories::gather(source);
    tags.addExif(directories.exif);
    tags.addXmp(directories.xmp);
}

} // namespace

ImageTags ImageTags::read(MediaSource& source, MediaFormat format) {
    ImageTags tags;
    switch (format) {
    case MediaFormat::jpeg: readJpegSegments(source, tags); break;
    case MediaFormat::png: readPngChunks(source, tags); break;
    case MediaFormat::webp: readWebpChunks(source, tags); break;
    case MediaFormat::tiff: readTiffDirectories(source, tags); break;
    default: break;
    }
    return tags;
}

void ImageTags::addExif(std::string_view block) {
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(exif_data_new(), exif_data_unref);
    if (!data)
        return;
    // With either of these the library drops the rating, which the standard does not know.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    std::string bytes(block.starts_with(exifHeader) ? ""sv : exifHeader);
    bytes += block.substr(0, exifLimit);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<unsigned>(bytes.size()));

    if (!capturedAt)
        capturedAt = captureDate(*data);
    orientation = numberOf(*data, EXIF_TAG_ORIENTATION).value_or(orientation);
    hasFiveStars = hasFiveStars || numberOf(*data, ratingTag) == 5;
}

void ImageTags::addXmp(std::string_view packet) {
    for (const std::string_view property : {"xmp:Rating"sv, "xap:Rating"sv}) {
        const std::size_t start = packet.find(property);
        if (start == std::string_view::npos)
            continue;
        // The value follows as an attribute's or as an element's text.
        const std::size_t value = packet.find_first_not_of("=>\"' \t\r\n", start + property.size());
        hasFiveStars = hasFiveStars || (value != std::string_view::npos && packet[value] == '5');
    }
}

} // namespace pebblenix
