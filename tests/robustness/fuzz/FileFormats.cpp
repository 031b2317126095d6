#include "core/trash/TrashRestore.h"
#include "core/trash/TrashRunLog.h"
#include "maintenance/TrashBin.h"
#include "maintenance/apps/AppCatalog.h"
#include "maintenance/apps/AppRemovalEligibility.h"
#include "maintenance/leftovers/AppLeftoverScanner.h"
#include "maintenance/leftovers/OrphanLeftoverScanner.h"
#include "maintenance/smart_clean/ScanFolderStore.h"
#include "platform/Bundle.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/PropertyList.h"
#include "robustness/fuzz/Formats.h"
#include "scanner/DuplicateFinder.h"
#include "scanner/FSEventsChangeFeed.h"
#include "scanner/FileHashCache.h"
#include "scanner/FileScanner.h"
#include "scanner/LargeFileQuery.h"
#include "scanner/StorageIndexStore.h"
#include "scanner/StorageIndexUpdater.h"
#include "scanner/StorageScanner.h"
#include "support/Bundles.h"
#include "support/PastRuns.h"

namespace pebblenix::test {
namespace {

TrashRunReport trashTwoFiles(const TemporaryHome& home) {
    home.write("Documents/kept");
    TrashRunReport run = trashAsOneRun(
        home.places(), {home.write("Documents/보고서 100%.pdf", "one"), home.write("Documents/\xFF", "two")},
        CleanupSource::largeFiles);
    for (const TrashOutcome& outcome :
         {TrashOutcome::deleted(), TrashOutcome::skipped("바뀜"), TrashOutcome::failed("실패")})
        run.records.push_back({.original = home / "Documents/other", .bytes = 7, .outcome = outcome});
    TrashRunLog::save(run, home.places().fileCleanupJournal());
    return run;
}

bool listAndUndoRuns(const TemporaryHome& home) {
    const std::vector<TrashRunReport> runs = TrashRunLog::list(home.places().fileCleanupJournal());
    formatBytes(TrashBin(home.places()).snapshot().movedBytes());
    for (const TrashRunReport& run : runs) {
        run.summary();
        run.problems();
        formatBytes(run.removedBytes());
        formatDateTime(run.startedAt);
        restore(run, Trash(home.places()));
    }
    return !runs.empty();
}

StoredFile runJournal(const TemporaryHome& home) {
    trashTwoFiles(home);
    const Path folder = home.places().fileCleanupJournal();
    return {folder / listDirectory(folder).at(0), [&] { return listAndUndoRuns(home); }};
}

StoredFile trashRecord(const TemporaryHome& home) {
    const std::string name(trashTwoFiles(home).records.at(0).trashedTo.value().name());
    return {home.places().trashRoot().parent() / ("info/" + name + ".trashinfo"),
            [&home, name] { return Trash(home.places()).homeFolder().info(name) && listAndUndoRuns(home); }};
}

class FolderAccess : public FileAccessProvider {
    void chooseFolder(FolderChosen) override {}
    bool startAccessing(const Path&) override { return true; }
    void stopAccessing(const Path&) override {}
    std::optional<Path> folder(const std::string& path) const override { return Path(path); }
};

StoredFile defaults(const TemporaryHome& home) {
    const UserDefaults settings(home.places().defaultsFile());
    const ScanFolderStore folders(settings, home.places());
    settings.setBoolean("switch", true);
    folders.add(home.write("Documents/업무/file").parent());
    folders.add(home.write("Movies/file").parent());
    return {home.places().defaultsFile(), [&home, settings, folders] {
                if (!settings.boolean("switch") && !settings.stringList(ScanFolderStore::key))
                    return false;
                folders.loadScanFolders(FolderAccess());
                folders.add(home / "Documents");
                folders.remove(home / "Movies");
                return true;
            }};
}

void summarize(const StorageIndex& index) {
    const StorageScanResult result = StorageScanner::defaultResult(index);
    formatBytes(result.breakdown.totalBytes());
    formatDateTime(index.updatedAt);
    for (const ScannedFile& file : LargeFileQuery{.modifiedBefore = currentDate()}.apply(result.largest))
        formatDate(*file.modifiedAt);
    // Limits this small make it fold folders into remainders.
    index.scanResult(1, 2, 1);
}

StoredFile storageIndex(const TemporaryHome& home) {
    for (const char* name : {"Downloads/a.zip", "Documents/업무/b.pdf", "Documents/c.jpg", "Movies/d.mov"})
        home.write(std::string("Files/") + name);
    const Path root = home / "Files";
    StorageIndex index = StorageScanner().scanIndex({root}, root / "Downloads", {}, {});
    index.position = FSEventsChangeFeed().currentPosition(index.roots);
    for (const char* name : {"Movies/long.mov", "Movies/longer.mov", "Downloads/big.mov"})
        index.folders.entry(index.placeFolder((root / name).parent()))
            .record({.name = std::string(Path(name).name()),
                     .logicalSize = FolderEntry::largeFileThreshold,
                     .allocatedSize = FolderEntry::largeFileThreshold,
                     .modifiedAt = currentDate()},
                    allStorageCategories.front());
    const StorageIndexStore store = StorageIndexStore::standard(home.places());
    store.save(index);
    return {store.fileURL, [store, root] {
                const std::optional<StorageIndex> saved = store.load();
                if (!saved)
                    return false;
                summarize(*saved);
                // As in the program, an index of other roots is never refreshed.
                if (saved->roots != std::vector{root})
                    return true;
                if (saved->position)
                    FSEventsChangeFeed().changes(*saved->position, saved->roots, {});
                const FileChanges changes{.folders = {root, root / "Downloads", root / "Gone"},
                                          .recursive = {root / "Documents"}};
                const StorageIndex updated =
                    StorageIndexUpdater::update(*saved, changes, currentDate()).value();
                summarize(updated);
                store.save(updated);
                return true;
            }};
}

StoredFile hashCache(const TemporaryHome& home) {
    home.write("Documents/a", "the same content");
    home.write("Documents/사본", "the same content");
    home.write("Documents/\xFF", "the same opening");
    std::vector<ScannedFile> files;
    FileScanner::scan(home / "Documents", [&](ScanEvent&& event) { files.push_back(std::get<0>(event)); });

    const Path file = FileHashCache::standardFile(home.places());
    const auto search = [&home, files](const std::shared_ptr<HashCache>& cache) {
        const DuplicateFinder finder{
            .trash = Trash(home.places()), .minBytes = 1, .concurrency = 1, .headBytes = 4, .cache = cache};
        for (const DuplicateGroup& group : finder.find(files).groups) {
            const Path& keeper = group.keeper().url;
            for (const Path& copy : finder.reverify(keeper, {group.files.back().url}, group.id))
                require(contentOf(copy) == contentOf(keeper), "different files passed as duplicates");
        }
        cache->save();
    };
    search(std::make_shared<FileHashCache>(file));
    return {file, [file, files, search] {
                constexpr std::size_t entryLimit = 2;
                const auto cache = std::make_shared<FileHashCache>(file, entryLimit);
                const auto isKnown = [&](const ScannedFile& each) {
                    return cache->lookup(each, DigestKind::full).has_value();
                };
                if (std::ranges::none_of(files, isKnown))
                    return false;
                search(cache);
                return true;
            }};
}

/// One list serves as a bundle's description and, through a link, as a launch agent.
template <PlistFormat format>
StoredFile propertyList(const TemporaryHome& home) {
    const Path bundle = home / "Applications/Lumen.app";
    const Path file = writeFile(
        bundleInfoFile(bundle),
        encodePropertyList({{"CFBundleIdentifier", "test.lumen.studio"},
                            {"CFBundleName", "달빛 & 메모"},
                            {"CFBundleShortVersionString", "1.0"},
                            {"CFBundleIconFile", "Icon"},
                            {"ProgramArguments", std::vector<std::string>{"/nonexistent/agent", "--quiet"}}},
                           format));
    home.write("Library/Caches/test.lumen.studio/data");
    home.makeLink("Library/LaunchAgents/test.gone.agent.plist", file);
    return {file, [&home, bundle, file] {
                if (!PropertyList::read(file))
                    return false;
                bundleIconFile(bundle);
                const AppCatalog catalog(home.places());
                const std::vector<InstalledApp> apps = catalog.installedApps();
                for (const InstalledApp& app : apps) {
                    AppRemovalEligibility::evaluate(app, catalog.applicationRoots, std::nullopt, {});
                    for (const AppLeftover& leftover : AppLeftoverScanner(home.places()).scan(app, apps))
                        require(leftover.url.standardized().parent().liesBelow(home / "Library"),
                                "offered as a leftover: " + leftover.url.string());
                }
                OrphanLeftoverScanner{.libraryRoot = home / "Library",
                                      .logDirectory = home.places().fileCleanupJournal(),
                                      .installedBundleIDs = catalog.installedBundleIDs(),
                                      .isRegistered = [](const std::string&) { return false; }}
                    .scan();
                return true;
            }};
}

} // namespace

std::vector<Format> fileFormats() {
    return {{"storage-index", Syntax::json, storageIndex},
            {"hash-cache", Syntax::json, hashCache},
            {"run-journal", Syntax::json, runJournal},
            {"trash-record", Syntax::keyValueLines, trashRecord},
            {"defaults", Syntax::json, defaults},
            {"xml-property-list", Syntax::xml, propertyList<PlistFormat::xml>},
            {"binary-property-list", Syntax::binaryPropertyList, propertyList<PlistFormat::binary>}};
}

} // namespace pebblenix::test
