#include "core/trash/TrashExecutor.h"

#include "core/BackgroundActivity.h"
#include "core/trash/GroupGuards.h"
#include "platform/FileError.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// Holds the item through its folder, as it was checked, unless it is to be left.
std::optional<std::string> reasonToSkip(const TrashExecutor& executor, const CleanupCandidate& item,
                                        GroupGuards& guards, const std::set<std::string>& running,
                                        std::optional<HeldItem>& held) {
    if (!guards.allowRemoving(item))
        return "마지막 사본이거나 보존할 파일이 바뀌어 건너뜁니다.";
    if (std::ranges::any_of(item.blockedWhileRunning,
                            [&](const std::string& id) { return running.contains(id); }))
        return "앱이 실행 중입니다.";
    if (const PolicyDecision decision = executor.policy.evaluate(item.url); !decision.isAllowed())
        return decision.denial;
    if (const auto root = executor.policy.allowedRootOf(item.url))
        held = holdUnchanged(*root, item.url, item.fingerprint);
    if (!held)
        return "스캔 이후 변경되었거나 없어졌습니다.";
    if (item.disposal == Disposal::permanent && !executor.deleter)
        return "영구 삭제가 허용되지 않은 실행입니다.";
    return std::nullopt;
}

void dispose(const TrashExecutor& executor, Disposal disposal, const HeldItem& item, TrashRecord& record) {
    const bool isPermanent = disposal == Disposal::permanent;
    try {
        if (isPermanent) {
            executor.deleter->remove(item);
        } else {
            record.trashedTo = executor.trasher->trash(item);
            record.originalFolder = item.folderPath();
        }
        record.outcome = isPermanent ? TrashOutcome::deleted() : TrashOutcome::trashed();
    } catch (const std::exception& error) {
        record.outcome =
            TrashOutcome::failed(isPermanent ? error.what() : TrashExecutor::failureMessage(error));
    }
}

} // namespace

TrashRunReport TrashExecutor::execute(const TrashPlan& plan, bool approved,
                                      const TrashProgressCallback& progress) const {
    if (!approved)
        throw TrashError(TrashError::Kind::notApproved);
    JournaledRun run({logDirectory, now(), source, plan.items.size(), progressInterval}, progress);
    GroupGuards guards(plan);
    const std::set<std::string> running = runningBundleIDs();

    for (const CleanupCandidate& item : plan.items) {
        run.process(item.url, item.bytes, [&](TrashRecord& record) {
            std::optional<HeldItem> held;
            if (auto reason = reasonToSkip(*this, item, guards, running, held))
                record.outcome = TrashOutcome::skipped(std::move(*reason));
            else
                dispose(*this, item.disposal, *held, record);
        });
    }
    return run.report();
}

TrashRunReport TrashExecutor::withActivity(const TrashPlan& plan, bool approved,
                                           const TrashProgressCallback& progress) const {
    return BackgroundActivity::shared().run("정리 실행", [&] { return execute(plan, approved, progress); });
}

std::string TrashExecutor::failureMessage(const std::exception& error) {
    if (const auto* fileError = dynamic_cast<const FileError*>(&error);
        fileError && fileError->isPermissionDenied())
        return "권한이 없어 휴지통으로 옮기지 못했습니다. 시스템 설정 > 개인정보 보호 및 보안 > "
               "전체 디스크 접근 권한에서 Pebblenix를 허용한 뒤 다시 시도하세요.";
    return error.what();
}

} // namespace pebblenix
