#include "photos_core/PhotoIndexStore.h"

#include "photos_core/PhotoAssetJson.h"
#include "platform/FileSystem.h"

namespace pebblenix {
namespace {

/// An asset takes a few hundred bytes, so this holds a library of more than half a million photos.
constexpr std::int64_t largestIndexFile = std::int64_t{256} << 20;

Json encodeGroup(const SimilarGroup& group) {
    return {{"id", group.id},
            {"assetIDs", encodeAssetIDs(group.assetIDs)},
            {"recommended", group.recommended.rawValue},
            {"reason", group.reason},
            {"reclaimableEstimatedBytes", group.reclaimableEstimatedBytes},
            {"maxDistance", group.maxDistance}};
}

SimilarGroup decodeGroup(const Json& json) {
    SimilarGroup group;
    group.id = jsonString(json.at("id"));
    group.assetIDs = decodeAssetIDs(json.at("assetIDs"));
    group.recommended.rawValue = jsonString(json.at("recommended"));
    group.reason = jsonString(json.at("reason"));
    group.reclaimableEstimatedBytes = jsonCount(json.at("reclaimableEstimatedBytes"));
    group.maxDistance = static_cast<int>(jsonCount(json.at("maxDistance")));
    if (std::ranges::count(group.assetIDs, group.recommended) != 1)
        throw MalformedJson("a group must hold its keeper");
    return group;
}

// One damaged asset voids the whole index: under its token, the library would never report that asset again.
PhotoIndexSnapshot decodeSnapshot(const Json& json) {
    if (jsonInteger(json.at("version")) != PhotoIndexSnapshot::currentVersion)
        throw MalformedJson("another version");
    PhotoIndexSnapshot snapshot;
    snapshot.savedAt = dateFromSecondsSince1970(jsonNumber(json.at("savedAt")));
    snapshot.limitedAccess = json.at("limitedAccess").get<bool>();
    if (const Json* token = optionalMember(json, "token"))
        snapshot.token = jsonString(*token);
    for (const Json& asset : jsonArray(json.at("assets")))
        snapshot.assets.push_back(decodePhotoAsset(asset));
    for (const Json& group : jsonArray(json.at("similarGroups")))
        snapshot.similarGroups.push_back(decodeGroup(group));
    snapshot.similarityAnalyzed = json.at("similarityAnalyzed").get<bool>();
    snapshot.similarityUnavailable = jsonCount(json.at("similarityUnavailable"));
    return snapshot;
}

} // namespace

std::optional<PhotoIndexSnapshot> PhotoIndexStore::load() const {
    return decodeJson(readStoredJson(fileURL, largestIndexFile), decodeSnapshot);
}

void PhotoIndexStore::save(const PhotoIndexSnapshot& snapshot) const {
    Json json{{"version", snapshot.version},
              {"savedAt", secondsSince1970(snapshot.savedAt)},
              {"limitedAccess", snapshot.limitedAccess},
              {"similarityAnalyzed", snapshot.similarityAnalyzed},
              {"similarityUnavailable", snapshot.similarityUnavailable}};
    if (snapshot.token)
        json["token"] = *snapshot.token;
    Json& assets = json["assets"] = Json::array();
    for (const PhotoAssetInfo& asset : snapshot.assets)
        assets.push_back(encodePhotoAsset(asset));
    Json& groups = json["similarGroups"] = Json::array();
    for (const SimilarGroup& group : snapshot.similarGroups)
        groups.push_back(encodeGroup(group));
    writeStoredJson(fileURL, json);
}

void PhotoIndexStore::remove() const {
    if (itemExists(fileURL))
        removeItem(fileURL);
    if (tokenFolder)
        removeStoredFile(*tokenFolder);
}

} // namespace pebblenix
