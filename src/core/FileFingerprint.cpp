#include "core/FileFingerprint.h"

#include "platform/FileSystem.h"
#include "platform/StoredJson.h"

namespace pebblenix {

namespace {

FileFingerprint fingerprintOf(const FileStatus& status, const auto& entries) {
    FileFingerprint fingerprint{.modifiedAt = status.modifiedAt, .fileID = status.id.text()};
    if (status.isDirectory()) {
        fingerprint.kind = FileFingerprint::Kind::directory;
        fingerprint.entryCount = std::ssize(entries());
    } else {
        fingerprint.size = status.size;
    }
    return fingerprint;
}

} // namespace

FileFingerprint FileFingerprint::capture(const Path& url) {
    return fingerprintOf(fileStatus(url), [&] { return listDirectory(url); });
}

FileFingerprint FileFingerprint::capture(const HeldItem& item) {
    return fingerprintOf(item.status(), [&] { return item.entries(); });
}

std::optional<FileFingerprint> FileFingerprint::tryCapture(const Path& url) {
    try {
        return capture(url);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<HeldItem> holdUnchanged(const Path& root, const Path& url, const FileFingerprint& fingerprint) {
    try {
        HeldItem item = HeldItem::below(root, url);
        if (FileFingerprint::capture(item) == fingerprint)
            return item;
    } catch (const FileError&) {
    }
    return std::nullopt;
}

Json FileFingerprint::toJson() const {
    Json json{{"kind", kind == Kind::file ? "file" : "directory"}, {"size", size}};
    if (modifiedAt)
        json["modifiedAt"] = secondsSince2001(*modifiedAt);
    if (fileID)
        json["fileID"] = *fileID;
    if (entryCount)
        json["entryCount"] = *entryCount;
    return json;
}

FileFingerprint FileFingerprint::fromJson(const Json& json) {
    const std::string& kindText = jsonString(json.at("kind"));
    if (kindText != "file" && kindText != "directory")
        throw MalformedJson("unknown kind");
    FileFingerprint fingerprint{.kind = kindText == "file" ? Kind::file : Kind::directory,
                                .size = jsonInteger(json.at("size"))};
    if (const Json* value = optionalMember(json, "modifiedAt"))
        fingerprint.modifiedAt = dateFromSecondsSince2001(jsonNumber(*value));
    if (const Json* value = optionalMember(json, "fileID"))
        fingerprint.fileID = jsonString(*value);
    if (const Json* value = optionalMember(json, "entryCount"))
        fingerprint.entryCount = jsonInteger(*value);
    return fingerprint;
}

} // namespace pebblenix
