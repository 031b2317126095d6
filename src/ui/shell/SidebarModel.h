#pragma once

#include "core/Edition.h"
#include "ui/shell/Destination.h"

#include <set>
#include <vector>

namespace pebblenix {

enum class SidebarGroup { workspace, advanced, preferences };

SidebarGroup group(Destination destination);
std::string_view title(SidebarGroup group);

struct SidebarItem {
    /// The first of `covers`.
    Destination destination;
    std::string_view title;
    std::string_view symbol;
    /// More than one are shown as the tabs of one page.
    std::vector<Destination> covers;
};

struct SidebarSection {
    SidebarGroup group;
    std::vector<SidebarItem> items;
};

/// The rows of the sidebar that the available screens and the edition allow.
class SidebarModel {
public:
    /// The dashboard is kept whether or not it is among `destinations`.
    SidebarModel(const std::set<Destination>& destinations, Edition edition);

    /// The groups that have rows, without the footer.
    std::vector<SidebarSection> sections() const;
    /// The settings row, which follows the sections.
    const std::optional<SidebarItem>& footer() const { return footer_; }

    /// The row that covers `destination`, the footer included.
    std::optional<SidebarItem> item(Destination destination) const;
    bool contains(Destination destination) const { return item(destination).has_value(); }

private:
    std::vector<SidebarItem> items_;
    std::optional<SidebarItem> footer_;
};

} // namespace pebblenix
