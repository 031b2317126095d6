#include "photo_library/FolderExporter.h"

#include "platform/Cancelled.h"
#include "platform/File.h"

#include <algorithm>

namespace pebblenix {
namespace {

constexpr std::int64_t pieceSize = 1 << 20;

} // namespace

void FolderExporter::exportResource(const PhotoAssetID& asset, const PhotoResourceInfo& resource,
                                    const Sink& sink, const std::stop_token& stop) const {
    std::optional<LibraryFile> found = folder_.findBeside(asset, resource.originalFilename);
    if (!found)
        throw ResourceError(ResourceError::Kind::missing);
    File file = File::openForReading(folder_.pathOf(*found), FollowLink::no);
    const auto requireListedVersion = [&] {
        found->version = FileVersion::of(file.status());
        if (found->resourceID() != resource.id)
            throw ResourceError(ResourceError::Kind::changed);
    };

    requireListedVersion();
    std::string piece(std::clamp<std::int64_t>(found->version.size, 1, pieceSize), '\0');
    while (const std::size_t count = file.read(piece)) {
        throwIfStopped(stop);
        sink({piece.data(), count});
    }
    requireListedVersion();
}

} // namespace pebblenix
