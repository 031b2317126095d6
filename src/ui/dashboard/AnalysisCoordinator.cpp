#include "ui/dashboard/AnalysisCoordinator.h"

#include "core/BackgroundActivity.h"
#include "platform/ByteSum.h"

#include <QPointer>

#include <algorithm>

namespace pebblenix {
namespace {

using Kind = AnalysisState::Kind;

AnalysisState stateAfter(const AnalysisOutcome& outcome) {
    if (const auto* error = std::get_if<AnalysisError>(&outcome))
        return {.kind = Kind::failed, .message = error->message};
    return {.kind = Kind::done, .result = std::get<AnalysisResult>(outcome)};
}

} // namespace

AnalysisCoordinator::AnalysisCoordinator(std::vector<AnalysisItemID> visible, AnalysisProviders providers,
                                         const std::map<AnalysisItemID, std::string>& unavailable)
    : visible_(std::move(visible)), providers_(std::move(providers)) {
    for (const AnalysisItemID item : visible_)
        if (const auto reason = unavailable.find(item); reason != unavailable.end())
            states_[item] = {.kind = Kind::unavailable, .message = reason->second};
}

AnalysisCoordinator::~AnalysisCoordinator() {
    if (!isRunning_)
        return;
    // A provider may answer from within the stop request; `receive` then finds no run to go on with.
    isRunning_ = false;
    stop_.request_stop();
    BackgroundActivity::shared().end();
}

std::vector<AnalysisItemID> AnalysisCoordinator::orderedItems() const {
    auto items = visible_;
    std::stable_partition(items.begin(), items.end(),
                          [this](AnalysisItemID item) { return !isUnavailable(item); });
    return items;
}

std::vector<AnalysisItemID> AnalysisCoordinator::analyzableItems() const {
    auto items = visible_;
    std::erase_if(items,
                  [this](AnalysisItemID item) { return isUnavailable(item) || !providers_.contains(item); });
    return items;
}

AnalysisState AnalysisCoordinator::state(AnalysisItemID item) const {
    const auto found = states_.find(item);
    return found == states_.end() ? AnalysisState{} : found->second;
}

bool AnalysisCoordinator::isUnavailable(AnalysisItemID item) const {
    return state(item).kind == Kind::unavailable;
}

bool AnalysisCoordinator::isQueued(AnalysisItemID item) const {
    return std::ranges::count(queue_, item) > 0;
}

bool AnalysisCoordinator::hasResults() const {
    return std::ranges::any_of(visible_,
                               [this](AnalysisItemID item) { return state(item).kind == Kind::done; });
}

std::int64_t AnalysisCoordinator::totalBytes() const {
    return sumBytes(visible_, [this](AnalysisItemID item) { return state(item).result.bytes; });
}

void AnalysisCoordinator::analyzeAll() {
    if (!isRunning_)
        start(analyzableItems());
}

void AnalysisCoordinator::analyze(AnalysisItemID item) {
    if (std::ranges::count(analyzableItems(), item) == 0)
        return;
    if (!isRunning_) {
        start({item});
    } else if (state(item).kind != Kind::running && !isQueued(item)) {
        queue_.push_back(item);
        Q_EMIT changed();
    }
}

void AnalysisCoordinator::cancel() {
    if (!queue_.empty()) {
        queue_.clear();
        Q_EMIT changed();
    }
    // A copy, since a provider that answers from within the request lets the next run replace `stop_`.
    std::stop_source(stop_).request_stop();
}

void AnalysisCoordinator::start(const std::vector<AnalysisItemID>& items) {
    BackgroundActivity::shared().begin("분석");
    isRunning_ = true;
    stop_ = {};
    queue_.assign(items.begin(), items.end());
    Q_EMIT changed();
    runNext();
}

void AnalysisCoordinator::runNext() {
    if (queue_.empty() || stop_.stop_requested()) {
        finish();
        return;
    }
    const AnalysisItemID item = queue_.front();
    queue_.pop_front();
    states_[item] = {.kind = Kind::running};
    Q_EMIT changed();
    providers_.at(item)->analyze(stop_.get_token(),
                                 [self = QPointer(this), item](const AnalysisOutcome& outcome) {
                                     if (self)
                                         self->receive(item, outcome);
                                 });
}

void AnalysisCoordinator::receive(AnalysisItemID item, const AnalysisOutcome& outcome) {
    if (!isRunning_)
        return;
    states_[item] = stop_.stop_requested() ? AnalysisState{} : stateAfter(outcome);
    runNext();
}

void AnalysisCoordinator::finish() {
    queue_.clear();
    isRunning_ = false;
    BackgroundActivity::shared().end();
    Q_EMIT changed();
}

} // namespace pebblenix
