#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace pebblenix {

/// The photo library's own question before it deletes, put to the user in the window.
class PhotoDeletionPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it.")
    Q_PROPERTY(QString question READ question NOTIFY questionChanged)

public:
    /// Blocks until the user has answered. For one worker thread at a time; all else is for the main thread.
    bool ask(std::int64_t assetCount);

    /// Empty while nothing is asked.
    QString question() const { return question_; }
    Q_INVOKABLE void answer(bool deletes);
    /// Declines the open question and every later one, so that no worker waits for a window that is gone.
    void close();

Q_SIGNALS:
    void questionChanged();

private:
    void setQuestion(const QString& question);

    QString question_;

    std::mutex lock_;
    std::condition_variable answered_;
    std::optional<bool> answer_;
    bool isClosed_ = false;
};

} // namespace pebblenix
