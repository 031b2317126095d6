#include "ui/backup/BackupTexts.h"

#include "platform/Format.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace pebblenix {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;

/// False also for what is not a number.
bool fitsInteger(double value) {
    return std::abs(value) < static_cast<double>(std::numeric_limits<std::int64_t>::max());
}

} // namespace

std::string destinationName(const Path& folder) {
    return folder.name().empty() ? folder.string() : std::string(folder.name());
}

std::string backupPlanText(const BackupPlan& plan) {
    std::string text = fmt::format("예상 백업 용량 약 {} (추정)", formatBytes(plan.estimatedBytes));
    if (plan.unknownSizeResources > 0)
        text += fmt::format(" · 크기 미확인 {}개", plan.unknownSizeResources);
    if (!plan.destinationFreeBytes)
        return text + " · 여유 공간 확인 불가";
    return text + " · 여유 공간 " + formatBytes(*plan.destinationFreeBytes);
}

std::string verificationText(const StartedBackup& backup) {
    return fmt::format("검증 완료 {}/{}개{}", backup.verifiedAssetIDs.size(), backup.assetCount,
                       backup.isComplete() ? "" : " · 실패/미검증은 정리 대상에서 제외됩니다.");
}

std::optional<std::string> remainingTimeText(double seconds) {
    if (!fitsInteger(seconds))
        return std::nullopt;
    const std::int64_t whole = std::llround(seconds);
    if (whole < minute + minute / 2)
        return fmt::format("{}초", std::max<std::int64_t>(whole, 1));
    if (whole < hour + hour / 2)
        return fmt::format("{}분", (whole + minute / 2) / minute);
    return fmt::format("{}시간 {}분", whole / hour, whole % hour / minute);
}

std::vector<std::string> backupProgressTexts(const BackupProgress& progress) {
    std::vector<std::string> texts{fmt::format("{}/{}개 검증", progress.verifiedItems, progress.totalItems)};
    if (const double speed = progress.bytesPerSecond.value_or(0); speed > 0 && fitsInteger(speed))
        texts.push_back(fmt::format("약 {}/초", formatBytes(static_cast<std::int64_t>(speed))));
    if (const auto remaining = progress.etaSeconds ? remainingTimeText(*progress.etaSeconds) : std::nullopt)
        texts.push_back("남은 시간 약 " + *remaining);
    return texts;
}

} // namespace pebblenix
