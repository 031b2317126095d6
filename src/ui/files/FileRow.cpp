#include "ui/files/FileRow.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {

FileRow FileRow::of(const ScannedFile& file, bool isSelected) {
    return {.key = rowKey(file.url.string()), .file = file, .isSelected = isSelected};
}

QString FileRow::name() const {
    return displayName(file.url);
}

QString FileRow::folder() const {
    return displayPath(file.parent());
}

QString FileRow::dateText() const {
    return file.modifiedAt ? displayText(formatDate(*file.modifiedAt)) : QString();
}

QString FileRow::sizeText() const {
    return displayText(formatBytes(file.allocatedSize));
}

QString DuplicateRow::groupTitle() const {
    return composeText("{}개 · 각 {}", groupSize, formatBytes(file.logicalSize));
}

} // namespace pebblenix
