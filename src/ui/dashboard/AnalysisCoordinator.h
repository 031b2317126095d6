#pragma once

#include "ui/dashboard/AnalysisState.h"

#include <QObject>

#include <deque>

namespace pebblenix {

/// Runs the dashboard's analyses one at a time, in the order they were asked for. Main thread only.
class AnalysisCoordinator : public QObject {
    Q_OBJECT

public:
    /// An item with a reason in `unavailable` shows that reason and never runs.
    AnalysisCoordinator(std::vector<AnalysisItemID> visible, AnalysisProviders providers,
                        const std::map<AnalysisItemID, std::string>& unavailable);
    ~AnalysisCoordinator() override;

    const std::vector<AnalysisItemID>& visible() const { return visible_; }
    /// The visible items with the unavailable ones last.
    std::vector<AnalysisItemID> orderedItems() const;
    std::vector<AnalysisItemID> analyzableItems() const;

    AnalysisState state(AnalysisItemID item) const;
    bool isUnavailable(AnalysisItemID item) const;
    /// False for the item that runs now.
    bool isQueued(AnalysisItemID item) const;
    bool isRunning() const { return isRunning_; }
    bool hasResults() const;
    std::int64_t totalBytes() const;

    /// Does nothing during a run.
    void analyzeAll();
    /// During a run, the item joins the end of the queue.
    void analyze(AnalysisItemID item);
    /// Drops the queue and the result of the running item. The run ends once its provider has answered.
    void cancel();

Q_SIGNALS:
    void changed();

private:
    void start(const std::vector<AnalysisItemID>& items);
    void runNext();
    void receive(AnalysisItemID item, const AnalysisOutcome& outcome);
    void finish();

    std::vector<AnalysisItemID> visible_;
    AnalysisProviders providers_;
    std::map<AnalysisItemID, AnalysisState> states_;
    std::deque<AnalysisItemID> queue_;
    std::stop_source stop_;
    bool isRunning_ = false;
};

} // namespace pebblenix
