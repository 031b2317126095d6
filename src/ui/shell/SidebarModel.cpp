#include "ui/shell/SidebarModel.h"

#include <algorithm>

namespace pebblenix {
namespace {

struct Part {
    Destination destination;
    std::optional<Feature> needs;
};

struct Row {
    std::string_view title;
    std::string_view symbol;
    std::vector<Part> parts;
};

std::vector<Row> allRows() {
    using enum Destination;
    return {
        {"개요", "house", {{dashboard, Feature::volumeDashboard}}},
        {"디스크 분석", "chart.pie", {{storage, Feature::folderScan}}},
        {"사진 정리", "photo.on.rectangle", {{photos, Feature::photosAnalysis}}},
        {"대용량 · 중복 파일",
         "doc.text.magnifyingglass",
         {{largeFiles, Feature::largeFileFinder}, {duplicates, Feature::duplicateFiles}}},
        {"앱 관리 · 삭제", "square.grid.2x2", {{apps, Feature::appFootprint}}},
        {"스마트 정리", "sparkles", {{systemClean, Feature::systemCacheCleanup}}},
        {"백업 및 검증", "externaldrive.badge.checkmark", {{backup, Feature::photoBackup}}},
        {"정리 기록", "clock.arrow.circlepath", {{history, std::nullopt}}},
        {"설정", "gearshape", {{settings, std::nullopt}}},
    };
}

bool covers(const SidebarItem& item, Destination destination) {
    return std::ranges::count(item.covers, destination) > 0;
}

} // namespace

SidebarGroup group(Destination destination) {
    switch (destination) {
    case Destination::apps:
    case Destination::systemClean:
    case Destination::backup: return SidebarGroup::advanced;
    case Destination::history:
    case Destination::settings: return SidebarGroup::preferences;
    default: return SidebarGroup::workspace;
    }
}

std::string_view title(SidebarGroup group) {
    switch (group) {
    case SidebarGroup::workspace: return "WORKSPACE";
    case SidebarGroup::advanced: return "ADVANCED";
    case SidebarGroup::preferences: return "PREFERENCES";
    }
    return {};
}

SidebarModel::SidebarModel(const std::set<Destination>& destinations, Edition edition) {
    for (const Row& row : allRows()) {
        std::vector<Destination> kept;
        for (const Part& part : row.parts) {
            const bool exists =
                part.destination == Destination::dashboard || destinations.contains(part.destination);
            if (exists && (!part.needs || offers(edition, *part.needs)))
                kept.push_back(part.destination);
        }
        if (kept.empty())
            continue;
        SidebarItem item{
            .destination = kept.front(), .title = row.title, .symbol = row.symbol, .covers = kept};
        if (item.destination == Destination::settings)
            footer_ = std::move(item);
        else
            items_.push_back(std::move(item));
    }
}

std::vector<SidebarSection> SidebarModel::sections() const {
    std::vector<SidebarSection> sections;
    for (const SidebarItem& item : items_) {
        // The rows stand in the order of their groups.
        if (sections.empty() || sections.back().group != group(item.destination))
            sections.push_back({.group = group(item.destination)});
        sections.back().items.push_back(item);
    }
    return sections;
}

std::optional<SidebarItem> SidebarModel::item(Destination destination) const {
    for (const SidebarItem& item : items_)
        if (covers(item, destination))
            return item;
    return footer_ && covers(*footer_, destination) ? footer_ : std::nullopt;
}

} // namespace pebblenix
