#include "ui/storage/StorageAnalysisViewModel.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

std::string failureMessage(const std::exception& error) {
    return dynamic_cast<const StorageScanError*>(&error) ? error.what() : "저장공간을 측정하지 못했습니다.";
}

} // namespace

StorageAnalysisViewModel::StorageAnalysisViewModel(std::shared_ptr<StorageScopeProvider> scopeProvider,
                                                   StorageMeasurer measurer)
    : scopeProvider_(std::move(scopeProvider)), measurer_(std::move(measurer)) {}

QString StorageAnalysisViewModel::progressText() const {
    return composeText("파일 {}개를 확인했습니다.", formatCount(state().filesSeen));
}

void StorageAnalysisViewModel::start() {
    if (isScanning())
        return;
    task_.discard();
    previous_ = {.shown = state().kind == State::Kind::done ? shown_ : Shown{},
                 .notice = notice_,
                 .wasRestoring = isRestoring_};
    setRestoring(false);
    setNotice({});
    show({.state = {.kind = State::Kind::scanning}});
    Q_EMIT progressChanged();
    Q_EMIT measurementStarted();

    scopeRequest_ = std::make_shared<const bool>();
    scopeProvider_->chooseScope(
        [this, request = std::weak_ptr(scopeRequest_)](const std::optional<StorageScope>& scope) {
            if (request.expired())
                return;
            if (scope)
                measure(*scope);
            else
                cancel();
        });
}

void StorageAnalysisViewModel::cancel() {
    if (!isScanning())
        return;
    scopeRequest_.reset();
    task_.discard();
    Previous previous = std::exchange(previous_, {});
    setNotice(previous.notice);
    show(std::move(previous.shown));
    if (previous.wasRestoring)
        restore();
}

void StorageAnalysisViewModel::restoreSavedIndex() {
    if (state().kind == State::Kind::idle && !isRestoring_)
        restore();
}

void StorageAnalysisViewModel::measure(const StorageScope& scope) {
    task_.start(
        [this, measurer = measurer_, scope](TaskContext& task) {
            const auto report = [this, &task](std::int64_t filesSeen) {
                task.postProgress([this, filesSeen] { setFilesSeen(filesSeen); });
            };
            return measurer.measure(scope, report, task.stopToken());
        },
        [this, scope](const StorageOutcome& outcome) { finish(outcome, scope); },
        [this](const std::exception& error) {
            previous_ = {};
            show({.state = {.kind = State::Kind::failed, .message = failureMessage(error)}});
        });
}

void StorageAnalysisViewModel::restore() {
    const auto current = scopeProvider_->currentScope();
    if (!current || !measurer_.indexStore)
        return;
    const StorageScope& scope = *current;
    setRestoring(true);
    task_.start(
        [this, measurer = measurer_, scope](TaskContext& task) {
            const auto showSaved = [&](const StorageMeasurement& saved) {
                task.post([this, saved, scope] { show(saved, scope); });
            };
            return measurer.restore(scope, showSaved, task.stopToken());
        },
        [this, scope](const StorageOutcome& outcome) { finish(outcome, scope); },
        [this](const std::exception&) { setRestoring(false); });
}

void StorageAnalysisViewModel::finish(const StorageOutcome& outcome, const StorageScope& scope) {
    previous_ = {};
    if (outcome.measurement)
        show(*outcome.measurement, scope);
    setNotice(displayText(outcome.notice));
    setRestoring(false);
}

void StorageAnalysisViewModel::show(const StorageMeasurement& measurement, const StorageScope& scope) {
    show({.state = {.kind = State::Kind::done, .result = measurement.result, .scope = scope},
          .volume = measurement.volume,
          .updatedAt = measurement.updatedAt});
}

void StorageAnalysisViewModel::show(Shown shown) {
    shown_ = std::move(shown);
    Q_EMIT stateChanged();
}

void StorageAnalysisViewModel::setFilesSeen(std::int64_t count) {
    if (std::exchange(shown_.state.filesSeen, count) != count)
        Q_EMIT progressChanged();
}

void StorageAnalysisViewModel::setNotice(const QString& notice) {
    if (std::exchange(notice_, notice) != notice)
        Q_EMIT noticeChanged();
}

void StorageAnalysisViewModel::setRestoring(bool isRestoring) {
    if (std::exchange(isRestoring_, isRestoring) != isRestoring)
        Q_EMIT restoringChanged();
}

} // namespace pebblenix
