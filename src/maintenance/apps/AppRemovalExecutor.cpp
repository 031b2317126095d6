#include "maintenance/apps/AppRemovalExecutor.h"

#include "maintenance/apps/AppRemovalEligibility.h"
#include "maintenance/leftovers/LeftoverInspection.h"
#include "platform/FileSystem.h"

#include <algorithm>

namespace pebblenix {
namespace {

using Refusal = std::optional<std::string>;

constexpr const char* appIsRunning = "앱이 실행 중입니다.";
constexpr const char* changedSinceScan = "스캔 이후 변경되었거나 없어졌습니다.";

bool lacksDeleter(const AppRemovalExecutor& executor, const AppRemovalPlan& plan) {
    return plan.permanent && !executor.deleter;
}

/// A run's record states what happened, where the screen's reason also says what to do.
Refusal eligibilityRefusal(const AppRemovalExecutor& executor, const AppRemovalPlan& plan) {
    InstalledApp app = plan.app;
    app.url = plan.bundle.url;
    const auto eligibility = AppRemovalEligibility::evaluate(
        app, executor.applicationRoots, executor.selfBundleID, executor.runningBundleIDs());
    if (eligibility.obstacle == AppRemovalEligibility::Obstacle::running)
        return appIsRunning;
    if (eligibility.obstacle == AppRemovalEligibility::Obstacle::outsideRoots)
        return "표준 앱 폴더 밖에 있어 제거하지 않습니다.";
    return eligibility.isRemovable() ? Refusal() : eligibility.reason();
}

/// The application folder that directly holds the bundle.
std::optional<Path> applicationRootOf(const AppRemovalExecutor& executor, const Path& bundle) {
    const auto root =
        std::ranges::find(executor.applicationRoots, resolvedOrSame(bundle.parent()), resolvedOrSame);
    return root == executor.applicationRoots.end() ? std::nullopt : std::optional(*root);
}

/// Holds the bundle through its application folder, as it was checked, unless it is to be left.
Refusal verifyBundle(const AppRemovalExecutor& executor, const AppRemovalPlan& plan,
                     std::optional<HeldItem>& held) {
    const Path& url = plan.bundle.url;
    if (lacksDeleter(executor, plan))
        return "영구 삭제가 허용되지 않은 실행입니다.";
    if (!itemExists(url))
        return "앱이 없어졌거나 이미 옮겨졌습니다.";
    if (Refusal refusal = eligibilityRefusal(executor, plan))
        return refusal;
    if (const auto reason = reasonToKeep(url, executor.logDirectory))
        return std::string(*reason);
    if (bundleIdentifier(url) != (plan.app.hasBundleID ? std::optional(plan.app.bundleID) : std::nullopt))
        return "앱이 분석 이후 바뀌었습니다(번들 ID가 다릅니다).";
    // The bundle is known by its property list, which is looked at through the same folders.
    const auto root = applicationRootOf(executor, url);
    if (!root || !holdUnchanged(*root, bundleInfoFile(url), plan.bundle.fingerprint))
        return changedSinceScan;
    try {
        held = HeldItem::below(*root, url);
    } catch (const FileError&) {
        return changedSinceScan;
    }
    return std::nullopt;
}

bool isUnderKnownLibraryFolder(const Path& url) {
    const Path folder = url.parent();
    return isPlainName(url.name()) && isKnownLibraryFolder(folder.name()) &&
           folder.parent().name() == "Library";
}

Refusal verifyLeftover(const AppRemovalExecutor& executor, const AppRemovalPlan& plan,
                       const AppRemovalItem& item, std::optional<HeldItem>& held) {
    if (executor.runningBundleIDs().contains(plan.app.bundleID))
        return appIsRunning;
    if (!isUnderKnownLibraryFolder(item.url))
        return "알려진 ~/Library 폴더 바로 아래의 항목이 아니라 건너뜁니다.";
    if (const auto reason = reasonToKeep(item.url, executor.logDirectory))
        return std::string(*reason);
    if (const PolicyDecision decision = executor.leftoverPolicy.evaluate(item.url); !decision.isAllowed())
        return decision.denial;
    if (const auto root = executor.leftoverPolicy.allowedRootOf(item.url))
        held = holdUnchanged(*root, item.url, item.fingerprint);
    return held ? Refusal() : changedSinceScan;
}

/// Why no leftover is touched after this outcome of the bundle.
Refusal refusalAfter(const TrashRecord& bundle, bool wasDeleterMissing) {
    if (bundle.isRemoved())
        return std::nullopt;
    if (bundle.outcome.kind == TrashOutcome::Kind::failed)
        return "앱 본체를 옮기지 못해 남은 데이터는 그대로 두었습니다.";
    return wasDeleterMissing ? "앱 본체를 지우지 않아 남은 데이터도 건드리지 않았습니다."
                             : "앱 본체를 옮기지 않아 남은 데이터도 건드리지 않았습니다.";
}

void disposeUnless(const Refusal& refusal, const AppRemovalExecutor& executor, bool permanent,
                   const std::optional<HeldItem>& item, TrashRecord& record) {
    try {
        if (refusal) {
            record.outcome = TrashOutcome::skipped(*refusal);
        } else if (permanent) {
            executor.deleter->remove(*item);
            record.outcome = TrashOutcome::deleted();
        } else {
            record.trashedTo = executor.trasher->trash(*item);
            record.originalFolder = item->folderPath();
            record.outcome = TrashOutcome::trashed();
        }
    } catch (const std::exception& error) {
        record.outcome = TrashOutcome::failed(error.what());
    }
}

} // namespace

TrashRunReport AppRemovalExecutor::execute(const AppRemovalPlan& plan, bool approved,
                                           const TrashProgressCallback& progress) const {
    if (!approved)
        throw TrashError(TrashError::Kind::notApproved);
    JournaledRun run({.logDirectory = logDirectory,
                      .startedAt = now(),
                      .source = CleanupSource::appRemoval,
                      .itemCount = plan.leftovers.size() + 1,
                      .progressInterval = 0},
                     progress);

    const TrashRecord bundle = run.process(plan.bundle.url, plan.bundle.bytes, [&](TrashRecord& record) {
        std::optional<HeldItem> held;
        const Refusal refusal = verifyBundle(*this, plan, held);
        disposeUnless(refusal, *this, plan.permanent, held, record);
    });
    const Refusal refusal = refusalAfter(bundle, lacksDeleter(*this, plan));
    for (const AppRemovalItem& item : plan.leftovers) {
        run.process(item.url, item.bytes, [&](TrashRecord& record) {
            std::optional<HeldItem> held;
            const Refusal leftoverRefusal = refusal ? refusal : verifyLeftover(*this, plan, item, held);
            disposeUnless(leftoverRefusal, *this, plan.permanent, held, record);
        });
    }
    return run.report();
}

} // namespace pebblenix
