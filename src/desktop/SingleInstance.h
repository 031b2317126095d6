#pragma once

#include "platform/Descriptor.h"
#include "platform/Path.h"

#include <QObject>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace pebblenix {

/// Keeps one running program for each user and data folder, as a desktop application is. The first start
/// holds a lock in the user's runtime folder, which the kernel lets go however the process ends, so that a
/// crash leaves nothing that stops the next start. Beside the lock it listens for later starts: each hands it
/// the activation token of its launcher (possibly empty) and ends once the first has brought its window
/// forward.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    struct Place {
        /// Only its owner may enter it.
        Path folder;
        /// Tells this program's lock and socket apart from other programs' and from those of other data
        /// folders.
        std::string name;

        Path lockFile() const { return folder / (name + ".lock"); }
        Path socket() const { return folder / (name + ".socket"); }
        bool operator==(const Place&) const = default;
    };

    /// In the user's runtime folder, for the program whose state is in `supportFolder`. Throws when there is
    /// no such folder.
    static Place standardPlace(const Path& supportFolder);

    /// The lock of the first instance, or null once the running one has answered. Waits while one is still
    /// starting or ending. Throws when the lock cannot be taken or no running instance answers in `patience`.
    /// Needs no Qt application.
    static std::unique_ptr<SingleInstance>
    claim(const Place& place, const std::string& activationToken,
          std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~SingleInstance() override;

    /// Starts taking later starts' requests, which need the event loop. False when no socket can be made.
    bool listen();
    /// Later starts then wait for the lock, which this keeps until it ends.
    void stopListening();

Q_SIGNALS:
    /// A later start asked for the window. It is answered once the connected slots have returned.
    void activationRequested(const QByteArray& activationToken);

private:
    SingleInstance(Place place, Descriptor lock);
    void answer(QLocalSocket& request);

    Place place_;
    Descriptor lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace pebblenix
