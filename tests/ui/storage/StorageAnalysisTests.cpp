#include "platform/FileHook.h"
#include "scanner/StorageIndexUpdater.h"
#include "support/TemporaryHome.h"
#include "support/qt/QtTesting.h"
#include "ui/storage/StorageAnalysisViewModel.h"

#include <gmock/gmock.h>

#include <condition_variable>

namespace pebblenix::test {
namespace {

using Kind = StorageState::Kind;
using testing::ElementsAre;

void waitForStop(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait(lock, stop, [] { return false; });
}

/// The real scanner, with a step between its walk and its answer.
struct SteppedScanner : IndexedStorageScanning {
    std::function<void(const std::stop_token&)> afterWalk = [](const std::stop_token&) {};

    StorageScanResult scan(const std::vector<Path>& roots, const std::optional<Path>& downloads,
                           const ScanProgress& progress, const std::stop_token& stop) const override {
        return StorageScanner::defaultResult(scanIndex(roots, downloads, progress, stop));
    }
    StorageIndex scanIndex(const std::vector<Path>& roots, const std::optional<Path>& downloads,
                           const ScanProgress& progress, const std::stop_token& stop) const override {
        StorageIndex index = StorageScanner().scanIndex(roots, downloads, progress, {});
        afterWalk(stop);
        return index;
    }
};

/// Its position counts the calls.
struct ScriptedFeed : FileChangeFeed {
    std::function<std::optional<FileChanges>(const std::stop_token&)> answer;
    mutable std::atomic<std::uint64_t> position = 0;

    std::optional<FileChangePosition> currentPosition(const std::vector<Path>&) const override {
        return FileChangePosition{.eventID = ++position};
    }
    std::optional<FileChanges> changes(const FileChangePosition&, const std::vector<Path>&,
                                       const std::stop_token& stop) const override {
        return answer(stop);
    }
};

struct TwoVolumes : VolumeProviding {
    Path second;

    explicit TwoVolumes(Path point) : second(std::move(point)) {}
    std::vector<VolumeInfo> volumes() const override {
        return {{.name = "system", .url = Path("/")}, {.name = "second", .url = second}};
    }
};

struct ManualPanel : FileAccessProvider {
    FolderChosen answer;

    void chooseFolder(FolderChosen chosen) override { answer = std::move(chosen); }
    bool startAccessing(const Path&) override { return true; }
    void stopAccessing(const Path&) override {}
    std::optional<Path> folder(const std::string&) const override { return std::nullopt; }
};

class StorageAnalysis : public testing::Test {
protected:
    StorageAnalysis() {
        home.write("Documents/a.pdf");
        relaunch();
    }

    void relaunch() {
        model.emplace(scopes, StorageMeasurer{.scanner = scanner,
                                              .indexStore = store,
                                              .changeFeed = feed,
                                              .volumes = std::make_shared<TwoVolumes>(home.path())});
    }
    void settle() {
        ASSERT_TRUE(waitUntil([&] { return !model->isScanning() && !model->isRestoring(); }));
    }
    void measure() {
        model->start();
        settle();
    }
    void restore() {
        relaunch();
        model->restoreSavedIndex();
        settle();
    }
    std::int64_t filesShown() const {
        return model->state().result ? model->state().result->breakdown.perCategory.total().count : -1;
    }
    FileChanges addFile() const { return {.folders = {home.write("Documents/b.pdf").parent()}}; }

    TemporaryHome home;
    const StorageIndexStore store{home.root() / "index.json"};
    const std::shared_ptr<SteppedScanner> scanner = std::make_shared<SteppedScanner>();
    const std::shared_ptr<ScriptedFeed> feed = std::make_shared<ScriptedFeed>();
    std::shared_ptr<StorageScopeProvider> scopes =
        std::make_shared<HomeScopeProvider>(home.path(), home.root() / "Missing");
    std::optional<StorageAnalysisViewModel> model;
};

TEST_F(StorageAnalysis, SavesThePositionFromBeforeTheScanAndKeepsTheHomesVolume) {
    scanner->afterWalk = [&](const std::stop_token&) { feed->position = 100; };
    int starts = 0;
    QObject::connect(&*model, &StorageAnalysisViewModel::measurementStarted, [&] { ++starts; });

    model->start();
    measure();

    EXPECT_EQ(starts, 1);
    EXPECT_EQ(filesShown(), 1);
    EXPECT_THAT(model->state().scope.roots, ElementsAre(home.path()));
    EXPECT_EQ(model->scannedVolume().value().name, "second");
    EXPECT_EQ(store.load().value().position.value().eventID, 1);
}

TEST_F(StorageAnalysis, ShowsTheSavedResultFirstAndThenWhatChanged) {
    measure();
    feed->answer = [changes = addFile()](const std::stop_token&) { return changes; };
    relaunch();
    std::vector<std::int64_t> shown;
    QObject::connect(&*model, &StorageAnalysisViewModel::stateChanged,
                     [&] { shown.push_back(filesShown()); });

    model->restoreSavedIndex();
    settle();

    EXPECT_THAT(shown, ElementsAre(1, 2));
    EXPECT_EQ(model->notice(), "");
    EXPECT_EQ(store.load().value().position.value().eventID, 2);
}

TEST_F(StorageAnalysis, KeepsTheSavedResultWithANoticeWhenItCannotBeBroughtUpToDate) {
    measure();
    const std::string saved = contentOf(store.fileURL);
    FileChanges tooMany = addFile();
    for (std::size_t i = 0; i < StorageIndexUpdater::maxChangedFolders; ++i)
        tooMany.folders.insert(home / std::to_string(i));

    for (const auto& given : {std::pair(std::optional<FileChanges>(), "변경 내역을 읽지 못했습니다"),
                              std::pair(std::optional(tooMany), "너무 많습니다")}) {
        feed->answer = [&](const std::stop_token&) { return given.first; };
        restore();
        EXPECT_EQ(filesShown(), 1);
        EXPECT_TRUE(model->notice().contains(given.second));
        EXPECT_EQ(contentOf(store.fileURL), saved);
    }
    measure();
    EXPECT_EQ(model->notice(), "");
}

TEST_F(StorageAnalysis, ShowsAResultThatAFullDiskKeepsFromBeingSaved) {
    measure();
    const std::string saved = contentOf(store.fileURL);
    addFile();
    const FileHook fullDisk(
        [](FileOperation operation, const Path&) { return operation == FileOperation::write ? ENOSPC : 0; });

    measure();

    EXPECT_EQ(filesShown(), 2);
    EXPECT_TRUE(model->notice().contains("저장하지 못했습니다"));
    EXPECT_EQ(contentOf(store.fileURL), saved);
}

TEST_F(StorageAnalysis, IgnoresTheSavedResultOfOtherRoots) {
    measure();
    scopes = std::make_shared<HomeScopeProvider>(home / "Documents", home.root() / "Missing");
    restore();
    EXPECT_EQ(model->state().kind, Kind::idle);
}

TEST_F(StorageAnalysis, AScanWinsOverTheRefreshAndCancellingItResumesTheRefresh) {
    measure();
    const FileChanges changes = addFile();
    std::atomic<bool> isFirstReplay = true;
    feed->answer = [&](const std::stop_token& stop) {
        if (!isFirstReplay.exchange(false))
            return std::optional(changes);
        waitForStop(stop);
        return std::optional<FileChanges>();
    };
    const auto startDuringRefresh = [&] {
        isFirstReplay = true;
        relaunch();
        model->restoreSavedIndex();
        ASSERT_TRUE(waitUntil([&] { return !isFirstReplay && filesShown() > 0; }));
        model->start();
    };

    scanner->afterWalk = waitForStop;
    startDuringRefresh();
    model->cancel();
    EXPECT_EQ(filesShown(), 1);
    settle();
    EXPECT_EQ(filesShown(), 2);

    model.reset();
    scanner->afterWalk = [](const std::stop_token&) {};
    home.write("Music/c.mp3");
    startDuringRefresh();
    settle();
    EXPECT_EQ(filesShown(), 3);
    EXPECT_EQ(model->notice(), "");
    model.reset();
}

TEST_F(StorageAnalysis, CancellingGoesBackAndTheLateResultIsNotSaved) {
    measure();
    const auto before = model->state().result;
    const std::string saved = contentOf(store.fileURL);
    addFile();
    scanner->afterWalk = waitForStop;

    model->start();
    model->cancel();

    EXPECT_EQ(model->state().result, before);
    EXPECT_TRUE(model->scannedVolume() && model->updatedAt());
    relaunch();
    EXPECT_EQ(contentOf(store.fileURL), saved);
    model->start();
    model->cancel();
    EXPECT_EQ(model->state().kind, Kind::idle);
}

TEST_F(StorageAnalysis, MeasuresTheFolderThatIsChosenWhileItWaits) {
    const auto panel = std::make_shared<ManualPanel>();
    scopes = std::make_shared<ChosenFolderScopeProvider>(panel, home.path());
    relaunch();

    model->start();
    panel->answer(std::nullopt);
    EXPECT_EQ(model->state().kind, Kind::idle);

    model->start();
    const auto abandoned = panel->answer;
    model->cancel();
    model->start();
    abandoned(std::nullopt);
    panel->answer(home / "Documents");
    settle();
    EXPECT_EQ(model->state().scope.label, "Documents");

    model->start();
    panel->answer(home / "Gone");
    settle();
    EXPECT_EQ(model->state().kind, Kind::failed);
    EXPECT_EQ(model->state().message, "폴더를 열 수 없습니다.");
}

} // namespace
} // namespace pebblenix::test
