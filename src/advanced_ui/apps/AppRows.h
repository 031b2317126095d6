#pragma once

#include "advanced_ui/leftovers/LeftoverLine.h"
#include "maintenance/apps/InstalledApp.h"

#include <QImage>
#include <QVariant>

namespace pebblenix {

/// An installed application, as its row and its detail show it.
struct AppRow {
    Q_GADGET
    QML_VALUE_TYPE(appRow)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QVariant appIcon READ appIcon CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(pebblenix::Badge badge READ badge CONSTANT)
    Q_PROPERTY(QString sizeText READ sizeText CONSTANT)
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString locationText READ locationText CONSTANT)

public:
    /// Reads the icon from the disk.
    static AppRow read(InstalledApp app);

    QVariant appIcon() const { return icon; }
    QString name() const;
    QString version() const;
    Badge badge() const;
    QString sizeText() const;
    QString path() const;
    QString locationText() const;

    /// In its name or its identifier, in any letter case.
    bool matches(const QString& query) const;

    QString key;
    InstalledApp app;
    QImage icon;

    bool operator==(const AppRow&) const = default;
};

struct AppLeftoverRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(pebblenix::LeftoverLine line READ line)
    Q_PROPERTY(bool isTicked MEMBER isTicked)

public:
    LeftoverLine line() const { return LeftoverLine::of(leftover); }

    QString key;
    AppLeftover leftover;
    /// Whether it goes with the application. It has a meaning only while that is being confirmed.
    bool isTicked = false;

    bool operator==(const AppLeftoverRow&) const = default;
};

} // namespace pebblenix
