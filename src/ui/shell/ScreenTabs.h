#pragma once

#include "ui/shell/Screen.h"

#include <vector>

namespace pebblenix {

/// The screens that share one page, and which of them is shown.
class ScreenTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(pebblenix::Screen screen READ screen NOTIFY selectedChanged)

public:
    struct Tab {
        QString title;
        Screen screen;
    };

    explicit ScreenTabs(std::vector<Tab> tabs) : tabs_(std::move(tabs)) {}

    QStringList titles() const;
    int selected() const { return selected_; }
    /// Empty when no tab has the selected index.
    Screen screen() const;

    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void selectedChanged();

private:
    std::vector<Tab> tabs_;
    int selected_ = 0;
};

} // namespace pebblenix
