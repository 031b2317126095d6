#include "ui/design/native/ModalGuard.h"

#include <QQuickWindow>

namespace pebblenix {
namespace {

constexpr auto guardCountProperty = "modalGuardCount";

/// Returns how many guards hold the item afterwards.
int countGuards(QQuickItem& item, int change) {
    const int count = item.property(guardCountProperty).toInt() + change;
    item.setProperty(guardCountProperty, count);
    return count;
}

} // namespace

ModalGuard::~ModalGuard() {
    enableSiblings();
}

void ModalGuard::setCover(QQuickItem* cover) {
    if (cover == cover_)
        return;
    enableSiblings();
    if (cover_ && formerFocus_ && formerFocus_->isEnabled() && formerFocus_->isVisible())
        formerFocus_->forceActiveFocus();
    cover_ = cover;
    if (cover_ && cover_->parentItem())
        disableSiblings();
    Q_EMIT coverChanged();
}

void ModalGuard::disableSiblings() {
    QQuickItem* focus = cover_->window() ? cover_->window()->activeFocusItem() : nullptr;
    formerFocus_ = nullptr;
    for (QQuickItem* sibling : cover_->parentItem()->childItems()) {
        const bool disabledByOwner = !sibling->isEnabled() && countGuards(*sibling, 0) == 0;
        if (sibling == cover_ || disabledByOwner)
            continue;
        if (sibling == focus || sibling->isAncestorOf(focus))
            formerFocus_ = focus;
        countGuards(*sibling, 1);
        sibling->setEnabled(false);
        disabled_.emplace_back(sibling);
    }
}

void ModalGuard::enableSiblings() {
    for (const auto& sibling : std::exchange(disabled_, {})) {
        if (sibling && countGuards(*sibling, -1) == 0)
            sibling->setEnabled(true);
    }
}

} // namespace pebblenix
