#include "advanced_ui/MaintenanceFixture.h"
#include "advanced_ui/smart_clean/SmartCleanViewModel.h"
#include "advanced_ui/trash_bar/TrashBinModel.h"
#include "platform/FileSystem.h"
#include "support/FileGate.h"
#include "support/PastRuns.h"
#include "support/Privileges.h"
#include "ui/support/QtText.h"

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum SmartCleanViewModel::State;

class SmartCleanModel : public MaintenanceFixture {
protected:
    void addCopies(const Path& folder) {
        writeFile(folder / "a", content);
        writeFile(folder / "b", content);
        services.makeScanFolderStore().add(folder);
    }

    void settle() {
        ASSERT_TRUE(waitUntil([this] { return !model.isBusy(); }));
    }

    void scan() {
        model.scan();
        settle();
    }

    void clean() {
        model.clean();
        settle();
    }

    const std::string content = noise(1'100'000, 1);
    std::optional<FileGate> gate;
    SmartCleanViewModel model{services, std::chrono::milliseconds(1)};
};

TEST_F(SmartCleanModel, CountsDownOnlyBeforeDeletingAtOnceAndAFreshAttemptStartsOver) {
    addCopies(home.root() / "disk");
    std::vector<int> counts;
    QObject watcher;
    QObject::connect(&model, &SmartCleanViewModel::changed, &watcher, [&] {
        if (model.state() != Countdown)
            return;
        counts.push_back(model.remainingSeconds());
        if (counts.size() == 3)
            model.cancelCountdown();
    });
    scan();
    clean();
    EXPECT_THAT(counts, IsEmpty());
    model.undo();
    settle();

    scan();
    model.setPermanentDuplicates(true);
    clean();
    EXPECT_EQ(model.state(), Review);
    clean();
    EXPECT_THAT(counts, ElementsAre(5, 4, 3, 5, 4, 3, 2, 1));
    EXPECT_THAT(filesBelow(home.root() / "disk"), ElementsAre(Pair("a", content)));
    EXPECT_THAT(filesBelow(home.places().trashRoot()), IsEmpty());
    EXPECT_FALSE(model.canUndo());

    scan();
    EXPECT_FALSE(model.permanentDuplicates());
}

TEST_F(SmartCleanModel, KeepsACopyWhoseKeeperChangedOrGoesWithACache) {
    const Path keeper = home.write(".cache/uv/a", content);
    addCopies(home / "Documents/a folder with a long name");
    services.makeScanFolderStore().add(home / ".cache");
    scan();
    const QString cache = rowKey(keeper.parent().string());
    model.toggleCache(cache);
    writeFile(keeper, noise(content.size(), 2));
    clean();
    EXPECT_EQ(model.notice(), "검사 이후 바뀐 파일 2개를 제외하니 정리할 항목이 없습니다. 다시 검사하세요.");

    writeFile(keeper, content);
    model.toggleCache(cache);
    model.setPermanentDuplicates(true);
    clean();
    EXPECT_EQ(model.problemsTitle(), "건너뜀/실패 2개");
    EXPECT_EQ(filesBelow(home / "Documents").size(), 2U);
}

TEST_F(SmartCleanModel, AFolderThatBecameALinkSinceItWasShownIsNotSearched) {
    addCopies(home / "Downloads");
    model.reloadFolders();
    moveItem(home / "Downloads", home / "Private");
    home.makeLink("Downloads", home / "Private");
    scan();
    EXPECT_EQ(model.folders()->count(), 0);
    EXPECT_FALSE(model.canClean());
}

TEST_F(SmartCleanModel, AStoppedScanShowsNothingOfWhatItFound) {
    home.write(".npm/_cacache/packages");
    addCopies(home / "Downloads");
    gate.emplace(FileOperation::read, home / "Downloads", 0);
    model.scan();
    ASSERT_TRUE(waitUntil([&] { return gate->isReached(); }));
    model.reset();
    model.removeFolder(rowKey((home / "Downloads").string()));
    model.cancelScan();
    gate->open();
    settle();
    EXPECT_EQ(model.state(), Idle);
    EXPECT_EQ(model.notice(), "검사를 중지했습니다.");
    EXPECT_EQ(model.caches()->count(), 0);
    EXPECT_EQ(model.folders()->count(), 1);
}

class TrashModel : public MaintenanceFixture {
protected:
    void trash(const std::vector<Path>& files) { trashAsOneRun(home.places(), files, CleanupSource::caches); }

    void settle() {
        ASSERT_TRUE(waitUntil([this] { return !model.isBusy() && !model.isRefreshing(); }));
    }

    void poll() {
        model.refresh(false);
        settle();
    }

    TrashBinModel model{TrashBin(home.places()), fileManager};
};

TEST_F(TrashModel, APollReadsNothingUntilTheTrashOrTheJournalsChange) {
    poll();
    EXPECT_FALSE(model.isVisible());
    Trash(home.places()).put(home.write("theirs", ""));
    poll();
    EXPECT_EQ(model.statusTitle(), "휴지통에 항목 1개 · 약 0바이트");
    trash({home.write("ours", "1234")});
    poll();
    EXPECT_EQ(model.statusTitle(), "휴지통에 Pebblenix가 옮긴 파일 1개 · 약 4바이트");

    std::atomic<int> operations = 0;
    const FileHook counter([&](FileOperation, const Path&) {
        ++operations;
        return 0;
    });
    poll();
    EXPECT_EQ(operations, 0);
}

TEST_F(TrashModel, AnActionIsAloneAndSaysWhatRemains) {
    trash({home.write("a"), home.write("stuck")});
    const FileHook refusal([](FileOperation operation, const Path& path) {
        return operation == FileOperation::remove && path.name() == "stuck" ? EACCES : 0;
    });
    model.refresh(false);
    model.emptyMoved();
    model.emptyAll();
    settle();
    EXPECT_EQ(model.statusTitle(), "1개를 비웠고 1개는 비우지 못했습니다.");
    EXPECT_TRUE(model.messageIsError());
    EXPECT_FALSE(model.progress()->isKnown());
    EXPECT_EQ(model.emptyMovedText(), "Pebblenix가 옮긴 1개 비우기…");
}

TEST_F(TrashModel, EmptyingTheWholeTrashDeletesOnlyWhatItsConfirmationCounted) {
    const auto volume = PrivateMount::volume(home.makeFolder("disk"));
    if (!volume)
        GTEST_SKIP() << "Mounting needs privileges.";
    trash({home.write("here"), home.write("disk/there")});
    poll();
    EXPECT_EQ(model.confirmAllText(), "1개 모두 영구 삭제");
    model.emptyAll();
    settle();
    EXPECT_TRUE(model.statusTitle().endsWith("다른 디스크의 휴지통에 1개가 남아 있습니다."));
    EXPECT_TRUE(model.hasMoved());
    EXPECT_THAT(listDirectory(home.places().trashRoot()), IsEmpty());
}

} // namespace
} // namespace pebblenix::test
