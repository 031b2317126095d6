#pragma once

#include "support/TemporaryHome.h"
#include "support/qt/QtTesting.h"
#include "ui/photos/PhotosViewModel.h"

#include <gmock/gmock.h>

namespace pebblenix::test {

/// The real library, with switches for what a pictures folder never does.
class SwitchedLibrary final : public PhotoLibraryProviding {
public:
    explicit SwitchedLibrary(std::shared_ptr<const PhotoLibraryProviding> real) : real_(std::move(real)) {}

    PhotoAuthorization authorizationStatus() const override { return PhotoAuthorization::notDetermined; }
    PhotoAuthorization requestAuthorization() const override { return permission; }
    PhotoLibraryContents fetchAllAssets(const std::stop_token& stop) const override;
    std::optional<PhotoLibraryChanges> changes(const ChangeToken& since,
                                               const std::stop_token& stop) const override;
    std::vector<PhotoAssetInfo> assets(const std::vector<PhotoAssetID>& ids,
                                       const std::stop_token& stop) const override;
    PhotoAssetIDSet existingAssetIDs(const std::vector<PhotoAssetID>& among) const override;
    bool containsFolder(const Path& folder) const override { return real_->containsFolder(folder); }

    PhotoAuthorization permission = PhotoAuthorization::authorized;
    bool isUnreadable = false;
    bool forgetsChanges = false;
    mutable int fullFetches = 0;

private:
    const PhotoLibraryProviding& readable() const;

    std::shared_ptr<const PhotoLibraryProviding> real_;
};

struct FakeFolderAccess final : FileAccessProvider {
    void chooseFolder(FolderChosen chosen) override { chosen(choice); }
    bool startAccessing(const Path& folder) override { return grants && held.insert(folder).second; }
    void stopAccessing(const Path& folder) override { held.erase(folder); }
    std::optional<Path> folder(const std::string& path) const override;

    std::optional<Path> choice;
    bool grants = true;
    std::set<Path> held;
};

struct FakeFreeSpace final : FreeSpaceProviding {
    std::optional<std::int64_t> freeBytes(const Path&) const override;

    std::int64_t bytes = 1'000'000'000'000;
    bool fails = false;
};

/// The photos model over the live services of a throw-away home. Its operations wait for their end.
class PhotosModelTest : public testing::Test {
protected:
    using Phase = PhotosViewModel::Phase;

    PhotosModelTest() { restart(); }

    /// Takes a new model, as a new start of the program does.
    void restart();

    /// A picture of its own for each `scene`, taken on that day of May 2024.
    Path addPhoto(const std::string& name, unsigned scene, int rating = 0) const;
    /// "burst1.jpg" to "burst3.jpg", which look alike.
    void addBurst() const;
    /// "Screenshot 1.png" and so on; the screenshots tab lets each be selected.
    void addScreenshots(int count) const;

    void settle() const;
    void load() const;
    bool analyze() const;
    void waitForPlan() const;
    void backUp(const BackupScope& scope) const;
    void requestCleanup() const;
    void executeCleanup(bool acknowledged = true) const;

    std::vector<std::string> loadedIDs() const;
    /// The files of the library that are not among the recently deleted.
    std::map<std::string, std::string> libraryFiles() const;

    TemporaryHome home;
    const Path pictures = home.places().pictures;
    const Path disk = home.makeFolder("Disk");
    const std::shared_ptr<FakeFolderAccess> access = std::make_shared<FakeFolderAccess>();
    const std::shared_ptr<FakeFreeSpace> freeSpace = std::make_shared<FakeFreeSpace>();
    std::shared_ptr<SwitchedLibrary> library;
    /// The answer to the library's own question; called on the deleting thread.
    std::function<bool()> confirmDeletion = [] { return true; };
    std::shared_ptr<PhotosViewModel> model;
};

} // namespace pebblenix::test
