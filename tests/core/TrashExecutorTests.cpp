#include "core/trash/TrashExecutor.h"
#include "core/trash/TrashRestore.h"
#include "core/trash/TrashRunLog.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/LinkSwap.h"
#include "support/Privileges.h"
#include "support/TemporaryHome.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

const std::string lastCopy = "마지막 사본이거나 보존할 파일이 바뀌어 건너뜁니다.";
const std::string notInTrash = "휴지통에서 찾을 수 없습니다.";
const std::string placeTaken = "같은 이름의 항목이 이미 있습니다.";

CleanupCandidate candidate(const Path& path, std::optional<std::string> group = std::nullopt) {
    return {
        .url = path, .bytes = 10, .fingerprint = FileFingerprint::capture(path), .groupID = std::move(group)};
}

TrashPlan duplicatesPlan(const Path& keeper, const std::vector<Path>& copies) {
    TrashPlan plan{.groups = {{"group", {copies.size() + 1, keeper, FileFingerprint::capture(keeper)}}}};
    for (const Path& copy : copies)
        plan.items.push_back(candidate(copy, "group"));
    return markedPermanent(plan);
}

std::vector<std::string> reasons(const TrashRunReport& run) {
    std::vector<std::string> texts;
    for (const TrashRecord& record : run.records)
        texts.push_back(record.outcome.reason);
    return texts;
}

class TrashExecutorTest : public testing::Test {
protected:
    Path write(const std::string& name, std::string_view content = "content") const {
        return writeFile(files / name, content);
    }
    TrashRunReport run(const TrashPlan& plan) const { return executor.withActivity(plan, true); }
    TrashRunReport trashOne(const Path& path) const { return run({{candidate(path)}}); }
    TrashRunReport newestJournal() const { return TrashRunLog::list(executor.logDirectory).at(0); }

    TrashPlan planOfMany(int count) const {
        TrashPlan plan;
        for (int i = 0; i < count; ++i)
            plan.items.push_back(candidate(write(std::to_string(i))));
        return plan;
    }

    TemporaryHome home;
    Path files = home / "files";
    Trash trash{home.places()};
    TrashExecutor executor{.trasher = std::make_shared<SystemTrasher>(trash),
                           .policy = {{files}, PathPolicy::defaultDeniedRoots()},
                           .logDirectory = home.places().fileCleanupJournal(),
                           .deleter = std::make_shared<PermanentDeleter>()};
};

TEST_F(TrashExecutorTest, WaitingForAllRemovalsEndsOnlyOnceTheJournalIsWhole) {
    constexpr int itemCount = 60;
    std::future<std::size_t> recordsAfterWaiting;
    executor.execute(planOfMany(itemCount), true, [&](const TrashProgress&) {
        if (!recordsAfterWaiting.valid())
            recordsAfterWaiting = std::async(std::launch::async, [&] {
                RemovalUnderWay::waitForAll();
                return newestJournal().records.size();
            });
    });

    EXPECT_EQ(recordsAfterWaiting.get(), itemCount);
}

TEST_F(TrashExecutorTest, AwkwardNamesComeBackByteForByteFromAJournalReadAnew) {
    TrashPlan plan;
    for (const std::string name :
         {"\u1112\u1161\u11AB.txt", "한.txt", "two\nlines", "100%25 %zz", "latin\xE9\xFF"}) {
        plan.items.push_back(candidate(write(name, "file " + name)));
        plan.items.push_back(candidate(write("folders/" + name + "/inner", name).parent()));
    }
    const auto before = filesBelow(files);

    const TrashRunReport report = run(plan);
    EXPECT_THAT(filesBelow(files), IsEmpty());
    EXPECT_EQ(newestJournal(), report);

    EXPECT_EQ(restore(newestJournal(), trash), RestoreReport{10});
    EXPECT_EQ(filesBelow(files), before);
    EXPECT_THAT(filesBelow(home.places().trashRoot().parent()), IsEmpty());

    for (CleanupCandidate& item : plan.items)
        item = candidate(item.url);
    EXPECT_EQ(run(markedPermanent(plan)).deletedCount(), 10);
    EXPECT_THAT(filesBelow(files), IsEmpty());
    EXPECT_THAT(filesBelow(home.places().trashRoot()), IsEmpty());
}

TEST_F(TrashExecutorTest, AnItemOnAnotherVolumeComesBackFromItsOwnTrash) {
    const Path disk = home.makeFolder("files/disk");
    const auto mount = PrivateMount::volume(disk);
    if (!mount)
        GTEST_SKIP() << "cannot mount";
    // That Trash records the original relative to the volume, with the link to the allowed folder resolved.
    const Path file = writeFile(disk / "사진/50% 할인\n.txt", "coupon");
    const Path shortcut = home.makeLink("shortcut", disk);
    const Path viaLink = shortcut / "사진/50% 할인\n.txt";
    executor.policy.allowedRoots = {shortcut};

    EXPECT_EQ(trashOne(viaLink).records.at(0).trashedTo,
              disk / fmt::format(".Trash-{}/files/{}", ::geteuid(), file.name()));
    EXPECT_EQ(restore(newestJournal(), trash), RestoreReport{1});
    EXPECT_EQ(contentOf(file), "coupon");
}

TEST_F(TrashExecutorTest, EachGuardLeavesItsItemAndTheRunGoesOn) {
    TrashPlan plan{{candidate(write("busy")), candidate(home.write("outside")), candidate(write("edited")),
                    candidate(write("permanent")).withDisposal(Disposal::permanent),
                    candidate(write("locked/file")), candidate(write("fine"))}};
    plan.items[0].blockedWhileRunning = {"com.example.Editor"};
    executor.runningBundleIDs = [] { return std::set<std::string>{"com.example.Editor"}; };
    executor.deleter = nullptr;
    write("edited", "new content");
    ::chmod((files / "locked").c_str(), 0500);
    auto survivors = filesBelow(files);
    survivors.erase("fine");
    const EnforcedPermissions enforced;

    EXPECT_THAT(reasons(run(plan)),
                ElementsAre("앱이 실행 중입니다.", "허용된 위치 밖입니다.",
                            "스캔 이후 변경되었거나 없어졌습니다.", "영구 삭제가 허용되지 않은 실행입니다.",
                            StartsWith("권한이 없어 휴지통으로"), ""));
    EXPECT_EQ(filesBelow(files), survivors);
    EXPECT_TRUE(itemExists(home / "outside"));
}

// The stranger's folder lies where the run may act, so only acting through the folder that was checked
// keeps its file.
TEST_F(TrashExecutorTest, AFolderSwappedForALinkLeavesWhatTheLinkLeadsTo) {
    for (const Disposal disposal : {Disposal::trash, Disposal::permanent}) {
        for (const bool atTheAct : {false, true}) {
            const Path own = write("shared/dir/report", "own");
            write("private/report", "private");
            const TrashPlan plan{{candidate(own).withDisposal(disposal)}};
            std::unique_ptr<SwapForLink> swap;
            if (!atTheAct)
                swapForLink(files / "shared/dir", files / "private");
            else if (disposal == Disposal::trash)
                swap = std::make_unique<SwapForLink>(FileOperation::move, files / "shared/dir",
                                                     files / "private", home.places().trashRoot());
            else
                swap = std::make_unique<SwapForLink>(FileOperation::remove, files / "shared/dir",
                                                     files / "private", files / "shared");

            const TrashRecord record = run(plan).records.at(0);
            EXPECT_EQ(contentOf(files / "private/report"), "private");
            if (atTheAct) {
                EXPECT_TRUE(swap->isSwapped());
                EXPECT_TRUE(record.isRemoved()) << record.outcome.reason;
                EXPECT_FALSE(itemExists(files / "shared/dir.moved/report"));
                if (record.trashedTo) {
                    EXPECT_EQ(contentOf(*record.trashedTo), "own");
                }
            } else {
                EXPECT_EQ(record.outcome.reason, "스캔 이후 변경되었거나 없어졌습니다.");
                EXPECT_EQ(contentOf(files / "shared/dir.moved/report"), "own");
            }
            swap.reset();
            removeItem(files);
        }
    }
}

// Thousands of items while another thread swaps their folder for a link to a folder of the same names.
TEST_F(TrashExecutorTest, ARaceOfLinkSwapsRemovesNothingElse) {
    constexpr int itemCount = 3000;
    for (const Disposal disposal : {Disposal::trash, Disposal::permanent}) {
        TrashPlan plan;
        for (int i = 0; i < itemCount; ++i) {
            writeFile(files / "private" / std::to_string(i), "private");
            plan.items.push_back(
                candidate(write("shared/" + std::to_string(i), "own")).withDisposal(disposal));
        }
        TrashRunReport report;
        {
            const LinkSwapper swapper(files / "shared", files / "private");
            report = run(plan);
            EXPECT_GT(swapper.swaps(), 0);
        }
        const auto left = filesBelow(files / "shared");
        for (const TrashRecord& record : report.records) {
            ASSERT_EQ(contentOf(files / "private" / record.original.name()), "private");
            EXPECT_EQ(left.contains(std::string(record.original.name())), !record.isRemoved());
            if (record.trashedTo) {
                EXPECT_EQ(contentOf(*record.trashedTo), "own");
            }
        }
        EXPECT_EQ(filesBelow(files / "private").size(), itemCount);

        // Undo, while the folder is swapped for a link to an empty one.
        createDirectories(files / "elsewhere");
        RestoreReport restored;
        {
            const LinkSwapper swapper(files / "shared", files / "elsewhere");
            restored = restore(report, trash);
        }
        EXPECT_THAT(filesBelow(files / "elsewhere"), IsEmpty());
        EXPECT_EQ(filesBelow(files / "shared").size(), left.size() + restored.restored);
        removeItem(files);
    }
}

TEST_F(TrashExecutorTest, NoPlanTakesAGroupsLastCopy) {
    const Path keeper = write("kept/keeper");
    const Path copy = write("copy");
    std::vector<TrashPlan> plans(3, duplicatesPlan(keeper, {copy}));
    plans[0].groups.clear();
    plans[1].groups["group"].memberCount = 1;
    plans[2].groups["group"].keeperFingerprint.size += 1;
    plans.push_back(duplicatesPlan(keeper, {copy, keeper}));
    plans.push_back(duplicatesPlan(home.makeLink("files/link", copy), {copy}));
    plans.push_back(duplicatesPlan(home.makeLink("files/alias", files) / "copy", {copy}));

    for (const TrashPlan& plan : plans) {
        EXPECT_THAT(reasons(run(plan)), testing::Each(lastCopy));
        ASSERT_THAT(filesBelow(files), ElementsAre(Pair("copy", "content"), Pair("kept/keeper", "content")));
    }

    TrashPlan withKeepersFolder = duplicatesPlan(keeper, {copy});
    withKeepersFolder.items.push_back(candidate(keeper.parent()));
    EXPECT_THAT(reasons(run(withKeepersFolder)), ElementsAre(lastCopy, ""));
    EXPECT_EQ(contentOf(copy), "content");
}

TEST_F(TrashExecutorTest, AFileSeenThroughABindMountIsNotItsOwnCopy) {
    const Path only = write("real/only");
    const auto mount = PrivateMount::bind(only.parent(), home.makeFolder("files/again"));
    if (!mount)
        GTEST_SKIP() << "cannot mount";

    EXPECT_THAT(reasons(run(duplicatesPlan(files / "again/only", {only}))), ElementsAre(lastCopy));
    EXPECT_EQ(contentOf(only), "content");
}

TEST_F(TrashExecutorTest, AKeeperEditedDuringTheRunSavesTheRemainingCopies) {
    const TrashPlan plan = duplicatesPlan(write("keeper"), {write("first"), write("second")});
    executor.progressInterval = 0;
    const auto report = executor.execute(plan, true, [&](const TrashProgress& progress) {
        if (progress.completed == 1)
            write("keeper", "edited");
    });
    EXPECT_THAT(reasons(report), ElementsAre("", lastCopy));
    EXPECT_THAT(filesBelow(files), ElementsAre(Pair("keeper", "edited"), Pair("second", "content")));
}

TEST_F(TrashExecutorTest, NothingMovesWithoutApprovalOrAJournal) {
    const TrashPlan plan = planOfMany(1);
    const auto unexpected = [](const TrashProgress&) { ADD_FAILURE(); };
    EXPECT_THROW(executor.execute(plan, false, unexpected), TrashError);
    EXPECT_FALSE(itemExists(executor.logDirectory));

    writeFile(executor.logDirectory, "a file in the folder's place");
    EXPECT_THROW(executor.execute(plan, true, unexpected), TrashError);
    EXPECT_EQ(filesBelow(files).size(), 1U);
}

TEST_F(TrashExecutorTest, SavesOnScheduleAndReportsEveryRecordOnce) {
    const TrashPlan plan = planOfMany(120);
    int saves = 0;
    const FileHook hook([&](FileOperation operation, const Path& path) {
        saves += operation == FileOperation::move && path.liesIn(executor.logDirectory);
        return 0;
    });
    std::vector<TrashProgress> reports;
    executor.progressInterval = 3600;

    const auto report =
        executor.execute(plan, true, [&](const TrashProgress& progress) { reports.push_back(progress); });

    EXPECT_EQ(saves, 54);
    EXPECT_THAT(reports, ElementsAre(TrashProgress{.total = 120}, TrashProgress{.total = 120,
                                                                                .completed = 120,
                                                                                .trashed = 120,
                                                                                .bytesMoved = 1200,
                                                                                .current = "119",
                                                                                .finished = report.records}));
}

TEST_F(TrashExecutorTest, AFailingLaterSaveStopsTheRun) {
    const TrashPlan plan = planOfMany(120);
    int saves = 0;
    const FileHook hook([&](FileOperation operation, const Path& path) {
        return operation == FileOperation::write && path.liesIn(executor.logDirectory) && ++saves == 52
                   ? ENOSPC
                   : 0;
    });

    const TrashRunReport report = run(plan);

    EXPECT_EQ(report.trashedCount(), 75);
    EXPECT_EQ(report.records.at(119).outcome, TrashOutcome::skipped("기록을 저장하지 못해 중단했습니다."));
    EXPECT_EQ(filesBelow(files).size(), 45U);
    EXPECT_EQ(newestJournal().records.size(), 50U);
    EXPECT_EQ(restore(report, trash).restored, 75);
    EXPECT_EQ(report.recordNotice(), "작업 기록을 끝까지 저장하지 못해 25개는 정리 기록에 남지 않았습니다. "
                                     "이 항목은 휴지통에 그대로 있지만 정리 기록에서 되돌릴 수는 없습니다.");
}

TEST_F(TrashExecutorTest, AFailingLastSaveIsStatedAndLeavesTheItemsWhereTheyWent) {
    for (const bool isPermanent : {false, true}) {
        SCOPED_TRACE(isPermanent);
        const TrashPlan plan = planOfMany(60);
        // The empty journal, one save for each of the first fifty records, then the last one.
        int saves = 0;
        const FileHook hook([&](FileOperation operation, const Path& path) {
            return operation == FileOperation::write && path.liesIn(executor.logDirectory) && ++saves == 52
                       ? ENOSPC
                       : 0;
        });

        const TrashRunReport report = run(isPermanent ? markedPermanent(plan) : plan);

        EXPECT_EQ(report.removedCount(), 60);
        EXPECT_EQ(filesBelow(files).size(), 0U);
        EXPECT_EQ(newestJournal().records.size(), 50U);
        EXPECT_EQ(report.recordNotice(),
                  isPermanent ? "작업 기록을 끝까지 저장하지 못해 10개는 정리 기록에 남지 않았습니다. "
                                "이 항목은 영구 삭제되었습니다."
                              : "작업 기록을 끝까지 저장하지 못해 10개는 정리 기록에 남지 않았습니다. "
                                "이 항목은 휴지통에 그대로 있지만 정리 기록에서 되돌릴 수는 없습니다.");
        // Those of the first run only.
        EXPECT_EQ(trash.homeFolder().entries().size(), 60U);
    }
    EXPECT_EQ(run(planOfMany(3)).recordNotice(), "");
}

TEST_F(TrashExecutorTest, RestoreGivesOneReasonForEachItemItLeaves) {
    TrashRunReport report =
        run({{candidate(write("unknown")), candidate(write("taken", "old")), candidate(write("emptied")),
              candidate(write("gone/file")), candidate(write("raced", "old")), candidate(write("fine"))}});
    report.records[0].trashedTo.reset();
    write("taken", "new");
    trash.homeFolder().remove("emptied");
    removeItem(files / "gone");
    EXPECT_EQ(std::ranges::count_if(report.records,
                                    [&](const auto& record) { return canRestore(record, report, trash); }),
              2);
    const FileHook hook([&](FileOperation operation, const Path& path) {
        if (operation == FileOperation::move && path.name() == "raced")
            write("raced", "new");
        return 0;
    });

    EXPECT_EQ(restore(report, trash), (RestoreReport{1,
                                                     {"휴지통 위치를 알 수 없습니다.", placeTaken, notInTrash,
                                                      "원래 폴더가 없습니다.", placeTaken}}));
    EXPECT_THAT(filesBelow(files),
                ElementsAre(Pair("fine", "content"), Pair("raced", "new"), Pair("taken", "new")));
    EXPECT_EQ(contentOf(home.places().trashRoot() / "raced"), "old");
}

// A journal from before the folder was recorded puts back only into a folder reached with no link at all.
TEST_F(TrashExecutorTest, UndoPutsNothingThroughAFolderThatBecameALink) {
    const Path outside = home.root() / "outside";
    // Nor into a folder that an edited journal names in place of the original's.
    TrashRunReport edited = trashOne(write("a/b/report", "own"));
    createDirectories(outside);
    edited.records.at(0).originalFolder = outside;
    EXPECT_THAT(restore(edited, trash).skipped, ElementsAre("원래 폴더가 없습니다."));
    EXPECT_THAT(filesBelow(outside), IsEmpty());
    removeItem(outside);
    for (const bool isJournalOld : {false, true}) {
        for (const std::string swapped : {"a/b", "a"}) {
            for (const bool atTheMove : {false, true}) {
                createDirectories(outside / "b");
                TrashRunReport report = trashOne(write("a/b/report", "own"));
                if (isJournalOld)
                    report.records.at(0).originalFolder.reset();
                const Path folder = files / swapped;
                const Path target = swapped == "a/b" ? outside / "b" : outside;

                if (atTheMove) {
                    const SwapForLink swap(FileOperation::move, folder, target, files);
                    EXPECT_EQ(restore(report, trash), RestoreReport{1});
                    EXPECT_TRUE(swap.isSwapped());
                    EXPECT_EQ(contentOf(Path(folder.string() + ".moved") /
                                        (swapped == "a" ? "b/report" : "report")),
                              "own");
                } else {
                    swapForLink(folder, target);
                    EXPECT_FALSE(canRestore(report.records.at(0), report, trash));
                    EXPECT_THAT(restore(report, trash).skipped, ElementsAre("원래 폴더가 없습니다."));
                }
                EXPECT_THAT(filesBelow(outside), IsEmpty()) << swapped << atTheMove << isJournalOld;
                removeItem(files);
                removeItem(outside);
            }
        }
    }
}

TEST_F(TrashExecutorTest, RestoreLeavesAStrangerThatTookTheNameInTheTrash) {
    trashOne(write("name", "ours"));
    const TrashRunReport report = newestJournal();

    for (const char* stranger : {"elsewhere/name", "name"}) {
        trash.homeFolder().removeAll();
        ASSERT_EQ(trash.put(write(stranger, "stranger")), report.records[0].trashedTo);
        EXPECT_EQ(restore(report, trash), (RestoreReport{0, {notInTrash}}));
        EXPECT_THAT(filesBelow(files), IsEmpty());
    }
}

TEST_F(TrashExecutorTest, APlantedJournalMovesNothing) {
    const TrashRunReport genuine = trashOne(write("file"));
    const Path secret = home.write("private/file", "secret");
    TrashRunReport planted = genuine;
    planted.records.assign(3, genuine.records[0]);
    planted.records[0].trashedTo = secret;
    planted.records[1].trashedTo = home.places().trashRoot() / "../../../../private/file";
    planted.records[2].original = home / ".profile";

    EXPECT_EQ(restore(planted, trash), (RestoreReport{0, {notInTrash, notInTrash, notInTrash}}));
    EXPECT_EQ(contentOf(secret), "secret");
    EXPECT_FALSE(itemExists(home / ".profile"));
}

} // namespace
} // namespace pebblenix::test
