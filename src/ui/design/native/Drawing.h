#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

namespace pebblenix {

/// The pictures and texts that the design system's components cannot make in QML. Screens use the components.
class Drawing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Also gives the engine the providers of the pictures named below.
    static Drawing* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE QUrl symbol(const QString& name, const QColor& color) const;
    /// A black rounded square that fades out over `blur` on both sides of its edge. It is meant to be
    /// stretched, with borders of `cornerRadius + 2 * blur`.
    Q_INVOKABLE QUrl shadow(int cornerRadius, int blur) const;

    /// The text with invisible joiners that keep a line from breaking inside a Korean word.
    Q_INVOKABLE QString keepingWordsWhole(const QString& text) const;
    /// Any number as a byte count: rounded, and held between 0 and the largest count.
    Q_INVOKABLE QString byteText(double bytes) const;

private:
    explicit Drawing(QObject* parent) : QObject(parent) {}
};

} // namespace pebblenix
