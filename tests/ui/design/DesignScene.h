#pragma once

#include "desktop/Appearance.h"
#include "journeys/WindowDriver.h"
#include "support/qt/QtTesting.h"
#include "ui/design/native/AccessibleControl.h"

#include <QQmlApplicationEngine>
#include <QQmlExpression>

#include <gmock/gmock.h>

namespace pebblenix::test {

/// A window of the minimum size around a piece of QML, light and without motion.
class DesignScene : public testing::Test, public WindowDriver {
protected:
    DesignScene() {
        Appearance::shared().setDark(false);
        Appearance::shared().setReduceMotion(true);
        installAccessibleControls();
        engine_.addImportPath("qrc:/qt/qml");
    }

    /// The content can leave notes in `log`.
    void show(const QByteArray& content) {
        engine_.loadData(
            "pragma ComponentBehavior: Bound\nimport QtQuick; import QtQuick.Layouts; import Pebblenix.Ui\n"
            "Window { id: root; width: 860; height: 560; visible: true; property string log\n" +
            content + "}");
        drive(&dynamic_cast<QQuickWindow&>(*engine_.rootObjects().value(0)));
        waitFor("the window's focus", [&] { return window().isActive(); });
        waitForFrame();
    }

    QVariant evaluate(const QString& script) const {
        QQmlExpression expression(qmlContext(&window()), &window(), script);
        QVariant value = expression.evaluate();
        EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        return value;
    }

    QString log() const { return evaluate("log").toString(); }
    void waitUntilTrue(const QString& script) {
        waitFor(script, [&] { return evaluate(script).toBool(); });
    }

private:
    QQmlApplicationEngine engine_;
};

} // namespace pebblenix::test
