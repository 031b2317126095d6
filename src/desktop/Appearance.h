#pragma once

#include <QObject>

class QDBusConnection;
class QDBusVariant;

namespace pebblenix {

/// What the person asked of every program's look: light and animated until a desktop portal says otherwise.
/// Main thread only.
class Appearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(bool reduceMotion READ reducesMotion NOTIFY reduceMotionChanged)

public:
    /// The one that the windows draw with. It follows the session's portal and ends with the application.
    static Appearance& shared();

    explicit Appearance(QDBusConnection bus, QObject* parent = nullptr);

    bool isDark() const { return dark_; }
    bool reducesMotion() const { return reduceMotion_; }
    /// These hold until the portal reports a change.
    void setDark(bool dark);
    void setReduceMotion(bool reduceMotion);

Q_SIGNALS:
    void darkChanged();
    void reduceMotionChanged();

private Q_SLOTS:
    void applySetting(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QDBusConnection& bus, const QString& group, const QString& key);

    bool dark_ = false;
    bool reduceMotion_ = false;
};

} // namespace pebblenix
