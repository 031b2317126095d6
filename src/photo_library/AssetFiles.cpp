#include "photo_library/AssetFiles.h"

#include "photo_library/media/MediaReading.h"
#include "platform/Cancelled.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <map>

namespace pebblenix {
namespace {

constexpr double longestLiveClipSeconds = 5;

bool isImage(const LibraryFile& file) {
    return file.role == FileRole::cameraImage || file.role == FileRole::otherImage;
}

bool takesAsClip(const AssetFiles& asset, const Path& video) {
    if (!isImage(asset.files.front()) || asset.files.back().role == FileRole::video)
        return false;
    const double duration = readMetadata(video).duration;
    return duration > 0 && duration <= longestLiveClipSeconds;
}

AssetFiles* ownerOfSidecar(std::vector<AssetFiles>& assets, const LibraryFile& sidecar) {
    const std::string_view named = std::string_view(sidecar.path).substr(0, sidecar.path.rfind('.'));
    const auto owner = std::ranges::find_if(assets, [&](const AssetFiles& asset) {
        return named == familyOf(sidecar.path) ||
               std::ranges::find(asset.files, named, &LibraryFile::path) != asset.files.end();
    });
    return owner == assets.end() ? nullptr : &*owner;
}

AssetFiles* ownerOf(std::vector<AssetFiles>& assets, const LibraryFile& file, const LibraryFolder& folder) {
    if (assets.empty())
        return nullptr;
    AssetFiles& first = assets.front();
    switch (file.role) {
    case FileRole::raw: return isImage(first.files.front()) ? &first : nullptr;
    case FileRole::video: return takesAsClip(first, folder.pathOf(file)) ? &first : nullptr;
    case FileRole::sidecar: return ownerOfSidecar(assets, file);
    default: return nullptr;
    }
}

std::vector<AssetFiles> groupFamily(const LibraryFolder& folder, std::vector<LibraryFile> family) {
    std::ranges::sort(family, {}, [](const LibraryFile& file) { return std::tie(file.role, file.path); });
    std::vector<AssetFiles> assets;
    for (LibraryFile& file : family) {
        if (AssetFiles* owner = ownerOf(assets, file, folder))
            owner->files.push_back(std::move(file));
        else if (file.role != FileRole::sidecar)
            assets.push_back({{std::move(file)}});
    }
    return assets;
}

ResourceKind kindOf(const LibraryFile& file, bool isFirst) {
    switch (file.role) {
    case FileRole::raw: return ResourceKind::raw;
    case FileRole::video: return isFirst ? ResourceKind::video : ResourceKind::pairedVideo;
    case FileRole::sidecar: return ResourceKind::sidecar;
    default: return ResourceKind::photo;
    }
}

} // namespace

std::vector<PhotoResourceInfo> AssetFiles::resources() const {
    std::vector<PhotoResourceInfo> resources;
    for (const LibraryFile& file : files)
        resources.push_back({.id = file.resourceID(),
                             .kind = kindOf(file, resources.empty()),
                             .originalFilename = std::string(file.name()),
                             .estimatedBytes = file.version.size});
    return resources;
}

Date AssetFiles::modificationDate() const {
    Date latest;
    for (const LibraryFile& file : files)
        latest = std::max(latest, file.version.statusChangedAt());
    return latest;
}

std::vector<AssetFiles> groupIntoAssets(const LibraryFolder& folder, std::vector<LibraryFile> files,
                                        const std::stop_token& stop) {
    std::map<std::string, std::size_t> indexByStem;
    std::vector<std::vector<LibraryFile>> families;
    for (LibraryFile& file : files) {
        const auto [entry, isNew] = indexByStem.emplace(familyOf(file.path), families.size());
        (isNew ? families.emplace_back() : families[entry->second]).push_back(std::move(file));
    }

    std::vector<std::vector<AssetFiles>> grouped(families.size());
    forEachInParallel(families.size(), libraryReaders, stop, [&](std::size_t index) {
        grouped[index] = groupFamily(folder, std::move(families[index]));
    });
    throwIfStopped(stop);

    std::vector<AssetFiles> assets;
    for (auto& family : grouped)
        std::ranges::move(family, std::back_inserter(assets));
    return assets;
}

} // namespace pebblenix
