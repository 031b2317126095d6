#include "ui/shell/Screen.h"

namespace pebblenix {

QVariantMap Screen::properties() const {
    QVariantMap properties;
    for (const auto& [name, model] : models)
        properties.insert(name, QVariant::fromValue(model.get()));
    return properties;
}

QUrl uiResource(const QString& file) {
    return {"qrc:/qt/qml/Pebblenix/Ui/" + file};
}

Screen uiScreen(const QString& file, std::map<QString, std::shared_ptr<QObject>> models) {
    return {.component = uiResource(file), .models = std::move(models)};
}

} // namespace pebblenix
