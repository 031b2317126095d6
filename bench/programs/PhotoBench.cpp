#include "CommandLine.h"
#include "photo_library/LivePhotosServices.h"
#include "photos_core/backup/BackupEngine.h"
#include "photos_core/backup/BackupPlanner.h"
#include "photos_core/similarity/SimilarityIndexer.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/Parallel.h"
#include "support/media/MediaFiles.h"
#include "support/media/Scenes.h"

#include <QCoreApplication>
#include <QImageReader>

#include <fmt/core.h>

#include <atomic>
#include <random>

// The folder of each command but the first is a home folder.
namespace pebblenix::bench {
namespace {

PhotosServices servicesFor(const Arguments& arguments) {
    return livePhotosServices(Places::under(arguments.folder()), {});
}

/// A sensor's noise makes a painted scene as large a file as a photograph.
QImage withGrain(QImage image) {
    std::minstd_rand random;
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel ^= random() % 16 * 0x010101;
    return image;
}

void makeSamples(const Arguments& arguments) {
    const test::PhotoTags tags{.takenAt = "2024:05:03 14:22:09"};
    writeFileAtomically(arguments.folder() / "small.jpg", test::jpegFile(test::paintScene(1), tags));
    writeFileAtomically(arguments.folder() / "camera.jpg",
                        test::jpegFile(withGrain(test::paintScene(1, {4032, 3024})), tags, 90));
}

void decode(const Arguments& arguments) {
    const Path pictures = Places::under(arguments.folder()).pictures;
    const auto assets = servicesFor(arguments).library->fetchAllAssets({}).assets;
    const SimilarityIndexer settings;
    std::atomic<int> decoded = 0;
    timed([&] {
        forEachInParallel(assets.size(), settings.concurrency, {}, [&](std::size_t index) {
            QImageReader reader((pictures / assets[index].id.rawValue).c_str(), "jpeg");
            reader.setScaledSize(reader.size().scaled(settings.thumbnailPixels, settings.thumbnailPixels,
                                                      Qt::KeepAspectRatio));
            decoded += reader.read().isNull() ? 0 : 1;
        });
    });
    fmt::print("photos={}\n", decoded.load());
}

void signatures(const Arguments& arguments) {
    const PhotosServices services = servicesFor(arguments);
    const auto assets = services.library->fetchAllAssets({}).assets;
    services.signatureCache->clear();
    SimilarityIndexResult result;
    timed([&] { result = SimilarityIndexer{services.thumbnails, services.signatureCache}.index(assets); });
    fmt::print("photos={}\n", result.signatures.size());
}

void load(const Arguments& arguments) {
    const PhotosServices services = servicesFor(arguments);
    PhotoLibraryContents contents;
    timed([&] { contents = services.library->fetchAllAssets({}); });
    services.photoIndex->save({.token = contents.token, .assets = contents.assets});
    fmt::print("photos={}\n", contents.assets.size());
}

/// After `load`, as the screens reload while they hold the assets.
void reload(const Arguments& arguments) {
    const PhotosServices services = servicesFor(arguments);
    const ChangeToken token = services.photoIndex->load().value().token.value();
    std::atomic<int> opened = 0;
    const FileHook counting([&](FileOperation operation, const Path& path) {
        opened += operation == FileOperation::open && path.extension() == "jpg" ? 1 : 0;
        return 0;
    });
    PhotoLibraryChanges changes;
    timed([&] { changes = services.library->changes(token, {}).value(); });
    fmt::print("changed={} opened={}\n", changes.upserted.size() + changes.deleted.size(), opened.load());
}

void backup(const Arguments& arguments) {
    const PhotosServices services = servicesFor(arguments);
    const auto assets = services.library->fetchAllAssets({}).assets;
    const Path destination = arguments.path("--to").value_or(arguments.folder());
    ResourcesByAsset resources;
    for (const PhotoAssetInfo& asset : assets)
        resources[asset.id] = asset.resources;
    BackupJob job;
    timed([&] {
        job = BackupPlanner{services.freeSpace}.plan(assets, destination, currentDate()).job;
        job = BackupEngine{services.exporter, services.journal}.run(std::move(job), resources, destination);
    });
    fmt::print("verified={}\n", job.count(VerifyState::verified));
}

constexpr Command commands[] = {
    {"samples", "DIR", makeSamples}, {"decode", "HOME", decode}, {"signatures", "HOME", signatures},
    {"load", "HOME", load},          {"reload", "HOME", reload}, {"backup", "HOME [--to DIR]", backup},
};

} // namespace
} // namespace pebblenix::bench

int main(int argc, char** argv) {
    // Qt makes the first thread that uses it its main thread, and cleans up after that thread when the
    // process ends. Without an application made here, that was at times one of the decoding threads, long
    // gone by then, and the end corrupted the heap. The application also stops Qt's shared threads.
    const QCoreApplication application(argc, argv);
    return pebblenix::bench::runCommandLine(pebblenix::bench::commands, argc, argv);
}
