#include "support/IconFile.h"

#include <algorithm>
#include <cmath>

namespace pebblenix::test {
namespace {

constexpr int side = 128;

std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320U : 0);
    }
    return ~crc;
}

std::string pngChunk(const std::string& type, const std::string& content) {
    return bigEndian(content.size()) + type + content + bigEndian(crc32(type + content));
}

/// How much of a pixel lies inside a shape whose edge is `distance` away.
double coverage(double distance) {
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

std::string pixelRow(int row, std::uint32_t color) {
    std::string bytes(1, '\0');
    for (int column = 0; column < side; ++column) {
        const double x = std::abs(column + 0.5 - side / 2.0);
        const double y = std::abs(row + 0.5 - side / 2.0);
        const double ring = coverage(std::abs(std::hypot(x, y) - 26) - 6);
        for (const int shift : {16, 8, 0})
            bytes += static_cast<char>(std::lround(std::lerp(color >> shift & 0xFF, 255.0, ring)));
        const double square = coverage(std::hypot(std::max(x - 32, 0.0), std::max(y - 32, 0.0)) - 26);
        bytes += static_cast<char>(std::lround(255 * square));
    }
    return bytes;
}

/// A zlib stream with one uncompressed block a row.
std::string pixelStream(std::uint32_t color) {
    constexpr std::uint32_t adlerModulus = 65521;
    std::string stream = "\x78\x01";
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (int row = 0; row < side; ++row) {
        const std::string bytes = pixelRow(row, color);
        const std::size_t size = bytes.size();
        stream += {static_cast<char>(row == side - 1), static_cast<char>(size), static_cast<char>(size >> 8),
                   static_cast<char>(~size), static_cast<char>(~size >> 8)};
        stream += bytes;
        for (const unsigned char byte : bytes) {
            low = (low + byte) % adlerModulus;
            high = (high + low) % adlerModulus;
        }
    }
    return stream + bigEndian(high << 16 | low);
}

std::string icnsBlock(const std::string& type, const std::string& content) {
    return type + bigEndian(content.size() + 8) + content;
}

} // namespace

std::string iconFile(std::uint32_t color) {
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    const std::string png = "\x89PNG\r\n\x1A\n" +
                            pngChunk("IHDR", bigEndian(side) + bigEndian(side) + eightBitRgba) +
                            pngChunk("IDAT", pixelStream(color)) + pngChunk("IEND", "");
    return icnsBlock("icns", icnsBlock("ic07", png));
}

} // namespace pebblenix::test
