#include "desktop/Appearance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace pebblenix {
namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto settingsInterface = "org.freedesktop.portal.Settings";

constexpr auto colorSchemeGroup = "org.freedesktop.appearance";
constexpr auto colorSchemeKey = "color-scheme";
constexpr unsigned darkColorScheme = 1;
constexpr auto animationsGroup = "org.gnome.desktop.interface";
constexpr auto animationsKey = "enable-animations";

/// The portal wraps a value that is read once more than one that it announces.
QVariant unwrapped(const QDBusVariant& wrapped) {
    const QVariant value = wrapped.variant();
    return value.canConvert<QDBusVariant>() ? unwrapped(value.value<QDBusVariant>()) : value;
}

} // namespace

Appearance& Appearance::shared() {
    static auto* const appearance = new Appearance(QDBusConnection::sessionBus(), qApp);
    return *appearance;
}

Appearance::Appearance(QDBusConnection bus, QObject* parent) : QObject(parent) {
    if (!bus.isConnected())
        return;
    qRegisterMetaType<QDBusVariant>(); // The slot is found by the names of its parameters.
    bus.connect(portalService, portalPath, settingsInterface, "SettingChanged", this,
                SLOT(applySetting(QString, QString, QDBusVariant)));
    read(bus, colorSchemeGroup, colorSchemeKey);
    read(bus, animationsGroup, animationsKey);
}

void Appearance::setDark(bool dark) {
    if (std::exchange(dark_, dark) != dark)
        Q_EMIT darkChanged();
}

void Appearance::setReduceMotion(bool reduceMotion) {
    if (std::exchange(reduceMotion_, reduceMotion) != reduceMotion)
        Q_EMIT reduceMotionChanged();
}

void Appearance::applySetting(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group == colorSchemeGroup && key == colorSchemeKey)
        setDark(unwrapped(value).toUInt() == darkColorScheme);
    else if (group == animationsGroup && key == animationsKey)
        setReduceMotion(!unwrapped(value).toBool());
}

void Appearance::read(const QDBusConnection& bus, const QString& group, const QString& key) {
    auto request = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
    request << group << key;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, group, key] {
        if (const QDBusPendingReply<QDBusVariant> reply = *watcher; reply.isValid())
            applySetting(group, key, reply.value());
        watcher->deleteLater();
    });
}

} // namespace pebblenix
