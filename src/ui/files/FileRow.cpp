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

std::vector<DuplicateRow> DuplicateRow::allOf(const DuplicateSelection& selection) {
    std::vector<DuplicateRow> rows;
    for (const DuplicateGroup& group : selection.groups())
        for (const ScannedFile& file : group.files)
            rows.push_back({FileRow::of(file, selection.selected().contains(file.url)), group.id,
                            group.files.size(), &file == &group.files.front(), &file == &group.files.back()});
    return rows;
}

QString DuplicateRow::groupTitle() const {
    return composeText("{}개 · 각 {}", groupSize, formatBytes(file.logicalSize));
}

} // namespace pebblenix
