#include "photo_library/AssetDescription.h"

#include "photo_library/media/MediaReading.h"

#include <QString>

#include <algorithm>
#include <array>
#include <span>

namespace pebblenix {
namespace {

/// In a file's name or in that of a folder above it, once case and separators are dropped.
constexpr std::array screenshotWords{u"screenshot", u"screencapture", u"스크린샷", u"화면캡처", u"화면캡쳐"};

bool isScreenshotPath(const std::string& path) {
    // Other systems write Hangul as separate letters.
    QString text = QString::fromStdString(path).normalized(QString::NormalizationForm_C).toLower();
    text.remove(u' ').remove(u'_').remove(u'-');
    return std::ranges::any_of(screenshotWords, [&](QStringView word) { return text.contains(word); });
}

bool marksFavorite(const LibraryFolder& folder, const LibraryFile& companion) {
    switch (companion.role) {
    case FileRole::raw: return readRawMetadata(folder.pathOf(companion)).isFavorite;
    case FileRole::sidecar: return sidecarMarksFavorite(folder.pathOf(companion));
    default: return false;
    }
}

} // namespace

PhotoAssetInfo describeAsset(const LibraryFolder& folder, const AssetFiles& asset) {
    const LibraryFile& own = asset.files.front();
    const std::span companions = std::span(asset.files).subspan(1);
    const bool isVideo = own.role == FileRole::video;
    const MediaMetadata metadata =
        own.role == FileRole::raw ? readRawMetadata(folder.pathOf(own)) : readMetadata(folder.pathOf(own));
    const auto isFavoriteMark = [&](const LibraryFile& file) { return marksFavorite(folder, file); };
    return {
        .id = asset.id(),
        .mediaKind = isVideo ? MediaKind::video : MediaKind::photo,
        .isScreenshot = !isVideo && isScreenshotPath(own.path),
        .isLivePhoto = std::ranges::count(companions, FileRole::video, &LibraryFile::role) > 0,
        .pixelWidth = metadata.size.width(),
        .pixelHeight = metadata.size.height(),
        .duration = isVideo ? metadata.duration : 0,
        .creationDate = metadata.capturedAt.value_or(own.version.modifiedAt),
        .isDatedByFile = !metadata.capturedAt,
        .isFavorite = metadata.isFavorite || std::ranges::any_of(companions, isFavoriteMark),
        .resources = asset.resources(),
        .modificationDate = asset.modificationDate(),
    };
}

} // namespace pebblenix
