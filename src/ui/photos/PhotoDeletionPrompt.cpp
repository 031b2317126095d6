#include "ui/photos/PhotoDeletionPrompt.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {

bool PhotoDeletionPrompt::ask(std::int64_t assetCount) {
    const QString question = composeText("사진 {}개를 보관함에서 삭제할까요?", formatCount(assetCount));
    QMetaObject::invokeMethod(
        this, [this, question] { setQuestion(question); }, Qt::QueuedConnection);

    std::unique_lock guard(lock_);
    answered_.wait(guard, [this] { return answer_ || isClosed_; });
    return std::exchange(answer_, std::nullopt).value_or(false);
}

void PhotoDeletionPrompt::answer(bool deletes) {
    // A second answer must not be kept for the next question.
    if (question_.isEmpty())
        return;
    setQuestion({});
    const std::lock_guard guard(lock_);
    answer_ = deletes;
    answered_.notify_one();
}

void PhotoDeletionPrompt::close() {
    const std::lock_guard guard(lock_);
    isClosed_ = true;
    answered_.notify_one();
}

void PhotoDeletionPrompt::setQuestion(const QString& question) {
    question_ = question;
    Q_EMIT questionChanged();
}

} // namespace pebblenix
