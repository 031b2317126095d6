#pragma once

#include "ui/shell/ScreenTabs.h"
#include "ui/shell/SidebarEntry.h"
#include "ui/shell/SidebarModel.h"

namespace pebblenix {

/// One row of the sidebar as it is drawn.
struct SidebarRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString header MEMBER header CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)

public:
    /// Empty unless the row is the first of its section.
    QString header;
    QString title;
    QString symbol;
    Destination destination = Destination::dashboard;
};

/// Which screens the window has, and which one it shows. Main thread only.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(QList<pebblenix::SidebarRow> rows READ rows CONSTANT)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(QString screenTitle READ screenTitle NOTIFY selectionChanged)
    Q_PROPERTY(pebblenix::Screen screen READ screen NOTIFY screenChanged)

public:
    /// The sidebar offers the destinations of `screens` and those that `entries` fill. Of two entries with
    /// one id, the first counts.
    Navigation(std::map<Destination, Screen> screens, const std::vector<SidebarEntry>& entries,
               Edition edition);

    const SidebarModel& sidebar() const { return sidebar_; }
    QList<SidebarRow> rows() const { return rows_; }

    Destination selection() const { return selection_; }
    /// -1 when no row covers the selection.
    int selectedRow() const;
    QString screenTitle() const;
    /// Empty for a destination that has no screen.
    Screen screen() const;

    /// The dashboard comes last, since it offers ways to the other screens.
    void setDashboard(Screen dashboard);
    void open(Destination destination);
    /// Opening the selected row keeps the tab that it shows.
    Q_INVOKABLE void openRow(int row);

Q_SIGNALS:
    void selectionChanged();
    /// Not emitted between the tabs of one page, which stays in place.
    void screenChanged();

private:
    void joinFileScreens();

    std::shared_ptr<ScreenTabs> systemCleanTabs_;
    std::map<Destination, Screen> screens_;
    SidebarModel sidebar_;
    QList<SidebarRow> rows_;
    Destination selection_ = Destination::dashboard;
};

} // namespace pebblenix
