#pragma once

#include "photos_core/backup/BackupEngine.h"
#include "photos_core/backup/BackupPlanner.h"
#include "photos_core/cleanup/PhotoDeleting.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace pebblenix {

inline void PrintTo(const PhotoAssetID& id, std::ostream* out) {
    *out << id.rawValue;
}

} // namespace pebblenix

namespace pebblenix::test {

/// `seconds` after half past two on 9 March 2026, local time.
Date moment(double seconds = 0);

/// 4000 × 3000 pixels in one resource, taken and modified at `moment()`.
PhotoAssetInfo photo(const std::string& id, std::int64_t bytes = 1000);

std::vector<PhotoAssetID> ids(const std::vector<std::string>& names);

/// Serves resources from the files of one folder, which their ids name.
class FileLibrary final : public ResourceExporting, public PhotoDeleting {
public:
    explicit FileLibrary(Path folder) : folder_(std::move(folder)) {}

    void exportResource(const PhotoAssetID& asset, const PhotoResourceInfo& resource, const Sink& sink,
                        const std::stop_token& stop) const override;
    /// Ends at the first file that cannot be removed.
    DeletionOutcome deleteAssets(const std::vector<PhotoAssetInfo>& approved,
                                 const std::function<void()>& lastCheck) const override;

private:
    Path folder_;
};

/// A library, a backup folder and a journal in a throw-away home.
class PhotoTest : public testing::Test {
protected:
    /// Adds an asset with one file of its own content for each name.
    PhotoAssetInfo& add(const std::string& id, const std::vector<std::string>& fileNames = {"IMG.JPG"});
    BackupJob plannedJob() const;
    BackupJob run(BackupJob job, const std::stop_token& stop = {},
                  const BackupEngine::Progress& progress = {}) const;
    BackupJob resume(BackupJob job) const;

    TemporaryHome home;
    Path pictures = home.makeFolder("Pictures");
    Path destination = home.makeFolder("Disk/Backup");
    JournalStore journal{home.places().photoJournal()};
    std::shared_ptr<FileLibrary> library = std::make_shared<FileLibrary>(pictures);
    std::vector<PhotoAssetInfo> assets;
};

/// Runs `work` in a child process that is killed just before its file operation number `operation`,
/// counted from 0. False when the work ended before that.
bool killedAtOperation(int operation, const std::function<void()>& work);

} // namespace pebblenix::test
