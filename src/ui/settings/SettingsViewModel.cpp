#include "ui/settings/SettingsViewModel.h"

#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/QtText.h"

#include <QPointer>

namespace pebblenix {

SettingsViewModel::SettingsViewModel(SettingsServices services, std::shared_ptr<PhotosViewModel> photos)
    : services_(std::move(services)), photos_(std::move(photos)) {
    connect(photos_.get(), &PhotosViewModel::activityChanged, this, &SettingsViewModel::changed);
    connect(photos_.get(), &PhotosViewModel::cleanupWithoutBackupChanged, this, &SettingsViewModel::changed);
}

QString SettingsViewModel::productTag() const {
    return composeText("Pebblenix {}", services_.appVersion);
}

bool SettingsViewModel::hasPhotoWorkInProgress() const {
    return photos_->hasPhotoWorkInProgress();
}

bool SettingsViewModel::cleanupWithoutBackup() const {
    return photos_->cleanupWithoutBackup();
}

void SettingsViewModel::setCleanupWithoutBackup(bool isAllowed) {
    photos_->setCleanupWithoutBackup(isAllowed);
}

QString SettingsViewModel::journalTitle() const {
    return composeText("작업 기록 · {}개 · {}", formatCount(summary_.journalFiles),
                       formatBytes(summary_.journalBytes));
}

QString SettingsViewModel::cacheTitle() const {
    return composeText("유사 사진 분석 캐시 · 약 {}", formatBytes(summary_.cacheBytes));
}

void SettingsViewModel::appear() {
    summary_ = {};
    setMessage({});
    if (!isClearing_)
        refreshSummary();
}

void SettingsViewModel::moveJournalToTrash() {
    if (canMoveJournal())
        clear([controls = controls()] { controls.clearJournal(); }, "작업 기록을 휴지통으로 옮겼습니다.");
}

void SettingsViewModel::clearSimilarityCache() {
    if (canClearSimilarityCache())
        clear([controls = controls()] { controls.clearSignatureCache(); }, "캐시를 삭제했습니다.");
}

void SettingsViewModel::clearStoredAnalysis() {
    if (!canClearStoredAnalysis())
        return;
    clear(
        [photoIndex = services_.photos.photoIndex, storageIndex = services_.storageIndex,
         hashCache = services_.hashCache] {
            if (photoIndex)
                photoIndex->remove();
            storageIndex.remove();
            hashCache->clear();
        },
        "저장해 둔 분석 결과를 지웠습니다. 다음 분석은 처음부터 진행됩니다.");
}

void SettingsViewModel::exportDiagnostics() {
    services_.savePanel->chooseLocation("Pebblenix-diagnostics.json",
                                        [self = QPointer(this)](const std::optional<Path>& file) {
                                            if (self && file)
                                                self->writeDiagnostics(*file);
                                        });
}

DataControls SettingsViewModel::controls() const {
    return {.journal = services_.photos.journal,
            .signatureCache = services_.photos.signatureCache,
            .signatureCacheURL = services_.photos.signatureCacheURL,
            .trash = [trash = services_.trash](const Path& file) { trash.put(file); }};
}

void SettingsViewModel::refreshSummary() {
    dataTask_.start([controls = controls()](TaskContext&) { return controls.summary(); },
                    [this](const DataSummary& summary) {
                        summary_ = summary;
                        isClearing_ = false;
                        Q_EMIT changed();
                    });
}

void SettingsViewModel::clear(std::function<void()> work, const QString& successMessage) {
    isClearing_ = true;
    Q_EMIT changed();
    const auto finish = [this](const QString& message) {
        setMessage(message);
        refreshSummary();
    };
    dataTask_.start([work = std::move(work)](TaskContext&) { work(); },
                    [finish, successMessage] { finish(successMessage); },
                    [finish](const std::exception&) { finish("처리하지 못했습니다. 다시 시도해 주세요."); });
}

void SettingsViewModel::writeDiagnostics(const Path& file) {
    const std::string version = services_.appVersion.empty() ? "unknown" : services_.appVersion;
    exportTask_.start([controls = controls(), version, file](
                          TaskContext&) { writeFileAtomically(file, controls.diagnosticsReport(version)); },
                      [this] { setMessage("진단 정보를 저장했습니다."); },
                      [this](const std::exception&) { setMessage("진단 정보를 저장하지 못했습니다."); });
}

void SettingsViewModel::setMessage(const QString& message) {
    message_ = message;
    Q_EMIT changed();
}

} // namespace pebblenix
