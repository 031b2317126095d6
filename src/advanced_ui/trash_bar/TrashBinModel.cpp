#include "advanced_ui/trash_bar/TrashBinModel.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

constexpr std::chrono::seconds pollInterval{2};

struct Reading {
    std::string signature;
    /// Absent when nothing has changed.
    std::optional<TrashBinSnapshot> snapshot;
};

std::string sizeText(fmt::format_string<std::string> pattern, std::optional<std::int64_t> bytes) {
    return bytes ? fmt::format(pattern, formatBytes(*bytes)) : std::string();
}

std::string freedText(std::optional<std::int64_t> bytes) {
    return sizeText(" 약 {} 확보했습니다.", bytes);
}

} // namespace

TrashBinModel::TrashBinModel(TrashBin bin, std::shared_ptr<FileManager> fileManager)
    : bin_(std::move(bin)), fileManager_(std::move(fileManager)) {
    connect(&poll_, &QTimer::timeout, this, [this] { refresh(false); });
}

bool TrashBinModel::isVisible() const {
    return isBusy() || hasMessage() || hasMoved() || snapshot_.wholeCount > 0 || isUnreadable();
}

QString TrashBinModel::statusTitle() const {
    if (isBusy())
        return displayText("휴지통을 비우는 중입니다");
    if (hasMessage())
        return displayText(message_.text);
    if (hasMoved())
        return composeText("휴지통에 Pebblenix가 옮긴 파일 {}개 · 약 {}",
                           formatCount(std::ssize(snapshot_.moved)), formatBytes(snapshot_.movedBytes()));
    if (const std::int64_t count = snapshot_.wholeCount.value_or(0); count > 0)
        return composeText("휴지통에 항목 {}개{}", formatCount(count),
                           sizeText(" · 약 {}", snapshot_.wholeBytes));
    return displayText("휴지통 상태를 읽을 수 없습니다");
}

QString TrashBinModel::statusDetail() const {
    if (isBusy())
        return displayText("끝날 때까지 기다려 주세요.");
    if (hasMessage())
        return displayText(message_.isError ? "자세한 사유는 위 메시지를 확인하세요."
                                            : "비운 만큼 디스크 공간이 늘어납니다.");
    if (isUnreadable())
        return displayText("휴지통 안을 보려면 전체 디스크 접근 권한이 필요합니다. "
                           "권한 없이도 Finder로 휴지통 전체를 비울 수 있습니다.");
    return displayText("휴지통으로 옮긴 파일은 비우기 전까지 디스크 공간이 늘지 않습니다.");
}

QString TrashBinModel::emptyMovedText() const {
    return composeText("Pebblenix가 옮긴 {}개 비우기…", formatCount(std::ssize(snapshot_.moved)));
}

QString TrashBinModel::confirmMovedText() const {
    return composeText("{}개 영구 삭제 (약 {})", formatCount(std::ssize(snapshot_.moved)),
                       formatBytes(snapshot_.movedBytes()));
}

QString TrashBinModel::emptyAllWarning() const {
    return composeText(
        "Pebblenix가 옮기지 않은 파일을 포함해 휴지통에 있는 모든 것이 영구 삭제되며 되돌릴 수 없습니다.{}",
        sizeText(" (약 {})", snapshot_.wholeBytes));
}

QString TrashBinModel::confirmAllText() const {
    return snapshot_.wholeCount ? composeText("{}개 모두 영구 삭제", formatCount(*snapshot_.wholeCount))
                                : displayText("휴지통 비우기");
}

void TrashBinModel::startPolling() {
    poll_.start(pollInterval);
    refresh(false);
}

void TrashBinModel::refresh(bool force) {
    if (isBusy() || (isRefreshing() && !force))
        return;
    load_.start(
        [bin = bin_, known = force ? std::nullopt : lastSignature_](TaskContext& task) {
            Reading reading{.signature = bin.trashSignature()};
            if (reading.signature != known)
                reading.snapshot = bin.snapshot(task.stopToken());
            return reading;
        },
        [this](Reading reading) {
            const bool isFirst = !std::exchange(lastSignature_, reading.signature);
            if (!reading.snapshot || (!isFirst && reading.snapshot == snapshot_))
                return;
            snapshot_ = std::move(*reading.snapshot);
            Q_EMIT changed();
        });
}

void TrashBinModel::emptyMoved() {
    perform([this, bin = bin_](TaskContext& task) -> Message {
        const auto report = [&](const TrashProgress& progress) {
            task.post([this, progress] { progress_.setValue(progress); });
        };
        const std::vector<TrashedItem> items = bin.movedItems();
        report({.total = std::ssize(items)});
        const TrashProgress result = bin.deletePermanently(items, report);
        if (const std::int64_t notDone = result.failed + result.skipped; notDone > 0)
            return {.text = fmt::format("{}개를 비웠고 {}개는 비우지 못했습니다.",
                                        formatCount(result.deleted), notDone),
                    .isError = true};
        return {.text = fmt::format("휴지통에서 {}개를 비웠습니다.{}", formatCount(result.deleted),
                                    freedText(result.bytesMoved))};
    });
}

void TrashBinModel::emptyAll() {
    perform([bin = bin_, bytes = snapshot_.wholeBytes](TaskContext&) -> Message {
        if (auto failure = bin.emptyTrash())
            return {.text = std::move(*failure), .isError = true};
        // The confirmation did not count the Trash of other volumes, so what was moved there is still there.
        if (const auto elsewhere = std::ssize(bin.movedItems()); elsewhere > 0)
            return {.text = fmt::format("휴지통을 비웠습니다.{} 다른 디스크의 휴지통에 {}개가 남아 있습니다.",
                                        freedText(bytes), formatCount(elsewhere))};
        return {.text = "휴지통을 모두 비웠습니다." + freedText(bytes)};
    });
}

void TrashBinModel::dismissMessage() {
    message_ = {};
    Q_EMIT changed();
}

void TrashBinModel::openPermissions() {
    fileManager_->reveal(bin_.trash.homeFolder().files());
}

void TrashBinModel::perform(std::function<Message(TaskContext&)> action) {
    if (isBusy())
        return;
    load_.discard();
    action_.start(std::move(action), [this](Message message) {
        message_ = std::move(message);
        progress_.setValue(std::nullopt);
        refresh(true);
        Q_EMIT changed();
    });
    dismissMessage();
}

} // namespace pebblenix
