#include "desktop/Appearance.h"
#include "support/qt/QtTesting.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gmock/gmock.h>

namespace pebblenix::test {

TEST(Design, ColoursFollowTheAppearanceWhileShown) {
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&engine);
    component.setData("import QtQuick; import Pebblenix.Ui; Rectangle { color: PX.palette.surface }", {});
    const std::unique_ptr<QObject> card(component.create());
    ASSERT_TRUE(card) << component.errorString().toStdString();
    EXPECT_EQ(card->property("color").value<QColor>().name(), "#ffffff");
    Appearance::shared().setDark(true);
    EXPECT_EQ(card->property("color").value<QColor>().name(), "#1b1e35");
    Appearance::shared().setDark(false);
}

} // namespace pebblenix::test
