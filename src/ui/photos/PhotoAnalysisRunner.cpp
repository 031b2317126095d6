#include "ui/photos/PhotoAnalysisRunner.h"

#include "platform/ByteSum.h"
#include "ui/photos/PhotosViewModel.h"

#include <fmt/format.h>

// What waits for the model is kept by the model, so it refers to it without owning it.
namespace pebblenix::PhotoAnalysisRunner {
namespace {

using Completion = AnalysisProvider::Completion;
using Analysis = void (*)(PhotosViewModel&, const std::stop_token&, const Completion&);

std::optional<std::string> refusal(const PhotosViewModel& model) {
    if (model.hasPhotoWorkInProgress())
        return "다른 사진 작업이 진행 중입니다. 끝난 뒤 다시 시도하세요.";
    if (model.hasPendingSelectionOrPlan())
        return "진행 중인 사진 선택이나 정리 계획이 있어 분석을 건너뜁니다. 사진 정리 화면에서 먼저 마무리하세요.";
    return std::nullopt;
}

std::optional<std::string> loadFailure(const PhotosViewModel& model) {
    if (model.phase() == PhotosViewModel::Phase::failed)
        return model.failureMessage();
    if (model.phase() != PhotosViewModel::Phase::needsPermission)
        return std::nullopt;
    return model.authorization() == PhotoAuthorization::restricted
               ? "이 Mac에서는 사진 접근이 제한되어 있습니다."
               : "사진 접근 권한이 필요합니다.";
}

std::optional<std::string> analysisNote(const PhotosViewModel& model, std::int64_t unavailablePhotos) {
    std::vector<std::string> parts;
    if (model.authorization() == PhotoAuthorization::limited)
        parts.emplace_back("일부 사진만 분석됨");
    if (const std::int64_t unknown = model.summary()->unknownSizeAssets; unknown > 0)
        parts.push_back(fmt::format("크기를 알 수 없는 항목 {}개", unknown));
    if (unavailablePhotos > 0)
        parts.push_back(fmt::format("iCloud에만 있어 분석하지 못한 사진 {}개", unavailablePhotos));
    if (parts.empty())
        return std::nullopt;
    return fmt::to_string(fmt::join(parts, " · "));
}

void analyzeLargeVideos(PhotosViewModel& model, const std::stop_token&, const Completion& done) {
    const PhotoTotals videos = PhotoTotals::of(model.flatAssets(PhotoTab::largeVideos));
    done(AnalysisResult{.count = videos.count, .bytes = videos.bytes, .note = analysisNote(model, 0)});
}

void analyzeDuplicatePhotos(PhotosViewModel& model, const std::stop_token& stop, const Completion& done) {
    if (stop.stop_requested())
        return done(AnalysisError{"분석을 중지했습니다."});

    const auto stopRelay = std::make_shared<std::stop_callback<std::function<void()>>>(
        stop, [&model] { model.stopSimilarityAnalysis(); });
    model.analyzeSimilarity([&model, done, stopRelay](bool completed) {
        if (!completed && !model.assets().empty())
            return done(AnalysisError{"유사 사진 분석이 중단되었습니다."});
        const auto groups = model.rows(PhotoTab::similar);
        done(AnalysisResult{.count = std::ssize(groups),
                            .bytes = sumBytes(groups, &PhotoGroupRow::reclaimableBytes),
                            .note = analysisNote(model, model.similarityUnavailable())});
    });
}

std::shared_ptr<AnalysisProvider> afterPreparingLibrary(const std::shared_ptr<PhotosViewModel>& model,
                                                        Analysis analysis) {
    return std::make_shared<ClosureAnalysisProvider>(
        [model, analysis](std::stop_token stop, Completion done) {
            if (const auto reason = refusal(*model))
                return done(AnalysisError{*reason});
            model->reloadLibrary([&photos = *model, analysis, stop, done] {
                if (const auto failure = loadFailure(photos))
                    return done(AnalysisError{*failure});
                analysis(photos, stop, done);
            });
        });
}

} // namespace

AnalysisProviders providers(const std::shared_ptr<PhotosViewModel>& model) {
    return {{AnalysisItemID::duplicatePhotos, afterPreparingLibrary(model, analyzeDuplicatePhotos)},
            {AnalysisItemID::largeVideos, afterPreparingLibrary(model, analyzeLargeVideos)}};
}

} // namespace pebblenix::PhotoAnalysisRunner
