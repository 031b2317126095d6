#include "core/BackgroundActivity.h"
#include "photos_core/similarity/SimilarityAnalyzer.h"
#include "ui/photos/PhotosViewModel.h"

namespace pebblenix {
namespace {

constexpr std::int64_t photosPerProgressReport = 25;

/// Null after a stop.
std::shared_ptr<const SimilarPhotos> findSimilarPhotos(const PhotosServices& services,
                                                       const PhotoCatalog& catalog,
                                                       const std::stop_token& stop,
                                                       const SimilarityIndexer::Progress& progress) {
    const SimilarityIndexer indexer{.thumbnails = services.thumbnails, .cache = services.signatureCache};
    const SimilarityIndexResult index = BackgroundActivity::shared().run(
        "유사 사진 분석", [&] { return indexer.index(catalog.assets, stop, progress); });
    if (index.cancelled)
        return nullptr;
    return std::make_shared<SimilarPhotos>(
        SimilarPhotos::within(catalog, SimilarityAnalyzer::analyze(catalog.assets, index.signatures),
                              std::ssize(index.unavailable)));
}

} // namespace

void PhotosViewModel::analyzeSimilarity(std::function<void(bool completed)> done) {
    if (hasPhotoWorkInProgress() || assets().empty())
        return done(false);

    assign(similarityProgress_, std::nullopt, &PhotosViewModel::similarityProgressChanged);
    assign(isAnalyzingSimilarity_, true, &PhotosViewModel::activityChanged);

    const auto analyze = [this, services = services_, catalog = library_.catalog](TaskContext& task) {
        return findSimilarPhotos(
            services, *catalog, task.stopToken(), [&](const SimilarityProgress& progress) {
                const auto publish = [this, progress] {
                    assign(similarityProgress_, progress, &PhotosViewModel::similarityProgressChanged);
                };
                if (progress.done == progress.total)
                    task.post(publish);
                else if (progress.done % photosPerProgressReport == 0)
                    task.postProgress(publish);
            });
    };
    indexTask_.start(analyze, [this, done = std::move(done)](std::shared_ptr<const SimilarPhotos> similar) {
        const bool completed = similar != nullptr;
        if (completed) {
            LoadedLibrary analyzed = library_;
            analyzed.similar = std::move(similar);
            applyLibrary(std::move(analyzed));
            saveIndex();
            assign(selection_, {}, &PhotosViewModel::selectionChanged);
            dropPlansOfSelection();
        }
        assign(isAnalyzingSimilarity_, false, &PhotosViewModel::activityChanged);
        done(completed);
    });
}

} // namespace pebblenix
