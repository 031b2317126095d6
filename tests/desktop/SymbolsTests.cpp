#include "desktop/Symbols.h"
#include "support/TemporaryHome.h"
#include "support/qt/QtTesting.h"

#include <QDir>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

QStringList builtInSymbols() {
    return QDir(":/symbols").entryList().replaceInStrings(".svg", "");
}

QStringList captures(const QString& pattern, const QString& text) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

/// The names given as a symbol, and those anywhere else that are built like one: "folder.fill".
QStringList symbolsNamedIn(const QString& source) {
    QStringList names;
    const QString assigned = R"((?:[sS]ymbol(?::| =)|PXSymbol \{[^}]*?\bname:)([^;\n}]*))";
    for (const QString& value : captures(assigned, source))
        names << captures(R"re((?:^|[?:]) "([a-z0-9.]+)")re", value);
    const QString families = builtInSymbols().replaceInStrings(QRegularExpression(R"(\..*)"), "").join('|');
    return names + captures("\"((?:" + families + R"re()\.(?!pebblenix)[a-z0-9.]+)")re", source);
}

TEST(Symbols, EachIsDrawnInTheColourAskedFor) {
    ASSERT_FALSE(builtInSymbols().isEmpty());
    for (const QString& name : builtInSymbols()) {
        const QImage image = symbolImage(name, Qt::red, {64, 64});
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        const auto area = image.width() * image.height();
        EXPECT_THAT(std::count(pixels, pixels + area, qRgb(255, 0, 0)),
                    testing::AllOf(testing::Gt(0), testing::Lt(area)))
            << name.toStdString();
    }
}

TEST(Symbols, EveryNameInTheSourcesIsInTheTable) {
    QStringList named;
    for (const auto& [file, source] : filesBelow(Path(SOURCE_FOLDER))) {
        if (!file.starts_with("ui/") && !file.starts_with("advanced_ui/"))
            continue;
        for (const QString& name : symbolsNamedIn(QString::fromStdString(source))) {
            EXPECT_FALSE(symbolImage(name, Qt::black, {1, 1}).isNull()) << file << ": " << name.toStdString();
            named << name;
        }
    }
    EXPECT_THAT(named, testing::IsSupersetOf({"xmark", "lock", "chevron.right"}));
}

} // namespace
} // namespace pebblenix::test
