#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

namespace pebblenix {

/// A view and the models behind it. The view is compiled when it is first shown and built anew each time;
/// the models live as long as this value.
struct Screen {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QUrl component MEMBER component CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)

public:
    /// Of a QML file; empty shows nothing.
    QUrl component;
    /// By the name of the required property that takes each.
    std::map<QString, std::shared_ptr<QObject>> models;

    QVariantMap properties() const;

    bool operator==(const Screen&) const = default;
};

/// A file of this module, such as "history/CleanupHistoryView.qml".
QUrl uiResource(const QString& file);
/// The screen that such a file draws.
Screen uiScreen(const QString& file, std::map<QString, std::shared_ptr<QObject>> models);

} // namespace pebblenix
