#include "ui/photos/PhotosModelFixture.h"

#include "photo_library/LivePhotosServices.h"
#include "platform/FileSystem.h"
#include "support/media/MediaFiles.h"
#include "support/media/Scenes.h"

#include <fmt/format.h>

namespace pebblenix::test {
namespace {

constexpr QSize photoSize{160, 120};

} // namespace

PhotoLibraryContents SwitchedLibrary::fetchAllAssets(const std::stop_token& stop) const {
    ++fullFetches;
    return readable().fetchAllAssets(stop);
}

std::optional<PhotoLibraryChanges> SwitchedLibrary::changes(const ChangeToken& since,
                                                            const std::stop_token& stop) const {
    return forgetsChanges ? std::nullopt : real_->changes(since, stop);
}

std::vector<PhotoAssetInfo> SwitchedLibrary::assets(const std::vector<PhotoAssetID>& ids,
                                                    const std::stop_token& stop) const {
    return readable().assets(ids, stop);
}

PhotoAssetIDSet SwitchedLibrary::existingAssetIDs(const std::vector<PhotoAssetID>& among) const {
    return readable().existingAssetIDs(among);
}

const PhotoLibraryProviding& SwitchedLibrary::readable() const {
    if (isUnreadable)
        throw std::runtime_error("unreadable");
    return *real_;
}

std::optional<Path> FakeFolderAccess::folder(const std::string& path) const {
    return isDirectory(Path(path), FollowLink::yes) ? std::optional(Path(path)) : std::nullopt;
}

std::optional<std::int64_t> FakeFreeSpace::freeBytes(const Path&) const {
    if (fails)
        throw std::runtime_error("no answer");
    return bytes;
}

void PhotosModelTest::restart() {
    model = nullptr;
    PhotosServices services =
        livePhotosServices(home.places(), [this](std::int64_t) { return confirmDeletion(); });
    services.library = library = std::make_shared<SwitchedLibrary>(services.library);
    services.freeSpace = freeSpace;
    model = std::make_shared<PhotosViewModel>(services, UserDefaults(home.places().defaultsFile()));
}

Path PhotosModelTest::addPhoto(const std::string& name, unsigned scene, int rating) const {
    const PhotoTags tags{.takenAt = fmt::format("2024:05:{:02} 12:00:00", scene), .rating = rating};
    return writeFile(pictures / name, jpegFile(paintScene(scene, photoSize), tags));
}

void PhotosModelTest::addBurst() const {
    for (int shot = 1; shot <= 3; ++shot) {
        writeFile(pictures / fmt::format("burst{}.jpg", shot),
                  jpegFile(brightened(paintScene(1, photoSize), 2 * shot),
                           {.takenAt = fmt::format("2024:06:01 10:00:0{}", shot)}));
    }
}

void PhotosModelTest::addScreenshots(int count) const {
    for (int number = 1; number <= count; ++number) {
        writeFile(pictures / fmt::format("Screenshot {}.png", number),
                  pngFile(paintScene(number, photoSize),
                          {.takenAt = fmt::format("2024:07:{:02} 09:00:00", number)}));
    }
}

void PhotosModelTest::settle() const {
    ASSERT_TRUE(waitUntil([&] { return !model->hasPhotoWorkInProgress(); }));
}

void PhotosModelTest::load() const {
    model->reloadLibrary();
    settle();
}

bool PhotosModelTest::analyze() const {
    bool completed = false;
    model->analyzeSimilarity([&](bool result) { completed = result; });
    settle();
    return completed;
}

void PhotosModelTest::waitForPlan() const {
    ASSERT_TRUE(waitUntil([&] { return model->plan() != nullptr; }));
}

void PhotosModelTest::backUp(const BackupScope& scope) const {
    model->setBackupScope(scope);
    model->chooseBackupDestination(disk, access);
    waitForPlan();
    model->startBackup();
    settle();
}

void PhotosModelTest::requestCleanup() const {
    model->requestCleanup();
    settle();
}

void PhotosModelTest::executeCleanup(bool acknowledged) const {
    model->executeCleanup(acknowledged);
    settle();
}

std::vector<std::string> PhotosModelTest::loadedIDs() const {
    std::vector<std::string> ids;
    for (const PhotoAssetInfo& asset : model->assets())
        ids.push_back(asset.id.rawValue);
    std::ranges::sort(ids);
    return ids;
}

std::map<std::string, std::string> PhotosModelTest::libraryFiles() const {
    auto files = filesBelow(pictures);
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("최근 삭제된 항목/"); });
    return files;
}

} // namespace pebblenix::test
