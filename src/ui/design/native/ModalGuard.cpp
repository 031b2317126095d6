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

/// Shown and enabled, and reached by the Tab key.
bool isControl(const QQuickItem* item) {
    return item && item->isVisible() && item->isEnabled() && item->activeFocusOnTab();
}

/// The control that has the keyboard. One that was disabled while it had it, as while the sheet that it
/// opens is being prepared, keeps its place in the window's focus chain.
QQuickItem* focusedControl(const QQuickItem& item) {
    const QQuickWindow* window = item.window();
    QQuickItem* focus = focusBeside(item);
    if (!window || (focus && focus != window->contentItem()))
        return focus;
    for (QQuickItem* scope = window->contentItem(); scope;) {
        focus = scope->scopedFocusItem();
        scope = focus && focus->isFocusScope() ? focus : nullptr;
    }
    return focus;
}

} // namespace

ModalGuard::~ModalGuard() {
    enableSiblings();
}

void ModalGuard::setCover(QQuickItem* cover) {
    if (cover == cover_)
        return;
    stopAwaiting();
    enableSiblings();
    if (cover_)
        returnFocus();
    cover_ = cover;
    if (cover_ && cover_->parentItem())
        disableSiblings();
    Q_EMIT coverChanged();
}

void ModalGuard::setFollowUp(QQuickItem* followUp) {
    if (followUp == followUp_)
        return;
    if (followUp_)
        disconnect(followUp_, nullptr, this, nullptr);
    followUp_ = followUp;
    if (followUp_) {
        connect(followUp_, &QQuickItem::visibleChanged, this, &ModalGuard::takeFollowUp);
        connect(followUp_, &QQuickItem::enabledChanged, this, &ModalGuard::takeFollowUp);
    }
    Q_EMIT followUpChanged();
    takeFollowUp();
}

void ModalGuard::disableSiblings() {
    QQuickItem* focus = focusedControl(*cover_);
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
    if (formerFocus_ && formerFocus_->isEnabled() && formerFocus_->isVisible()) {
        const QQuickItem* focus = focusBeside(*cover_);
        const bool movedElsewhere =
            focus && focus != cover_ && !cover_->isAncestorOf(focus) && !focus->isAncestorOf(formerFocus_);
        if (movedElsewhere)
            return;
        formerFocus_->forceActiveFocus();
    }
    // The answer may yet disable the control that has the keyboard back, as a run disables what started it.
    awaitFollowUp(cover_->window());
}

void ModalGuard::awaitFollowUp(QQuickWindow* window) {
    if (!window)
        return;
    awaitingIn_ = window;
    watch_ = connect(window, &QQuickWindow::activeFocusItemChanged, this, [this] {
        const QQuickItem* focus = focusBeside(*awaitingIn_->contentItem());
        if (isControl(focus) && focus != formerFocus_)
            stopAwaiting();
    });
}

void ModalGuard::takeFollowUp() {
    // What stands in sight already belongs to what was there before: only a change of the follow-up's
    // state, which the sheet's answer brings, gives it the keyboard, and only when no control has that.
    if (!awaitingIn_ || !isControl(followUp_) || followUp_->window() != awaitingIn_ ||
        isControl(focusBeside(*awaitingIn_->contentItem())))
        return;
    stopAwaiting();
    followUp_->forceActiveFocus();
}

void ModalGuard::stopAwaiting() {
    disconnect(watch_);
    awaitingIn_ = nullptr;
}

void ModalGuard::enableSiblings() {
    for (const auto& sibling : std::exchange(disabled_, {})) {
        if (sibling && countGuards(*sibling, -1) == 0)
            sibling->setEnabled(true);
    }
}

} // namespace pebblenix
