#pragma once

#include "ui/history/HistoryRow.h"
#include "ui/support/KeyedListModel.h"
#include "ui/support/TaskRunner.h"

namespace pebblenix {

/// The past runs of both journals, and the undo of a file run. It never writes a journal. Main thread only;
/// all file work happens off it.
class CleanupHistoryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(pebblenix::ListModel* entries READ entries CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loaded)
    Q_PROPERTY(QString restoringKey READ restoringKey NOTIFY restoringChanged)
    Q_PROPERTY(QString message READ message NOTIFY restoringChanged)

public:
    /// Without `journal`, only file runs are listed. Reads nothing yet.
    CleanupHistoryViewModel(Path logDirectory, std::optional<JournalStore> journal, Trash trash);

    ListModel* entries() { return &rows_; }
    const std::vector<HistoryRow>& rows() const { return rows_.rows(); }
    /// True from the end of the first reload on.
    bool isLoaded() const { return isLoaded_; }
    /// Of the row whose undo is under way; empty when none is.
    const QString& restoringKey() const { return restoringKey_; }
    /// The outcome of the last undo.
    const QString& message() const { return message_; }

    /// Does nothing during an undo, which ends with a reload of its own.
    Q_INVOKABLE void reload();
    /// Does nothing for a row that has nothing to put back, or during another undo. When nothing of the run
    /// can be put back any more, it only reloads.
    Q_INVOKABLE void restore(const QString& key);
    Q_INVOKABLE void toggleItems(const QString& key);

Q_SIGNALS:
    void loaded();
    void restoringChanged();

private:
    /// Every entry with its row at the same place.
    struct Listing {
        std::shared_ptr<const std::vector<CleanupHistoryEntry>> entries;
        std::vector<HistoryRow> rows;
    };

    struct Sources {
        Path logDirectory;
        std::optional<JournalStore> journal;
        Trash trash;

        Listing read(const std::stop_token& stop) const;
    };

    void show(Listing listing);

    Sources sources_;
    std::shared_ptr<const std::vector<CleanupHistoryEntry>> entries_;
    KeyedListModel<HistoryRow> rows_;
    bool isLoaded_ = false;
    QString restoringKey_;
    QString message_;
    TaskRunner task_;
};

} // namespace pebblenix
