#include "ui/storage/StorageMeasurer.h"

#include "core/BackgroundActivity.h"
#include "platform/Cancelled.h"
#include "platform/FileError.h"
#include "scanner/StorageIndexUpdater.h"

namespace pebblenix {
namespace {

constexpr const char* historyUnreadable =
    "지난 분석 이후의 변경 내역을 읽지 못했습니다. 다시 분석하면 최신으로 갱신됩니다.";
constexpr const char* tooManyChanges =
    "지난 분석 이후 바뀐 폴더가 너무 많습니다. 다시 분석하면 최신으로 갱신됩니다.";
constexpr const char* saveFailed = "분석 결과를 저장하지 못했습니다. 앱을 다시 열면 이 결과는 남지 않습니다.";

} // namespace

StorageOutcome StorageMeasurer::measure(const StorageScope& scope, const ScanProgress& progress,
                                        const std::stop_token& stop) const {
    return BackgroundActivity::shared().run("디스크 분석", [&] {
        auto position = currentPosition(StorageScanner::normalizedRoots(scope.roots));
        StorageIndex index = scanner->scanIndex(scope.roots, scope.downloadsRoot, progress, stop);
        index.position = std::move(position);
        return keep(index, stop);
    });
}

StorageOutcome StorageMeasurer::restore(const StorageScope& scope,
                                        const std::function<void(const StorageMeasurement&)>& loaded,
                                        const std::stop_token& stop) const {
    auto saved = indexStore ? indexStore->load() : std::nullopt;
    if (!saved || saved->roots != StorageScanner::normalizedRoots(scope.roots))
        return {};
    loaded(measurementOf(*saved));

    auto position = currentPosition(saved->roots);
    const auto changes = changeFeed && saved->position
                             ? changeFeed->changes(*saved->position, saved->roots, stop)
                             : std::nullopt;
    if (!changes)
        return {.notice = historyUnreadable};
    auto updated = StorageIndexUpdater::update(std::move(*saved), *changes, currentDate(), stop);
    if (!updated)
        return {.notice = tooManyChanges};
    updated->position = std::move(position);
    return keep(*updated, stop);
}

StorageOutcome StorageMeasurer::keep(const StorageIndex& index, const std::stop_token& stop) const {
    StorageOutcome outcome{.measurement = measurementOf(index)};
    throwIfStopped(stop);
    try {
        if (indexStore)
            indexStore->save(index);
    } catch (const FileError&) {
        outcome.notice = saveFailed;
    }
    return outcome;
}

StorageMeasurement StorageMeasurer::measurementOf(const StorageIndex& index) const {
    return {.result = std::make_shared<const StorageScanResult>(StorageScanner::defaultResult(index)),
            .volume = volumeOf(index),
            .updatedAt = index.updatedAt};
}

std::optional<VolumeInfo> StorageMeasurer::volumeOf(const StorageIndex& index) const {
    try {
        return index.roots.empty() ? std::nullopt : volumeHolding(index.roots.front(), volumes->volumes());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<FileChangePosition> StorageMeasurer::currentPosition(const std::vector<Path>& roots) const {
    return changeFeed ? changeFeed->currentPosition(roots) : std::nullopt;
}

} // namespace pebblenix
