#include "photos_core/PhotoFixtures.h"
#include "photos_core/backup/BackupAuditor.h"
#include "photos_core/cleanup/CleanupExecutor.h"
#include "photos_core/cleanup/CleanupReconciler.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"

namespace pebblenix::test {
namespace {

using namespace testing;

struct DecliningDeleter final : PhotoDeleting {
    DeletionOutcome deleteAssets(const std::vector<PhotoAssetInfo>&,
                                 const std::function<void()>&) const override {
        throw std::runtime_error("취소됨");
    }
};

class PhotoCleanup : public PhotoTest {
protected:
    CleanupReport execute(const CleanupPlan& plan, bool isAcknowledged = true) const {
        return CleanupExecutor{library, journal}.execute(plan, {.acknowledgedSyncWarning = isAcknowledged});
    }

    CleanupPlan planOfThree() {
        for (const char* id : {"a", "b", "c"})
            add(id);
        return CleanupPlan::withoutBackup(assets);
    }

    std::vector<CleanupReport> reconcile() const {
        PhotoAssetIDSet existing;
        for (const PhotoAssetID& id : CleanupReconciler::pendingIntents(journal)) {
            if (itemExists(pictures / id.rawValue))
                existing.insert(id);
        }
        return CleanupReconciler::reconcile(journal, existing, currentDate());
    }

    void expectTruthful(const CleanupReport& report) const {
        EXPECT_THAT(report.results, SizeIs(assets.size()));
        for (const auto& [id, result] : report.results)
            EXPECT_EQ(result == CleanupResult::failed, itemExists(pictures / id.rawValue)) << id.rawValue;
    }
};

TEST_F(PhotoCleanup, DeletesOnlyPhotosWhosePresentVersionIsWhollyVerified) {
    for (const char* id : {"plain", "favorite", "edited", "replaced", "extended", "truncated"})
        add(id);
    add("half", {"H.HEIC", "H.MOV"});
    run(plannedJob());
    BackupJob job = journal.loadAll<BackupJob>().at(0);
    assets[1].isFavorite = true;
    assets[2].modificationDate = moment(0.123457);
    assets[3].resources[0].kind = ResourceKind::raw;
    assets[4].resources.push_back({.id = "sidecar", .kind = ResourceKind::sidecar});
    writeFile(destination / job.items[5].relativePath, "short");
    removeItem(destination / job.items[7].relativePath);
    add("new");
    auto survivors = filesBelow(pictures);
    survivors.erase("plain");
    survivors.erase("favorite");

    EXPECT_THAT(CleanupPlan::verifiedBackup(assets, std::nullopt).excluded, SizeIs(8));
    const CleanupPlan plan = CleanupPlan::verifiedBackup(assets, BackupAuditor::audit(job, destination));
    EXPECT_EQ(plan.targets, ids({"plain", "favorite"}));
    EXPECT_THAT(plan.excluded, SizeIs(6));
    EXPECT_EQ(plan.risk.at({"plain"}), RiskLevel::safeCandidate);
    EXPECT_EQ(plan.risk.at({"favorite"}), RiskLevel::reviewRequired);
    EXPECT_EQ(plan.estimatedReclaimBytes, 12000);

    const CleanupReport report = execute(plan);
    EXPECT_EQ(report.count(CleanupResult::deleted), 2);
    EXPECT_TRUE(filesBelow(pictures) == survivors);
    EXPECT_THAT(journal.loadAll<CleanupReport>(), ElementsAre(report));
    EXPECT_THAT(CleanupReconciler::pendingIntents(journal), IsEmpty());
}

TEST_F(PhotoCleanup, AnApprovalDoesNotCoverAnEditedPhoto) {
    const CleanupPlan approved = planOfThree();
    EXPECT_TRUE(approved.deletesTheSameAs(CleanupPlan::withoutBackup(assets)));
    assets[1].modificationDate = moment(60);
    EXPECT_FALSE(approved.deletesTheSameAs(CleanupPlan::withoutBackup(assets)));
}

TEST_F(PhotoCleanup, DeletesNothingWithoutApprovalOrJournal) {
    const CleanupPlan plan = planOfThree();
    const auto originals = filesBelow(pictures);
    const auto refusal = [](CleanupError::Kind kind) {
        return Throws<CleanupError>(Field(&CleanupError::kind, kind));
    };
    CleanupPlan tampered = CleanupPlan::verifiedBackup(assets, std::nullopt);
    tampered.targets = plan.targets;

    EXPECT_THAT([&] { execute(plan, false); }, refusal(CleanupError::Kind::notApproved));
    EXPECT_THAT([&] { execute(tampered); }, refusal(CleanupError::Kind::notApproved));
    EXPECT_THAT(journal.list(), IsEmpty());
    writeFile(journal.directory, "not a folder");
    EXPECT_THAT([&] { execute(plan); }, refusal(CleanupError::Kind::journalUnavailable));
    EXPECT_TRUE(filesBelow(pictures) == originals);
}

TEST_F(PhotoCleanup, AnEmptyPlanIsReportedWithoutAskingTheLibrary) {
    const CleanupReport report = CleanupExecutor{std::make_shared<DecliningDeleter>(), journal}.execute(
        CleanupPlan::withoutBackup({}), {.acknowledgedSyncWarning = true});

    EXPECT_EQ(report.failureReason, std::nullopt);
    EXPECT_THAT(journal.list(), ElementsAre("cleanup-" + report.planID.text()));
}

TEST_F(PhotoCleanup, ReportsADeletionThatEndsHalfWayEvenWhenTheReportCannotBeSaved) {
    const CleanupPlan plan = planOfThree();
    {
        bool hasFailed = false;
        const FileHook failing([&](FileOperation, const Path& path) {
            hasFailed = hasFailed || path == pictures / "b";
            return hasFailed ? EIO : 0;
        });
        const CleanupReport report = execute(plan);
        EXPECT_EQ(report.count(CleanupResult::deleted), 1);
        EXPECT_TRUE(report.failureReason);
        expectTruthful(report);
    }
    expectTruthful(reconcile().at(0));
}

TEST_F(PhotoCleanup, ReconcilesASecondAttemptThatWasKilledAtAnyStep) {
    const CleanupPlan plan = planOfThree();
    const auto originals = filesBelow(pictures);
    std::set<std::int64_t> deletedCounts;
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        for (const auto& [name, content] : originals)
            writeFile(pictures / name, content);
        const CleanupReport declined = CleanupExecutor{std::make_shared<DecliningDeleter>(), journal}.execute(
            plan, {.acknowledgedSyncWarning = true});
        EXPECT_EQ(declined.failureReason, "취소됨");
        if (!killedAtOperation(step, [&] { execute(plan); }))
            break;

        for (const CleanupReport& report : reconcile()) {
            deletedCounts.insert(report.count(CleanupResult::deleted));
            EXPECT_EQ(report.failureReason,
                      "앱이 종료되어 결과를 확인하지 못했습니다. 남아 있는 사진은 삭제되지 않았습니다.");
        }
        expectTruthful(journal.loadAll<CleanupReport>().at(0));
        EXPECT_THAT(reconcile(), IsEmpty());
    }
    EXPECT_THAT(deletedCounts, ElementsAre(0, 1, 2, 3));
}

} // namespace
} // namespace pebblenix::test
