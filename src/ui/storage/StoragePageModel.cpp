#include "ui/storage/StoragePageModel.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

QString shareText(double fraction) {
    constexpr double smallestPercent = 0.1;
    const double percent = fraction * 100;
    return percent < smallestPercent ? composeText("<{}%", smallestPercent) : composeText("{:.1f}%", percent);
}

} // namespace

StoragePageModel::StoragePageModel(std::shared_ptr<StorageAnalysisViewModel> storage,
                                   std::shared_ptr<const VolumeProviding> volumes, Path home)
    : storage_(std::move(storage)), volumes_(std::move(volumes)), home_(std::move(home)) {
    connect(storage_.get(), &StorageAnalysisViewModel::stateChanged, this, &StoragePageModel::follow);
    connect(storage_.get(), &StorageAnalysisViewModel::restoringChanged, this,
            &StoragePageModel::statusChanged);
    follow();
}

QString StoragePageModel::tag() const {
    if (!volume())
        return "저장공간";
    return composeText("{} · 여유 공간 {}", volume()->name, formatBytes(volume()->availableBytes));
}

QString StoragePageModel::headline() const {
    if (!volume())
        return "무엇이 공간을 차지하는지 살펴보세요";
    return composeText("{} 중 {} 사용", formatBytes(volume()->totalBytes),
                       formatBytes(volume()->usedBytes()));
}

QString StoragePageModel::detail() const {
    if (!hasResult())
        return "파일을 종류별, 폴더별로 측정합니다. 파일은 읽기만 하고 바꾸거나 지우지 않습니다.";
    const StorageState& state = storage_->state();
    return composeText("{}에서 파일 {}개, {}를 측정했습니다.", state.scope.label,
                       formatCount(state.result->breakdown.perCategory.total().count),
                       formatBytes(chart_.measuredBytes));
}

QString StoragePageModel::measuredText() const {
    const auto& updatedAt = storage_->updatedAt();
    if (!updatedAt)
        return {};
    return storage_->isRestoring() ? "바뀐 내용을 확인하는 중…"
                                   : composeText("마지막 측정 {}", formatDateTime(*updatedAt));
}

QString StoragePageModel::failure() const {
    return displayText(storage_->state().message);
}

bool StoragePageModel::isIdle() const {
    return storage_->state().kind == StorageState::Kind::idle && !storage_->isRestoring();
}

QString StoragePageModel::centerTitle() const {
    return displayText(chart_.centerTitle);
}

QString StoragePageModel::centerCaption() const {
    // The ring is too narrow for both parts on one line.
    return displayText(chart_.centerCaption).replace(" · ", "\n");
}

QList<StorageLegendRow> StoragePageModel::legend() const {
    QList<StorageLegendRow> rows;
    for (const StorageSlice& slice : chart_.slices) {
        const auto share = chart_.measuredShare(slice);
        rows.append({.kind = displayText(slice.kind.id()),
                     .title = displayText(slice.kind.title()),
                     .sizeText = displayText(formatBytes(slice.bytes)),
                     .shareText = share ? shareText(*share) : QString(),
                     .share = share.value_or(0),
                     .fraction = slice.fraction,
                     .isEstimated = slice.kind.isEstimated()});
    }
    return rows;
}

QStringList StoragePageModel::notes() const {
    QStringList notes;
    for (const std::string& note : chart_.notes)
        notes.append(displayText(note));
    return notes;
}

void StoragePageModel::appear() {
    volumeTask_.start(
        [volumes = volumes_, home = home_](TaskContext&) { return volumeHolding(home, volumes->volumes()); },
        [this](std::optional<VolumeInfo> volume) {
            homeVolume_ = std::move(volume);
            Q_EMIT heroChanged();
        },
        // The hero then simply names no volume.
        [](const std::exception&) {});
}

void StoragePageModel::follow() {
    const StorageState& state = storage_->state();
    chart_ = state.result ? StorageChartModel::make(*state.result, storage_->scannedVolume(), state.scope)
                          : StorageChartModel{};
    folders_.show(state.result);
    Q_EMIT heroChanged();
    Q_EMIT statusChanged();
    Q_EMIT resultChanged();
}

const std::optional<VolumeInfo>& StoragePageModel::volume() const {
    return hasResult() ? storage_->scannedVolume() : homeVolume_;
}

} // namespace pebblenix
