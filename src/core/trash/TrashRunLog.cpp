#include "core/trash/TrashRunLog.h"

#include "platform/FileSystem.h"
#include "platform/StoredJson.h"

#include <algorithm>
#include <array>

namespace pebblenix::TrashRunLog {
namespace {

/// A record takes some 350 bytes with its two paths, so this holds runs of 700,000 items: more than the
/// largest selection that a screen offers.
constexpr std::int64_t largestJournalFile = std::int64_t{256} << 20;

// Both in the order of their enumeration.
constexpr std::array sourceNames{"duplicateFiles", "largeFiles", "caches",
                                 "smartClean",     "appRemoval", "appLeftovers"};
constexpr std::array outcomeNames{"trashed", "deleted", "skipped", "failed"};

bool hasReason(TrashOutcome::Kind kind) {
    return kind == TrashOutcome::Kind::skipped || kind == TrashOutcome::Kind::failed;
}

Json encodeRecord(const TrashRecord& record) {
    Json json = Json::object();
    json["bytes"] = record.bytes;
    json["original"] = record.original.string();
    Json& details = json["outcome"][outcomeNames[static_cast<std::size_t>(record.outcome.kind)]] =
        Json::object();
    if (hasReason(record.outcome.kind))
        details["_0"] = record.outcome.reason;
    if (record.trashedTo)
        json["trashedTo"] = record.trashedTo->string();
    if (record.originalFolder)
        json["originalFolder"] = record.originalFolder->string();
    return json;
}

Json encodeReport(const TrashRunReport& report) {
    Json json{{"id", report.id.text()},
              {"records", Json::array()},
              {"startedAt", secondsSince2001(report.startedAt)}};
    std::ranges::transform(report.records, std::back_inserter(json["records"]), encodeRecord);
    if (report.source)
        json["source"] = sourceNames[static_cast<std::size_t>(*report.source)];
    return json;
}

TrashOutcome decodeOutcome(const Json& json) {
    const auto isPresent = [&](const char* name) { return json.contains(name); };
    if (std::ranges::count_if(outcomeNames, isPresent) != 1)
        throw MalformedJson("Invalid number of keys found, expected one.");
    const auto name = std::ranges::find_if(outcomeNames, isPresent);
    const Json& details = json.at(*name);
    if (!details.is_object())
        throw MalformedJson("expected an object");
    const auto kind = static_cast<TrashOutcome::Kind>(name - outcomeNames.begin());
    return {kind, hasReason(kind) ? jsonString(details.at("_0")) : ""};
}

TrashRecord decodeRecord(const Json& json) {
    TrashRecord record{.original = Path(jsonString(json.at("original"))),
                       .bytes = jsonInteger(json.at("bytes")),
                       .outcome = decodeOutcome(json.at("outcome"))};
    if (const Json* trashedTo = optionalMember(json, "trashedTo"))
        record.trashedTo = Path(jsonString(*trashedTo));
    if (const Json* folder = optionalMember(json, "originalFolder"))
        record.originalFolder = Path(jsonString(*folder));
    return record;
}

CleanupSource decodeSource(const Json& json) {
    const auto name = std::ranges::find(sourceNames, jsonString(json));
    if (name == sourceNames.end())
        throw MalformedJson("unknown source");
    return static_cast<CleanupSource>(name - sourceNames.begin());
}

TrashRunReport decodeReport(const Json& json) {
    const auto id = Uuid::parse(jsonString(json.at("id")));
    if (!id)
        throw MalformedJson("expected a UUID");
    TrashRunReport report{.id = *id, .startedAt = dateFromSecondsSince2001(jsonNumber(json.at("startedAt")))};
    std::ranges::transform(jsonArray(json.at("records")), std::back_inserter(report.records), decodeRecord);
    if (const Json* source = optionalMember(json, "source"))
        report.source = decodeSource(*source);
    return report;
}

} // namespace

void save(const TrashRunReport& report, const Path& folder) {
    writeStoredJson(folder / ("run-" + report.id.text() + ".json"), encodeReport(report), JsonStyle::pretty);
}

std::vector<TrashRunReport> list(const Path& folder) {
    std::vector<TrashRunReport> reports;
    for (const std::string& name : tryListDirectory(folder).value_or(std::vector<std::string>())) {
        if (!name.starts_with("run-") || !name.ends_with(".json"))
            continue;
        auto report = decodeJson(readStoredJson(folder / name, largestJournalFile), decodeReport);
        const auto status = tryFileStatus(folder / name, FollowLink::yes);
        if (!report || !status)
            continue;
        report->lastRecordedAt = status->modifiedAt;
        reports.push_back(std::move(*report));
    }
    std::ranges::stable_sort(reports, std::greater(), &TrashRunReport::startedAt);
    return reports;
}

} // namespace pebblenix::TrashRunLog
