#include "platform/Cancelled.h"
#include "support/qt/QtTesting.h"
#include "ui/support/KeyedListModel.h"
#include "ui/support/TaskRunner.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <future>
#include <random>

namespace pebblenix::test {

struct NumberRow {
    Q_GADGET
    Q_PROPERTY(int value MEMBER value)

public:
    QString key;
    int value = 0;

    bool operator==(const NumberRow&) const = default;
};

namespace {

TEST(KeyedListModel, AViewThatFollowsItsSignalsEndsUpWithTheNewRows) {
    KeyedListModel<NumberRow> model;
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QList<int> shown;
    const auto valueAt = [&](int row) {
        return model.data(model.index(row), model.roleNames().key("value")).toInt();
    };
    QObject::connect(&model, &ListModel::rowsRemoved,
                     [&](auto, int first, int last) { shown.remove(first, last - first + 1); });
    QObject::connect(&model, &ListModel::dataChanged,
                     [&](const QModelIndex& at) { shown[at.row()] = valueAt(at.row()); });
    QObject::connect(&model, &ListModel::rowsInserted, [&](auto, int first, int last) {
        for (int row = first; row <= last; ++row)
            shown.insert(row, valueAt(row));
    });

    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        std::vector<NumberRow> rows;
        for (int key = 0; key < 20; ++key)
            if (random() % 3)
                rows.push_back({QString::number(key), key * 10 + static_cast<int>(random() % 2)});
        if (round % 4 == 0)
            std::ranges::shuffle(rows, random);
        model.setRows(rows);

        QList<int> expected;
        std::ranges::transform(rows, std::back_inserter(expected), &NumberRow::value);
        ASSERT_EQ(shown, expected);
    }
}

TEST(KeyedListModel, LeavesUnchangedRowsAlone) {
    KeyedListModel<NumberRow> model;
    model.setRows({{"a", 1}, {"b", 2}, {"c", 3}});
    const QPersistentModelIndex last = model.index(2);
    const QSignalSpy changes(&model, &ListModel::dataChanged);

    model.setRows({{"new", 0}, {"c", 3}});
    model.updateRows([](NumberRow& row) { row.value = 3; });

    EXPECT_EQ(last.row(), 1);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(model.find("new")->value, 3);
    EXPECT_EQ(model.find("a"), nullptr);
}

TEST(TaskRunner, DropsWhatAReplacedTaskDeliversLate) {
    std::promise<void> release;
    std::promise<bool> wasStopped;
    std::vector<std::string> events;
    TaskRunner runner;
    runner.start(
        [&](TaskContext& task) {
            release.get_future().wait();
            task.post([&] { events.emplace_back("old progress"); });
            wasStopped.set_value(task.stopToken().stop_requested());
        },
        [&] { events.emplace_back("old result"); });
    runner.start(
        [&](TaskContext& task) {
            release.set_value();
            const bool stopped = wasStopped.get_future().get();
            task.postProgress([&] { events.emplace_back("progress"); });
            return std::string(stopped ? "result" : "the old task was not asked to stop");
        },
        [&](const std::string& result) { events.push_back(result); });

    ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
    EXPECT_THAT(events, testing::ElementsAre("progress", "result"));
}

TEST(TaskRunner, ReportsAStopAndEndsItsWorkWhenDestroyed) {
    const auto workUntilStopped = [](TaskContext& task) {
        for (;; std::this_thread::yield())
            throwIfStopped(task.stopToken());
    };
    int failures = 0;
    const auto countFailure = [&](const std::exception&) { ++failures; };
    {
        TaskRunner runner;
        runner.start(
            workUntilStopped, [] {}, countFailure);
        runner.requestStop();
        ASSERT_TRUE(waitUntil([&] { return failures == 1; }));
        runner.start(
            workUntilStopped, [] {}, countFailure);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace pebblenix::test

#include "SupportTests.moc"
