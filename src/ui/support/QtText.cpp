#include "ui/support/QtText.h"

namespace pebblenix {

QString displayText(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), std::ssize(bytes)).normalized(QString::NormalizationForm_C);
}

QString displayTextOrEmpty(const std::optional<std::string>& bytes) {
    return bytes ? displayText(*bytes) : QString();
}

QString displayName(const Path& path) {
    return displayText(path.name());
}

QString displayPath(const Path& path) {
    return displayText(path.string());
}

QString displayPathFromHome(const Path& path, const Path& home) {
    if (path == home)
        return "~";
    return path.liesIn(home) ? "~/" + displayText(path.relativeTo(home)) : displayPath(path);
}

QString rowKey(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), std::ssize(bytes));
}

} // namespace pebblenix
