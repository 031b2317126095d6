#include "photos_core/journal/JournalJson.h"

#include "photos_core/PhotoAssetJson.h"
#include "photos_core/journal/IsoDate.h"

namespace pebblenix {
namespace {

constexpr EnumNames<CleanupResult, 2> cleanupResultNames{{"deleted", "failed"}};

Date decodeDate(const Json& json) {
    if (const std::optional<Date> date = dateFromIsoText(jsonString(json)))
        return *date;
    throw MalformedJson("not a date");
}

Uuid decodeUuid(const Json& json) {
    if (const std::optional<Uuid> id = Uuid::parse(jsonString(json)))
        return *id;
    throw MalformedJson("not an identifier");
}

std::optional<std::string> optionalString(const Json& object, const char* key) {
    const Json* member = optionalMember(object, key);
    return member ? std::optional(jsonString(*member)) : std::nullopt;
}

template <class Value>
void setIfPresent(Json& object, const char* key, const std::optional<Value>& value) {
    if (value)
        object[key] = *value;
}

} // namespace

Json encodeRecord(const BackupItem& item) {
    Json json;
    json["assetID"] = item.assetID.rawValue;
    json["resourceID"] = item.resourceID;
    json["kind"] = resourceKindNames.encode(item.kind);
    json["relativePath"] = item.relativePath;
    json["state"] = verifyStateNames.encode(item.state);
    setIfPresent(json, "writtenBytes", item.writtenBytes);
    setIfPresent(json, "digest", item.digest);
    setIfPresent(json, "error", item.error);
    if (item.assetModifiedAt)
        json["assetModifiedAt"] = isoText(*item.assetModifiedAt);
    if (item.errorCategory)
        json["errorCategory"] = failureCategoryNames.encode(*item.errorCategory);
    return json;
}

void decodeRecord(const Json& json, BackupItem& item) {
    item.assetID.rawValue = jsonString(json.at("assetID"));
    item.resourceID = jsonString(json.at("resourceID"));
    item.kind = resourceKindNames.decode(json.at("kind"));
    item.relativePath = jsonString(json.at("relativePath"));
    item.state = verifyStateNames.decode(json.at("state"));
    item.digest = optionalString(json, "digest");
    item.error = optionalString(json, "error");
    if (const Json* bytes = optionalMember(json, "writtenBytes"))
        item.writtenBytes = jsonCount(*bytes);
    if (const Json* date = optionalMember(json, "assetModifiedAt"))
        item.assetModifiedAt = decodeDate(*date);
    if (const Json* category = optionalMember(json, "errorCategory"))
        item.errorCategory = failureCategoryNames.decode(*category);
}

Json encodeRecord(const BackupJob& job) {
    Json json{{"id", job.id.text()},
              {"createdAt", isoText(job.createdAt)},
              {"destinationPath", job.destinationPath.string()},
              {"status", backupStatusNames.encode(job.status)}};
    setIfPresent(json, "journalWarning", job.journalWarning);
    Json& items = json["items"] = Json::array();
    for (const BackupItem& item : job.items)
        items.push_back(encodeRecord(item));
    return json;
}

void decodeRecord(const Json& json, BackupJob& job) {
    job.id = decodeUuid(json.at("id"));
    job.createdAt = decodeDate(json.at("createdAt"));
    job.destinationPath = Path(jsonString(json.at("destinationPath")));
    job.status = backupStatusNames.decode(json.at("status"));
    job.journalWarning = optionalString(json, "journalWarning");
    for (const Json& item : jsonArray(json.at("items")))
        decodeRecord(item, job.items.emplace_back());
}

Json encodeRecord(const CleanupIntent& intent) {
    return {{"planID", intent.planID.text()},
            {"requestedAt", isoText(intent.requestedAt)},
            {"targets", encodeAssetIDs(intent.targets)}};
}

void decodeRecord(const Json& json, CleanupIntent& intent) {
    intent.planID = decodeUuid(json.at("planID"));
    intent.requestedAt = decodeDate(json.at("requestedAt"));
    intent.targets = decodeAssetIDs(json.at("targets"));
}

Json encodeRecord(const CleanupReport& report) {
    Json json{{"planID", report.planID.text()},
              {"requestedAt", isoText(report.requestedAt)},
              {"completedAt", isoText(report.completedAt)}};
    setIfPresent(json, "failureReason", report.failureReason);
    Json& results = json["results"] = Json::object();
    for (const auto& [id, result] : report.results)
        results[id.rawValue] = cleanupResultNames.encode(result);
    return json;
}

void decodeRecord(const Json& json, CleanupReport& report) {
    report.planID = decodeUuid(json.at("planID"));
    report.requestedAt = decodeDate(json.at("requestedAt"));
    report.completedAt = decodeDate(json.at("completedAt"));
    report.failureReason = optionalString(json, "failureReason");
    for (const auto& [id, result] : json.at("results").get_ref<const Json::object_t&>())
        report.results[{id}] = cleanupResultNames.decode(result);
}

} // namespace pebblenix
