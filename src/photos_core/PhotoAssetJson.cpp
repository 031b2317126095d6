#include "photos_core/PhotoAssetJson.h"

#include <utility>

namespace pebblenix {
namespace {

constexpr EnumNames<MediaKind, 3> mediaKindNames{{"photo", "video", "other"}};

Json encodeDate(const std::optional<Date>& date) {
    return date ? Json(secondsSince1970(*date)) : Json();
}

std::optional<Date> decodeDate(const Json& json) {
    return json.is_null() ? std::nullopt : std::optional(dateFromSecondsSince1970(jsonNumber(json)));
}

int decodePixels(const Json& json) {
    const std::int64_t pixels = jsonCount(json);
    if (!std::in_range<int>(pixels))
        throw MalformedJson("too many pixels");
    return static_cast<int>(pixels);
}

Json encodeResource(const PhotoResourceInfo& resource) {
    return Json::array({resource.id, resourceKindNames.encode(resource.kind), resource.originalFilename,
                        resource.estimatedBytes ? Json(*resource.estimatedBytes) : Json()});
}

PhotoResourceInfo decodeResource(const Json& json) {
    const Json& bytes = json.at(3);
    return {.id = jsonString(json.at(0)),
            .kind = resourceKindNames.decode(json.at(1)),
            .originalFilename = jsonString(json.at(2)),
            .estimatedBytes = bytes.is_null() ? std::nullopt : std::optional(jsonCount(bytes))};
}

} // namespace

Json encodePhotoAsset(const PhotoAssetInfo& asset) {
    Json resources = Json::array();
    for (const PhotoResourceInfo& resource : asset.resources)
        resources.push_back(encodeResource(resource));
    return Json::array({asset.id.rawValue, mediaKindNames.encode(asset.mediaKind), asset.isScreenshot,
                        asset.isLivePhoto, asset.pixelWidth, asset.pixelHeight, asset.duration,
                        encodeDate(asset.creationDate), asset.isFavorite, std::move(resources),
                        encodeDate(asset.modificationDate), asset.isDatedByFile});
}

PhotoAssetInfo decodePhotoAsset(const Json& json) {
    PhotoAssetInfo asset;
    asset.id.rawValue = jsonString(json.at(0));
    asset.mediaKind = mediaKindNames.decode(json.at(1));
    asset.isScreenshot = json.at(2).get<bool>();
    asset.isLivePhoto = json.at(3).get<bool>();
    asset.pixelWidth = decodePixels(json.at(4));
    asset.pixelHeight = decodePixels(json.at(5));
    asset.duration = jsonNumber(json.at(6));
    asset.creationDate = decodeDate(json.at(7));
    asset.isFavorite = json.at(8).get<bool>();
    for (const Json& resource : jsonArray(json.at(9)))
        asset.resources.push_back(decodeResource(resource));
    asset.modificationDate = decodeDate(json.at(10));
    asset.isDatedByFile = json.at(11).get<bool>();
    return asset;
}

Json encodeAssetIDs(const std::vector<PhotoAssetID>& ids) {
    Json json = Json::array();
    for (const PhotoAssetID& id : ids)
        json.push_back(id.rawValue);
    return json;
}

std::vector<PhotoAssetID> decodeAssetIDs(const Json& json) {
    std::vector<PhotoAssetID> ids;
    for (const Json& id : jsonArray(json))
        ids.push_back({jsonString(id)});
    return ids;
}

std::int64_t jsonCount(const Json& json) {
    const std::int64_t count = jsonInteger(json);
    if (count < 0)
        throw MalformedJson("negative count");
    return count;
}

} // namespace pebblenix
