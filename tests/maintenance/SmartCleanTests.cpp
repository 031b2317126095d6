#include "core/trash/TrashExecutor.h"
#include "maintenance/smart_clean/FolderDuplicateScanner.h"
#include "maintenance/smart_clean/ScanFolderStore.h"
#include "maintenance/smart_clean/SmartCleanPlan.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/Privileges.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum ScanFolderStore::Eligibility;

struct OpenAccess final : FileAccessProvider {
    void chooseFolder(FolderChosen chosen) override { chosen(std::nullopt); }
    bool startAccessing(const Path&) override { return true; }
    void stopAccessing(const Path&) override {}
    std::optional<Path> folder(const std::string& path) const override { return Path(path); }
};

template <class Item>
std::vector<Path> urlsOf(const std::vector<Item>& items) {
    std::vector<Path> urls;
    std::ranges::transform(items, std::back_inserter(urls), &Item::url);
    return urls;
}

class SmartClean : public testing::Test {
protected:
    Path addCopy(std::string_view relative) const { return home.write(relative, content); }

    /// Files of one group, in this order, of which all but the first are ticked.
    SmartCleanChoice choiceOfCopies(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            addCopy(name);
        std::vector<DuplicateGroup> groups = scanner.scan({home.path()}).groups;
        std::ranges::sort(groups.at(0).files, {}, &ScannedFile::url);
        return SmartCleanChoice::proposed({}, groups);
    }

    TemporaryHome home;
    std::string content = noise(2000, 1);
    UserDefaults defaults{home.places().defaultsFile()};
    ScanFolderStore store{defaults, home.places()};
    DuplicateFinder finder{.trash = Trash(home.places()), .minBytes = 1000};
    FolderDuplicateScanner scanner{.finder = finder, .protectedFolders = home.places().libraryFolders()};
};

TEST_F(SmartClean, RegistersOnlyAnOrdinaryFolderOfTheUser) {
    ASSERT_EQ(store.add(home.makeFolder("Projects")), eligible);
    const std::vector<std::pair<Path, ScanFolderStore::Eligibility>> cases{
        {home / "missing", notADirectory},
        {home.write("file"), notADirectory},
        {Path("/"), tooBroad},
        {home.path(), tooBroad},
        {home.root(), tooBroad},
        {Path("/usr/lib"), protectedLocation},
        {home.makeFolder(".config/tool"), protectedLocation},
        {home.makeLink("shortcut", home.makeFolder("Library/Caches")), protectedLocation},
        {home.makeFolder("disk/.Trash-1000/files"), protectedLocation},
        {home.makeFolder("Projects/app"), alreadyCovered},
        {home / "Projects", alreadyCovered}};
    for (const auto& [folder, answer] : cases)
        EXPECT_EQ(store.add(folder), answer) << folder.string();
    EXPECT_THAT(store.loadScanFolders(OpenAccess()), ElementsAre(home / "Projects"));
    EXPECT_EQ(store.check(home.makeFolder("Projects2")), eligible);
}

TEST_F(SmartClean, AWiderFolderReplacesThoseInsideIt) {
    store.add(home.makeFolder("Projects/app"));
    store.add(home.makeFolder("Music"));
    store.add(home.makeLink("link", home / "Projects"));
    EXPECT_THAT(store.loadScanFolders(OpenAccess()), ElementsAre(home / "Music", home / "Projects"));

    store.remove(home / "Music");
    EXPECT_THAT(store.loadScanFolders(OpenAccess()), ElementsAre(home / "Projects"));
}

TEST_F(SmartClean, SaysSoWhenTheFoldersCannotBeStored) {
    store.add(home.makeFolder("Music"));
    const FileHook fullDisk(
        [](FileOperation operation, const Path&) { return operation == FileOperation::write ? ENOSPC : 0; });
    EXPECT_EQ(store.add(home.makeFolder("Projects")), notStored);
    EXPECT_FALSE(store.remove(home / "Music"));
    EXPECT_THAT(store.loadScanFolders(OpenAccess()), ElementsAre(home / "Music"));
}

TEST_F(SmartClean, ChecksStoredFoldersAgain) {
    std::vector<std::string> stored{"", "/", "relative"};
    for (const Path& folder : {home.makeLink("turned", home.makeFolder("Documents")),
                               home.makeFolder("Library"), home / "gone", home.makeFolder("Sound")})
        stored.push_back(folder.string());
    defaults.setStringList(ScanFolderStore::key, stored);

    EXPECT_THAT(store.loadScanFolders(OpenAccess()), ElementsAre(home / "Sound"));
    EXPECT_EQ(defaults.stringList(ScanFolderStore::key), stored);
}

TEST_F(SmartClean, FindsCopiesAcrossFoldersButNotInToolFoldersPackagesOrLiveData) {
    for (const char* left :
         {"a/x/node_modules/y/copy", "a/.git/copy", "a/Tool.app/copy", ".local/share/tool/copy"})
        addCopy(left);
    const std::vector<Path> copies{addCopy("a/node_modules_old/copy"), addCopy("a/venv"),
                                   addCopy("Pods/copy")};

    const auto outcome = scanner.scan({home / "a", home / "missing", home / "Pods", home / ".local"});
    ASSERT_EQ(outcome.groups.size(), 1U);
    EXPECT_THAT(urlsOf(outcome.groups[0].files), testing::UnorderedElementsAreArray(copies));
    EXPECT_EQ(outcome.unreadable, 1);

    std::stop_source stop;
    stop.request_stop();
    const auto stopped = scanner.scan({home / "a"}, stop.get_token());
    EXPECT_TRUE(stopped.cancelled && stopped.groups.empty());
}

TEST_F(SmartClean, OneFileSeenThroughTwoFoldersIsNoDuplicate) {
    ASSERT_EQ(::link(addCopy("a/only").c_str(), (home.makeFolder("b") / "only").c_str()), 0);
    const auto mount = PrivateMount::bind(home / "a", home.makeFolder("c"));
    EXPECT_TRUE(
        scanner.scan({home / "a", home / "b", home / "c", home.makeLink("d", home / "a")}).groups.empty());
}

TEST_F(SmartClean, DeletesSafeCachesAtOnceAndNeverPlansProtectedOnes) {
    auto choice =
        SmartCleanChoice::proposed({{.url = home / "safe", .risk = CleanupRisk::safeCandidate},
                                    {.url = home / "review", .risk = CleanupRisk::reviewRequired},
                                    {.url = home / "unknown", .risk = CleanupRisk::protectedOrUnknown}},
                                   {});
    choice.permanentDuplicates = true;
    EXPECT_THAT(choice.cacheSelection, ElementsAre(home / "safe"));
    choice.cacheSelection.clear();
    EXPECT_TRUE(makePlan(choice, finder).plan.items.empty());

    choice.cacheSelection = {home / "safe", home / "review", home / "unknown"};
    EXPECT_THAT(makePlan(choice, finder).plan.items,
                ElementsAre(choice.caches[0].withDisposal(Disposal::permanent), choice.caches[1]));
}

TEST_F(SmartClean, RemovesOnlyProvedCopiesAndKeepsTheFirstUntickedFile) {
    SmartCleanChoice choice = choiceOfCopies({"1", "2", "3", "4"});
    for (const char* name : {"2", "1"})
        choice.duplicates.toggle(home / name, choice.duplicates.groups().at(0).id);
    EXPECT_EQ(makePlan(choice, finder).plan.items.at(0).disposal, Disposal::trash);
    choice.permanentDuplicates = true;
    const std::string edited = noise(content.size(), 2);
    home.write("3", edited);

    const SmartCleanPlan result = makePlan(choice, finder);
    EXPECT_EQ(result.changedSinceScan, 1);
    const TrashExecutor executor{.policy = {.allowedRoots = {home.path()}},
                                 .logDirectory = home.root() / "journal",
                                 .deleter = std::make_shared<PermanentDeleter>()};
    EXPECT_EQ(executor.execute(result.plan, true).deletedCount(), 2);
    EXPECT_THAT(filesBelow(home.path()),
                UnorderedElementsAre(std::pair("2", content), std::pair("3", edited)));
}

TEST_F(SmartClean, PlansNothingWithoutASeparateKeeper) {
    const Path keeper = home / "a/file";
    const Path copy = home / "b/file";
    const std::map<std::string, std::function<void(SmartCleanChoice&)>> changes{
        {"all ticked",
         [&](SmartCleanChoice& choice) {
             choice = choiceOfCopies({"a/file", "a/other", "b/file"});
             choice.remove({keeper});
         }},
        {"edited", [&](auto&) { writeFile(keeper, noise(content.size(), 2)); }},
        {"gone", [&](auto&) { removeItem(keeper); }},
        {"link",
         [&](auto&) {
             removeItem(keeper);
             home.makeLink("a/file", copy);
         }},
        {"linked folder",
         [&](auto&) {
             removeItem(home / "a");
             home.makeLink("a", home / "b");
         }},
        {"hard link", [&](auto&) {
             removeItem(keeper);
             ASSERT_EQ(::link(copy.c_str(), keeper.c_str()), 0);
         }}};
    for (const auto& [name, change] : changes) {
        SmartCleanChoice choice = choiceOfCopies({"a/file", "b/file"});
        change(choice);
        const SmartCleanPlan result = makePlan(choice, finder);
        EXPECT_TRUE(result.plan.items.empty()) << name;
        EXPECT_EQ(result.changedSinceScan, std::ssize(choice.duplicates.selected())) << name;
        removeItem(home / "a");
    }
}

} // namespace
} // namespace pebblenix::test
