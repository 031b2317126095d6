#include "ui/dashboard/DashboardPageModel.h"

#include "ui/photos/PhotosViewModel.h"
#include "ui/storage/StorageAnalysisViewModel.h"
#include "ui/support/QtText.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// Stores the value and returns whether that changed anything.
template <class Value>
bool replace(Value& field, const Value& value) {
    return std::exchange(field, value) != value;
}

std::optional<StorageChartModel> chartOf(const StorageAnalysisViewModel& storage) {
    const StorageState& state = storage.state();
    if (state.kind != StorageState::Kind::done)
        return std::nullopt;
    return StorageChartModel::make(*state.result, storage.scannedVolume(), state.scope);
}

} // namespace

DashboardPageModel::DashboardPageModel(Sources sources, SidebarModel sidebar)
    : sources_(std::move(sources)), sidebar_(std::move(sidebar)) {
    using Self = DashboardPageModel;
    connect(sources_.analysis.get(), &AnalysisCoordinator::changed, this, &Self::updateAnalysis);
    connect(sources_.storage.get(), &StorageAnalysisViewModel::stateChanged, this, &Self::updateStorage);
    connect(sources_.volumes.get(), &DashboardViewModel::changed, this, &Self::updateStorage);
    connect(sources_.volumes.get(), &DashboardViewModel::changed, this, &Self::volumesChanged);
    if (const PhotosViewModel* photos = sources_.photos.get()) {
        connect(photos, &PhotosViewModel::libraryChanged, this, &Self::updatePhotoCard);
        connect(photos, &PhotosViewModel::authorizationChanged, this, &Self::updatePhotoCard);
    }
    updateAnalysis();
    updateStorage();
}

QString DashboardPageModel::volumeError() const {
    return displayTextOrEmpty(sources_.volumes->errorMessage());
}

bool DashboardPageModel::lacksExternalVolume() const {
    return sources_.volumes->isLoaded() && sources_.volumes->externalVolumes().empty();
}

QList<QuickTool> DashboardPageModel::tools() const {
    QList<QuickTool> tools{
        {"폴더별 용량", "folder", Destination::storage},
        {"유사 사진", "photo.on.rectangle.angled", Destination::photos},
        {"원본 백업", "externaldrive.badge.checkmark", Destination::backup},
        {"중복 파일", "doc.on.doc", Destination::duplicates},
    };
    tools.removeIf([this](const QuickTool& tool) { return !sidebar_.contains(tool.destination); });
    return tools;
}

void DashboardPageModel::refresh() {
    sources_.volumes->load();
}

void DashboardPageModel::analyzeAll() {
    sources_.analysis->analyzeAll();
}

void DashboardPageModel::cancelAnalysis() {
    sources_.analysis->cancel();
}

void DashboardPageModel::analyzePhotos() {
    sources_.analysis->analyze(AnalysisItemID::largeVideos);
}

void DashboardPageModel::measureStorage() {
    sources_.storage->start();
}

void DashboardPageModel::retry(const QString& itemKey) {
    if (const auto item = analysisItemFromRawValue(itemKey.toStdString()))
        sources_.analysis->analyze(*item);
}

void DashboardPageModel::review(const QString& itemKey) {
    const auto item = analysisItemFromRawValue(itemKey.toStdString());
    if (!item)
        return;
    if (sources_.photos)
        sources_.photos->openTab(*item);
    Q_EMIT openRequested(destination(*item));
}

void DashboardPageModel::reviewResults() {
    const AnalysisCoordinator& analysis = *sources_.analysis;
    const auto first = std::ranges::find_if(analysis.visible(), [&analysis](AnalysisItemID item) {
        return analysis.state(item).result.bytes > 0;
    });
    Q_EMIT openRequested(first == analysis.visible().end() ? Destination::storage : destination(*first));
}

void DashboardPageModel::openTool(int index) {
    Q_EMIT openRequested(tools().value(index).destination);
}

void DashboardPageModel::updateAnalysis() {
    const AnalysisCoordinator& analysis = *sources_.analysis;
    std::vector<CleanableCardModel> rows;
    for (const AnalysisItemID item : analysis.orderedItems())
        rows.push_back(CleanableCardModel::make(item, analysis.state(item)));
    items_.setRows(std::move(rows));
    if (replace(hero_, DashboardHeroModel::make(analysis)))
        Q_EMIT heroChanged();
    updatePhotoCard();
}

void DashboardPageModel::updateStorage() {
    const DashboardViewModel& volumes = *sources_.volumes;
    const StorageAnalysisViewModel& storage = *sources_.storage;
    const auto home = volumes.homeVolume();
    const auto cardsOf = [&](const std::vector<VolumeInfo>& list) {
        std::vector<VolumeCardModel> cards;
        cards.reserve(list.size());
        for (const VolumeInfo& volume : list)
            cards.push_back(VolumeCardModel::make(
                volume, StorageCardContent::make(storage.state(), storage.scannedVolume(), volume == home)));
        return cards;
    };

    std::vector<VolumeInfo> system;
    if (const auto primary = volumes.primaryVolume())
        system.push_back(*primary);
    // A home on an external disk already has that disk's card.
    if (home && home->isInternal && home != volumes.primaryVolume())
        system.push_back(*home);
    systemVolumes_.setRows(cardsOf(system));
    externalVolumes_.setRows(cardsOf(volumes.externalVolumes()));

    if (replace(donut_, StorageDonutModel::make(chartOf(storage))))
        Q_EMIT donutChanged();
}

void DashboardPageModel::updatePhotoCard() {
    const PhotosViewModel* photos = sources_.photos.get();
    std::optional<PhotoLibraryBreakdown> breakdown;
    if (photos && photos->summary())
        breakdown.emplace(*photos->summary());
    const bool isLimited = photos && photos->authorization() == PhotoAuthorization::limited;
    if (replace(photoCard_, PhotoCardModel::make(breakdown, isLimited, *sources_.analysis)))
        Q_EMIT photoCardChanged();
}

} // namespace pebblenix
