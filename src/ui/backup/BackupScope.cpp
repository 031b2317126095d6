#include "ui/backup/BackupScope.h"

#include "platform/Format.h"

#include <fmt/format.h>

namespace pebblenix {
namespace {

std::optional<Date> startOfDay(Date date) {
    std::tm fields = localTime(date);
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    return dateFromLocalTime(fields);
}

std::optional<Date> startOfNextDay(Date date) {
    // A day can have 23 or 25 hours, so the step aims at the next day's noon.
    constexpr std::chrono::hours untilNextNoon{36};
    const auto start = startOfDay(date);
    return start ? startOfDay(*start + untilNextNoon) : std::nullopt;
}

BackupScopeResolver::Resolution resolvePeriod(const BackupScope& period,
                                              const std::vector<PhotoAssetInfo>& assets) {
    const auto start = startOfDay(period.from);
    const auto end = startOfNextDay(period.to);
    if (!start || !end || *start >= *end)
        return {};

    BackupScopeResolver::Resolution resolution;
    for (const PhotoAssetInfo& asset : assets) {
        if (!asset.creationDate)
            ++resolution.skippedWithoutDate;
        else if (*start <= *asset.creationDate && *asset.creationDate < *end)
            resolution.assets.push_back(&asset);
    }
    return resolution;
}

} // namespace

std::string_view BackupScope::title() const {
    switch (kind) {
    case Kind::period: return "특정 기간";
    case Kind::all: return "모든 사진";
    case Kind::selection: return "선택한 항목";
    }
    return {};
}

bool BackupScope::isInvalidPeriod() const {
    return kind == Kind::period && startOfDay(from) > startOfDay(to);
}

BackupScopeResolver::Resolution BackupScopeResolver::resolve(const BackupScope& scope,
                                                             const std::vector<PhotoAssetInfo>& assets,
                                                             const PhotoAssetIDSet& selection) {
    if (scope.kind == BackupScope::Kind::period)
        return resolvePeriod(scope, assets);

    Resolution resolution;
    for (const PhotoAssetInfo& asset : assets) {
        if (scope.kind == BackupScope::Kind::all || selection.contains(asset.id))
            resolution.assets.push_back(&asset);
    }
    return resolution;
}

BackupScopeSummary BackupScopeSummary::of(const BackupScopeResolver::Resolution& resolution) {
    BackupScopeSummary summary;
    summary.skippedWithoutDate = resolution.skippedWithoutDate;
    for (const PhotoAssetInfo* asset : resolution.assets)
        summary.add(*asset);
    return summary;
}

std::string BackupScopeSummary::countText() const {
    if (isEmpty())
        return "백업할 사진이 없습니다";
    if (bytes == 0 && unknownSizeCount > 0)
        return formatCount(count) + "장 · 용량 크기 미확인";
    return fmt::format("{}장 · {}", formatCount(count), estimatedSizeText(bytes, unknownSizeCount));
}

std::optional<std::string> BackupScopeSummary::skippedNote() const {
    if (skippedWithoutDate == 0)
        return std::nullopt;
    return fmt::format("촬영일이 없는 사진 {}장은 제외됩니다", formatCount(skippedWithoutDate));
}

} // namespace pebblenix
