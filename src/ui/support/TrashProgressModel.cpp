#include "ui/support/TrashProgressModel.h"

#include "platform/Format.h"
#include "platform/Text.h"
#include "ui/support/QtText.h"

namespace pebblenix {

void TrashProgressModel::setValue(std::optional<TrashProgress> value) {
    if (value)
        value->finished.clear();
    if (value == value_)
        return;
    value_ = std::move(value);
    Q_EMIT changed();
}

double TrashProgressModel::fraction() const {
    return value_ && value_->total > 0 ? value_->fraction() : 0;
}

QString TrashProgressModel::countText() const {
    return value_ ? composeText("{} / {}", value_->completed, value_->total) : QString();
}

QString TrashProgressModel::tallyText() const {
    if (!value_)
        return {};
    std::vector<std::string> parts;
    if (value_->trashed > 0 || value_->deleted == 0)
        parts.push_back(fmt::format("이동 {}개", value_->trashed));
    if (value_->deleted > 0)
        parts.push_back(fmt::format("삭제 {}개", value_->deleted));
    if (value_->failed > 0)
        parts.push_back(fmt::format("실패 {}개", value_->failed));
    if (value_->skipped > 0)
        parts.push_back(fmt::format("건너뜀 {}개", value_->skipped));
    parts.push_back("약 " + formatBytes(value_->bytesMoved));
    return displayText(joinParts(parts));
}

QString TrashProgressModel::currentName() const {
    return value_ && !value_->isFinished() ? displayTextOrEmpty(value_->current) : QString();
}

} // namespace pebblenix
