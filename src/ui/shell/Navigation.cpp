#include "ui/shell/Navigation.h"

#include "ui/support/QtText.h"

#include <algorithm>

namespace pebblenix {
namespace {

std::optional<Screen> contentOf(const std::vector<SidebarEntry>& entries, std::string_view id) {
    const auto entry = std::ranges::find(entries, id, &SidebarEntry::id);
    return entry == entries.end() ? std::nullopt : std::optional(entry->content);
}

std::shared_ptr<ScreenTabs> systemCleanTabs(const std::vector<SidebarEntry>& entries) {
    std::vector<ScreenTabs::Tab> tabs;
    if (const auto smartClean = contentOf(entries, SidebarEntry::smartCleanID))
        tabs.push_back({.title = "스마트 정리", .screen = *smartClean});
    if (const auto caches = contentOf(entries, SidebarEntry::cachesID))
        tabs.push_back({.title = "캐시 정리", .screen = *caches});
    return std::make_shared<ScreenTabs>(std::move(tabs));
}

std::map<Destination, Screen> withEntries(std::map<Destination, Screen> screens,
                                          const std::vector<SidebarEntry>& entries,
                                          const std::shared_ptr<ScreenTabs>& cleanTabs) {
    if (const auto apps = contentOf(entries, SidebarEntry::appsID))
        screens[Destination::apps] = *apps;
    if (!cleanTabs->titles().isEmpty())
        screens[Destination::systemClean] = uiScreen("shell/SystemCleanView.qml", {{"tabs", cleanTabs}});
    return screens;
}

std::set<Destination> destinationsOf(const std::map<Destination, Screen>& screens) {
    std::set<Destination> destinations;
    for (const auto& [destination, screen] : screens)
        destinations.insert(destination);
    return destinations;
}

QList<SidebarRow> rowsOf(const SidebarModel& sidebar) {
    QList<SidebarRow> rows;
    const auto add = [&rows](const SidebarItem& item, SidebarGroup section) {
        const bool isFirst = rows.isEmpty() || group(rows.back().destination) != section;
        rows.append({.header = isFirst ? displayText(title(section)) : QString(),
                     .title = displayText(item.title),
                     .symbol = displayText(item.symbol),
                     .destination = item.destination});
    };
    for (const SidebarSection& section : sidebar.sections())
        for (const SidebarItem& item : section.items)
            add(item, section.group);
    if (const auto& footer = sidebar.footer())
        add(*footer, group(footer->destination));
    return rows;
}

} // namespace

Navigation::Navigation(std::map<Destination, Screen> screens, const std::vector<SidebarEntry>& entries,
                       Edition edition)
    : systemCleanTabs_(systemCleanTabs(entries)),
      screens_(withEntries(std::move(screens), entries, systemCleanTabs_)),
      sidebar_(destinationsOf(screens_), edition), rows_(rowsOf(sidebar_)) {
    joinFileScreens();
}

int Navigation::selectedRow() const {
    const auto item = sidebar_.item(selection_);
    if (!item)
        return -1;
    return static_cast<int>(std::ranges::find(rows_, item->destination, &SidebarRow::destination) -
                            rows_.begin());
}

QString Navigation::screenTitle() const {
    const auto item = sidebar_.item(selection_);
    return item ? displayText(item->title) : "개요";
}

Screen Navigation::screen() const {
    const auto found = screens_.find(selection_);
    return found == screens_.end() ? Screen{} : found->second;
}

void Navigation::setDashboard(Screen dashboard) {
    screens_[Destination::dashboard] = std::move(dashboard);
    Q_EMIT screenChanged();
}

void Navigation::open(Destination destination) {
    if (destination == selection_)
        return;
    const Screen before = screen();
    selection_ = destination;
    if (destination == Destination::systemClean)
        systemCleanTabs_->select(0);
    Q_EMIT selectionChanged();
    if (screen() != before)
        Q_EMIT screenChanged();
}

void Navigation::openRow(int row) {
    if (row != selectedRow() && row >= 0 && row < rows_.size())
        open(rows_[row].destination);
}

/// Makes the large-files and duplicates screens the tabs of one page, whose selected tab is the selection.
void Navigation::joinFileScreens() {
    std::vector<Destination> covered;
    std::vector<ScreenTabs::Tab> tabList;
    for (const Destination destination : {Destination::largeFiles, Destination::duplicates}) {
        if (!screens_.contains(destination))
            continue;
        covered.push_back(destination);
        tabList.push_back({.title = destination == Destination::duplicates ? "중복 파일" : "대용량 파일",
                           .screen = screens_[destination]});
    }
    const auto page = std::make_shared<ScreenTabs>(std::move(tabList));
    for (const Destination destination : covered)
        screens_[destination] = uiScreen("shell/FileDiscoveryView.qml", {{"tabs", page}});

    ScreenTabs* const tabs = page.get();
    connect(tabs, &ScreenTabs::selectedChanged, this, [this, tabs, covered] {
        if (tabs->selected() >= 0 && tabs->selected() < std::ssize(covered))
            open(covered[tabs->selected()]);
    });
    connect(this, &Navigation::selectionChanged, tabs, [this, tabs, covered] {
        if (const auto found = std::ranges::find(covered, selection_); found != covered.end())
            tabs->select(static_cast<int>(found - covered.begin()));
    });
}

} // namespace pebblenix
