#include "ui/shell/ScreenTabs.h"

namespace pebblenix {

QStringList ScreenTabs::titles() const {
    QStringList titles;
    for (const Tab& tab : tabs_)
        titles << tab.title;
    return titles;
}

Screen ScreenTabs::screen() const {
    return selected_ >= 0 && selected_ < std::ssize(tabs_) ? tabs_[selected_].screen : Screen{};
}

void ScreenTabs::select(int index) {
    if (std::exchange(selected_, index) != index)
        Q_EMIT selectedChanged();
}

} // namespace pebblenix
