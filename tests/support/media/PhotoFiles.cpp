#include "support/media/MediaFiles.h"

#include <QBuffer>
#include <QtEndian>

#include <fmt/format.h>
#include <libheif/heif.h>

namespace pebblenix::test {
namespace {

using namespace std::string_literals;

template <class Integer>
std::string bytesOf(Integer value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string big16(std::size_t value) {
    return bytesOf(qToBigEndian(static_cast<quint16>(value)));
}

std::string big32(std::size_t value) {
    return bytesOf(qToBigEndian(static_cast<quint32>(value)));
}

std::string little(std::size_t value, std::size_t bytes) {
    return bytesOf(qToLittleEndian<quint64>(value)).substr(0, bytes);
}

std::string encoded(const QImage& image, const char* format, int quality = -1) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error(fmt::format("cannot encode {}", format));
    return buffer.data().toStdString();
}

/// A big-endian TIFF header, the main directory, the EXIF directory, and the texts of its three entries.
/// `pixels` stand between the header and the rest.
std::string exifBlock(const PhotoTags& tags, const std::string& pixels = {}) {
    constexpr std::size_t directorySize = 2 + 3 * 12 + 4;
    const std::size_t mainDirectory = 8 + pixels.size();
    const std::size_t exifDirectory = mainDirectory + directorySize;
    std::string texts;
    const auto number = [](int tag, int value) {
        return big16(tag) + big16(3) + big32(1) + big16(value) + big16(0);
    };
    const auto text = [&](int tag, std::string value) {
        value.resize(std::max<std::size_t>(value.size() + 1, 5));
        const std::size_t offset = exifDirectory + directorySize + texts.size();
        texts += value;
        return big16(tag) + big16(2) + big32(value.size()) + big32(offset);
    };
    std::string block = "MM\0*"s + big32(mainDirectory) + pixels + big16(3) +
                        number(0x0112, tags.orientation) + number(0x4746, tags.rating) + big16(0x8769) +
                        big16(4) + big32(1) + big32(exifDirectory) + big32(0) + big16(3);
    block += text(0x9003, tags.takenAt);
    block += text(0x9011, tags.zone);
    block += text(0x9291, tags.fraction);
    return block + big32(0) + texts;
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc % 2 * 0xEDB88320);
    }
    return ~crc;
}

void check(const heif_error& error) {
    if (error.code != heif_error_Ok)
        throw std::runtime_error(error.message);
}

std::shared_ptr<heif_image> heifImage(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB888);
    heif_image* made = nullptr;
    check(heif_image_create(image.width(), image.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                            &made));
    check(heif_image_add_plane(made, heif_channel_interleaved, image.width(), image.height(), 8));
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(made, heif_channel_interleaved, &stride);
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(pixels.constScanLine(y), image.width() * 3, plane + y * stride);
    return {made, heif_image_release};
}

} // namespace

std::string jpegFile(const QImage& image, const PhotoTags& tags, int quality) {
    const std::string block = "Exif\0\0"s + exifBlock(tags);
    return encoded(image, "jpeg", quality).insert(2, "\xFF\xE1" + big16(block.size() + 2) + block);
}

std::string pngFile(const QImage& image, const PhotoTags& tags) {
    constexpr std::size_t endOfHeader = 33;
    constexpr int lightCompression = 80;
    const std::string chunk = "eXIf" + exifBlock(tags);
    return encoded(image, "png", lightCompression)
        .insert(endOfHeader, big32(chunk.size() - 4) + chunk + big32(crc32(chunk)));
}

std::string webpFile(const QImage& image, const PhotoTags& tags) {
    constexpr std::size_t hasExif = 8;
    const std::string plain = encoded(image, "webp", 85);
    std::string block = exifBlock(tags);
    block.resize(block.size() + block.size() % 2);
    const std::string body = "WEBPVP8X" + little(10, 4) + little(hasExif, 4) + little(image.width() - 1, 3) +
                             little(image.height() - 1, 3) + plain.substr(plain.find("VP8 ")) + "EXIF" +
                             little(block.size(), 4) + block;
    return "RIFF" + little(body.size(), 4) + body;
}

std::string tiffFile(const QImage& image) {
    return encoded(image, "tiff");
}

std::string gifFile(const QImage& image) {
    // With 128 colours a code is a byte, and stays one if the table is cleared often enough.
    constexpr int colors = 128;
    constexpr int run = 100;
    const std::string size = little(image.width(), 2) + little(image.height(), 2);
    std::string file = "GIF89a" + size + "\xF6\0\0"s;
    for (int color = 0; color < colors; ++color)
        file.append(3, static_cast<char>(color * 2));
    file += ",\0\0\0\0"s + size + "\0\x07"s;
    const int pixels = image.width() * image.height();
    for (int start = 0; start < pixels; start += run) {
        const int end = std::min(start + run, pixels);
        file += little(end - start + 1, 1) + little(colors, 1);
        for (int index = start; index < end; ++index)
            file += static_cast<char>(qGray(image.pixel(index % image.width(), index / image.width())) / 2);
    }
    return file + "\x01\x81\0;"s;
}

std::string heicFile(const QImage& image, const PhotoTags& tags, const QImage& thumbnail) {
    const std::shared_ptr<heif_context> context(heif_context_alloc(), heif_context_free);
    heif_encoder* found = nullptr;
    check(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &found));
    const std::shared_ptr<heif_encoder> encoder(found, heif_encoder_release);
    check(heif_encoder_set_parameter_string(found, "preset", "ultrafast"));
    const std::shared_ptr<heif_encoding_options> options(heif_encoding_options_alloc(),
                                                         heif_encoding_options_free);
    options->image_orientation = static_cast<heif_orientation>(tags.orientation);
    heif_image_handle* added = nullptr;
    check(heif_context_encode_image(context.get(), heifImage(image).get(), found, options.get(), &added));
    const std::shared_ptr<heif_image_handle> primary(added, heif_image_handle_release);

    if (!thumbnail.isNull()) {
        heif_image_handle* small = nullptr;
        // The library adds a thumbnail only by shrinking a picture.
        check(heif_context_encode_thumbnail(
            context.get(), heifImage(thumbnail.scaled(thumbnail.size() * 2)).get(), primary.get(), found,
            nullptr, std::max(thumbnail.width(), thumbnail.height()), &small));
        heif_image_handle_release(small);
    }
    const std::string block = "Exif\0\0"s + exifBlock(tags);
    check(heif_context_add_exif_metadata(context.get(), primary.get(), block.data(),
                                         static_cast<int>(block.size())));

    std::string file;
    heif_writer writer{1, [](heif_context*, const void* data, std::size_t size, void* out) {
                           static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
                           return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                       }};
    check(heif_context_write(context.get(), &writer, &file));
    return file;
}

std::string rawFile(const PhotoTags& tags) {
    return exifBlock(tags, std::string(100'000, '\x55'));
}

std::string xmpFile(int rating) {
    return fmt::format(R"(<x:xmpmeta xmlns:x="adobe:ns:meta/">
<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description xmlns:xmp="http://ns.adobe.com/xap/1.0/" xmp:Rating="{}"/>
</rdf:RDF></x:xmpmeta>)",
                       rating);
}

} // namespace pebblenix::test
