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

QQuickItem* focusBeside(const QQuickItem& item) {
    return item.window() ? item.window()->activeFocusItem() : nullptr;
}

} // namespace

ModalGuard::~ModalGuard() {
    enableSiblings();
}

void ModalGuard::setCover(QQuickItem* cover) {
    if (cover == cover_)
        return;
    enableSiblings();
    if (cover_)
        returnFocus();
    cover_ = cover;
    if (cover_ && cover_->parentItem())
        disableSiblings();
    Q_EMIT coverChanged();
}

void ModalGuard::disableSiblings() {
    QQuickItem* focus = focusBeside(*cover_);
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
    if (formerFocus_)
        cover_->forceActiveFocus();
}

void ModalGuard::returnFocus() {
    if (!formerFocus_ || !formerFocus_->isEnabled() || !formerFocus_->isVisible())
        return;
    const QQuickItem* focus = focusBeside(*cover_);
    const bool movedElsewhere =
        focus && focus != cover_ && !cover_->isAncestorOf(focus) && !focus->isAncestorOf(formerFocus_);
    if (!movedElsewhere)
        formerFocus_->forceActiveFocus();
}

void ModalGuard::enableSiblings() {
    for (const auto& sibling : std::exchange(disabled_, {})) {
        if (sibling && countGuards(*sibling, -1) == 0)
            sibling->setEnabled(true);
    }
}

} // namespace pebblenix
