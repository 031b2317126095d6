#pragma once

#include "support/TemporaryHome.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>

#include <functional>

namespace pebblenix::test {

/// A message bus of the test's own, which can start none of the desktop's real services.
class PrivateBus : private QDBusVirtualObject {
public:
    using Answer = std::function<QDBusMessage(const QDBusMessage& call)>;

    PrivateBus() {
        const Path config = home_.write("bus.conf", R"(<busconfig><listen>unix:dir=/tmp</listen>
            <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
            </policy></busconfig>)");
        daemon_.start("dbus-daemon", {"--print-address", "--nofork", "--config-file", config.c_str()});
        if (!daemon_.waitForReadyRead())
            throw std::runtime_error("dbus-daemon did not start");
        const QString address = QString::fromUtf8(daemon_.readLine()).trimmed();
        QDBusConnection::connectToBus(address, "client");
        QDBusConnection::connectToBus(address, "service");
    }

    ~PrivateBus() override {
        QDBusConnection::disconnectFromBus("client");
        QDBusConnection::disconnectFromBus("service");
        daemon_.terminate();
        daemon_.waitForFinished();
    }

    QDBusConnection client() const { return QDBusConnection("client"); }
    QDBusConnection service() const { return QDBusConnection("service"); }

    /// `answer` runs on the main thread.
    void offer(const QString& name, const QString& path, Answer answer) {
        answer_ = std::move(answer);
        service().registerVirtualObject(path, this);
        service().registerService(name);
    }

private:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection&) override {
        QMetaObject::invokeMethod(this, [this, call] { service().send(answer_(call)); });
        return true;
    }

    TemporaryHome home_;
    QProcess daemon_;
    Answer answer_;
};

} // namespace pebblenix::test
