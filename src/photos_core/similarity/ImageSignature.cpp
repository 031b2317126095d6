#include "photos_core/similarity/ImageSignature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pebblenix {
namespace {

/// The hash has one bit for each pair of the lowest cosine waves across and down. The constant wave is left
/// out on both axes: it answers to exposure, horizons and bars, which unlike pictures have in common.
constexpr std::size_t waveCount = 8;
/// In steps of brightness. Below this, the bits would be drawn from noise.
constexpr float leastTypicalStrength = 0.05F;

using Waves = std::array<float, waveCount>;
using Spectrum = std::array<float, waveCount * waveCount>;
using Color = std::array<std::uint32_t, 3>;

Color flattened(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) { return 255 - (255 - (pixel >> shift & 0xFF)) * alpha / 255; };
    return {channel(16), channel(8), channel(0)};
}

float brightness(const Color& color) {
    return static_cast<float>(299 * color[0] + 587 * color[1] + 114 * color[2]) / 1000;
}

/// Each wave's weight at every pixel of an edge. They span the edge, so the picture needs no resampling.
std::vector<Waves> wavesAlong(int pixels) {
    const auto length = static_cast<float>(pixels);
    std::vector<Waves> weights(pixels);
    for (int position = 0; position < pixels; ++position) {
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(position) + 0.5F) / length;
        for (std::size_t wave = 0; wave < waveCount; ++wave)
            weights[position][wave] = std::cos(angle * static_cast<float>(wave + 1)) / length;
    }
    return weights;
}

Spectrum spectrumOf(const ThumbnailImage& image) {
    const std::vector<Waves> across = wavesAlong(image.width);
    const std::uint32_t* pixel = image.pixels.data();
    Spectrum spectrum{};
    for (const Waves& down : wavesAlong(image.height)) {
        Waves row{};
        for (const Waves& weights : across) {
            const float value = brightness(flattened(*pixel++));
            for (std::size_t wave = 0; wave < waveCount; ++wave)
                row[wave] += value * weights[wave];
        }
        for (std::size_t index = 0; index < spectrum.size(); ++index)
            spectrum[index] += down[index / waveCount] * row[index % waveCount];
    }
    return spectrum;
}

float median(Spectrum values) {
    const auto middle = values.begin() + values.size() / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

std::uint64_t perceptualHash(const ThumbnailImage& image) {
    if (std::min(image.width, image.height) <= static_cast<int>(waveCount))
        return 0;
    const Spectrum spectrum = spectrumOf(image);
    Spectrum strengths{};
    std::ranges::transform(spectrum, strengths.begin(), [](float value) { return std::abs(value); });
    if (median(strengths) < leastTypicalStrength)
        return 0;

    const float threshold = median(spectrum);
    std::uint64_t hash = 0;
    for (const float value : spectrum)
        hash = hash << 1 | (value >= threshold ? 1U : 0U);
    return hash;
}

std::array<std::uint8_t, 3> averageColorOf(const std::vector<std::uint32_t>& pixels) {
    std::array<std::uint64_t, 3> sums{};
    for (const std::uint32_t pixel : pixels) {
        const Color color = flattened(pixel);
        sums = {sums[0] + color[0], sums[1] + color[1], sums[2] + color[2]};
    }
    const auto mean = [&](std::uint64_t sum) { return static_cast<std::uint8_t>(sum / pixels.size()); };
    return {mean(sums[0]), mean(sums[1]), mean(sums[2])};
}

} // namespace

std::optional<ImageSignature> ImageSignature::of(const ThumbnailImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        std::ssize(image.pixels) != std::int64_t{image.width} * image.height)
        return std::nullopt;
    return ImageSignature{.hash = perceptualHash(image), .averageColor = averageColorOf(image.pixels)};
}

int ImageSignature::colorDifference(const ImageSignature& other) const {
    int difference = 0;
    for (std::size_t channel = 0; channel < averageColor.size(); ++channel)
        difference = std::max(difference, std::abs(averageColor[channel] - other.averageColor[channel]));
    return difference;
}

} // namespace pebblenix
