#include "advanced_ui/apps/AppRows.h"

#include "advanced_ui/apps/BundleIcon.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "ui/support/QtText.h"

namespace pebblenix {

AppRow AppRow::read(InstalledApp app) {
    AppRow row{.key = rowKey(app.bundleID), .icon = readBundleIcon(app.url)};
    row.app = std::move(app);
    return row;
}

QString AppRow::name() const {
    return displayText(app.name);
}

QString AppRow::version() const {
    return displayTextOrEmpty(app.version);
}

Badge AppRow::badge() const {
    return {.text = app.bundleID.starts_with("com.apple.") ? "Apple" : ""};
}

QString AppRow::sizeText() const {
    return displayText(formatBytes(app.bundleBytes));
}

QString AppRow::path() const {
    return displayPath(app.url);
}

QString AppRow::locationText() const {
    return displayText(joinParts({app.version ? "버전 " + *app.version : "", app.url.parent().string()}));
}

bool AppRow::matches(const QString& query) const {
    return name().contains(query, Qt::CaseInsensitive) ||
           displayText(app.bundleID).contains(query, Qt::CaseInsensitive);
}

} // namespace pebblenix
