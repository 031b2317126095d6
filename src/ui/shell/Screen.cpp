#include "ui/shell/Screen.h"

namespace pebblenix {

QVariantMap Screen::properties() const {
    QVariantMap properties;
    for (const auto& [name, model] : models)
        properties.insert(name, QVariant::fromValue(model.get()));
    return properties;
}

} // namespace pebblenix
