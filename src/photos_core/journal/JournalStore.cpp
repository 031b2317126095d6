#include "photos_core/journal/JournalStore.h"

#include "photos_core/journal/JournalJson.h"
#include "platform/File.h"
#include "platform/FileSystem.h"

#include <cerrno>

namespace pebblenix {
namespace {

constexpr std::string_view recordEnding = ".json";
constexpr std::string_view outcomesEnding = ".outcomes";
/// A record lists a few hundred bytes for each photo or file of its job or plan, and the outcomes file
/// one line for each: this holds jobs of half a million items.
constexpr std::int64_t largestRecordFile = std::int64_t{256} << 20;

template <class Record>
constexpr std::string_view prefixOf{};
template <>
constexpr std::string_view prefixOf<BackupJob> = "backup-";
template <>
constexpr std::string_view prefixOf<CleanupIntent> = "cleanup-intent-";
template <>
constexpr std::string_view prefixOf<CleanupReport> = "cleanup-";

template <class Record>
std::string nameOf(const Uuid& id) {
    return std::string(prefixOf<Record>) + id.text();
}

template <class Record>
bool isNameOf(std::string_view name) {
    if (std::is_same_v<Record, CleanupReport> && name.starts_with(prefixOf<CleanupIntent>))
        return false;
    return name.starts_with(prefixOf<Record>);
}

std::string cleanedFileName(std::string_view name, std::string_view ending) {
    std::string cleaned(name);
    std::ranges::replace_if(
        cleaned, [](char c) { return c == '/' || c == '\0'; }, '_');
    return cleaned.append(ending);
}

template <class Record>
Record decoded(const Json& json) {
    Record record;
    decodeRecord(json, record);
    return record;
}

template <class Record>
void write(const JournalStore& journal, const Uuid& id, const Record& record) {
    writeStoredJson(journal.fileOf(nameOf<Record>(id)), encodeRecord(record), JsonStyle::pretty);
}

/// A line that is torn, or is not about one of the job's items, costs only that outcome.
void foldOutcomes(std::string_view lines, BackupJob& job) {
    const auto decodeOutcome = [](const Json& json) {
        return std::pair(jsonInteger(json.at("index")), decoded<BackupItem>(json));
    };
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(std::min(line.size() + 1, lines.size()));
        auto outcome = decodeJson(parseJson(line), decodeOutcome);
        if (!outcome || outcome->first < 0 || outcome->first >= std::ssize(job.items))
            continue;
        BackupItem& item = job.items[outcome->first];
        if (item.assetID == outcome->second.assetID && item.resourceID == outcome->second.resourceID)
            item = std::move(outcome->second);
    }
}

template <class Record>
std::optional<Record> read(const JournalStore& journal, std::string_view name) {
    std::optional<Record> record =
        decodeJson(readStoredJson(journal.fileOf(name), largestRecordFile), decoded<Record>);
    if constexpr (std::is_same_v<Record, BackupJob>) {
        try {
            if (record)
                foldOutcomes(readStoredText(journal.outcomesFileOf(name), largestRecordFile).value_or(""),
                             *record);
        } catch (const std::bad_alloc&) {
            // The job stands without them, as if they had been lost to a crash.
        }
    }
    return record;
}

std::vector<std::string> recordNames(const std::vector<std::string>& entries) {
    std::vector<std::string> names;
    for (const std::string& entry : entries) {
        if (entry.ends_with(recordEnding))
            names.push_back(entry.substr(0, entry.size() - recordEnding.size()));
    }
    std::ranges::sort(names);
    return names;
}

} // namespace

std::vector<std::string> JournalStore::list() const {
    return itemExists(directory) ? recordNames(listDirectory(directory)) : std::vector<std::string>();
}

std::vector<std::string> JournalStore::listOrNothing() const {
    return recordNames(tryListDirectory(directory).value_or(std::vector<std::string>()));
}

template <class Record>
std::vector<std::string> JournalStore::namesOf() const {
    std::vector<std::string> names = listOrNothing();
    std::erase_if(names, std::not_fn(isNameOf<Record>));
    return names;
}

template <class Record>
std::vector<Record> JournalStore::loadAll() const {
    std::vector<Record> records;
    for (const std::string& name : namesOf<Record>()) {
        if (std::optional<Record> record = read<Record>(*this, name))
            records.push_back(std::move(*record));
    }
    return records;
}

void JournalStore::save(const BackupJob& job) const {
    // The outcomes go first. Left beside a newer job they could call a lost copy verified, while outcomes
    // lost to a crash here only make a resume look at those copies again.
    const Path outcomes = outcomesFileOf(nameOf<BackupJob>(job.id));
    if (itemExists(outcomes))
        removeItem(outcomes);
    write(*this, job.id, job);
}

void JournalStore::save(const CleanupIntent& intent) const {
    write(*this, intent.planID, intent);
}

void JournalStore::save(const CleanupReport& report) const {
    write(*this, report.planID, report);
}

void JournalStore::saveItem(const BackupJob& job, std::size_t index) const {
    Json outcome = encodeRecord(job.items.at(index));
    outcome["index"] = index;
    // The line break comes first, so that a torn line never spoils the next.
    File::openForAppending(outcomesFileOf(nameOf<BackupJob>(job.id))).write("\n" + encodeJson(outcome));
}

Path JournalStore::fileOf(std::string_view name) const {
    return directory / cleanedFileName(name, recordEnding);
}

Path JournalStore::outcomesFileOf(std::string_view name) const {
    return directory / cleanedFileName(name, outcomesEnding);
}

template std::vector<std::string> JournalStore::namesOf<BackupJob>() const;
template std::vector<std::string> JournalStore::namesOf<CleanupIntent>() const;
template std::vector<std::string> JournalStore::namesOf<CleanupReport>() const;
template std::vector<BackupJob> JournalStore::loadAll() const;
template std::vector<CleanupIntent> JournalStore::loadAll() const;
template std::vector<CleanupReport> JournalStore::loadAll() const;

} // namespace pebblenix
