#pragma once

#include "ui/shell/Screen.h"

namespace pebblenix {

/// The screen that a file of this module draws, such as "caches/CachesView.qml".
inline Screen advancedScreen(const QString& file, std::map<QString, std::shared_ptr<QObject>> models) {
    return {.component = QUrl("qrc:/qt/qml/Pebblenix/Advanced/" + file), .models = std::move(models)};
}

} // namespace pebblenix
