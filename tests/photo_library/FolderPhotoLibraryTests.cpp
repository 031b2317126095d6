#include "photo_library/LiveLibrary.h"
#include "photos_core/DuplicateGrouper.h"
#include "photos_core/LibraryAnalyzer.h"
#include "platform/Cancelled.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/Privileges.h"
#include "support/media/SamplePhotos.h"

#include <filesystem>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhotoLibrary : public LiveLibrary {
protected:
    /// Brings `contents` up to date as the screens do, and returns the changes.
    PhotoLibraryChanges reload(PhotoLibraryContents& contents) const {
        const PhotoLibraryChanges changes = services.library->changes(contents.token.value(), {}).value();
        const auto fetched = services.library->assets({changes.upserted.begin(), changes.upserted.end()}, {});
        contents = {changes.apply(contents.assets, fetched), changes.token};
        return changes;
    }

    /// The names of the library's files that `work` opens.
    std::set<std::string> filesOpenedBy(const std::function<void()>& work) const {
        std::mutex mutex;
        std::set<std::string> opened;
        const FileHook hook([&](FileOperation operation, const Path& path) {
            const std::lock_guard lock(mutex);
            if (operation == FileOperation::open && path.liesIn(pictures) && fileStatus(path).isRegular())
                opened.emplace(path.name());
            return 0;
        });
        work();
        return opened;
    }
};

TEST_F(PhotoLibrary, JoinsTheFilesThatBelongTogether) {
    const QImage frame = paintScene(1, {160, 120});
    writeLivePhoto("live", 1);
    write("live.AAE", "<plist/>");
    writePhoto("twin.JPG", 2);
    write("twin.CR2", rawFile({}));
    write("twin.CR2.xmp", xmpFile(3));
    write("twin.png", pngFile(frame));
    write("twin.png.xmp", xmpFile(3));
    writePhoto("poster.jpg", 3);
    writeVideo(pictures / "poster.mp4", frame, {.seconds = 60});
    writePhoto("unsure.jpg", 4);
    write("unsure.mov", "a video of unknown length");
    write("lone.nef", rawFile({}));
    write("lone.xmp", xmpFile(1));
    write("other folder/live.xmp", xmpFile(1));
    writeVideo(pictures / "other folder/twin.mov", frame);

    std::map<std::string, Names> filesByAsset;
    for (const PhotoAssetInfo& found : load().assets) {
        for (const PhotoResourceInfo& resource : found.resources)
            filesByAsset[found.id.rawValue].push_back(resource.originalFilename);
        EXPECT_EQ(found.isLivePhoto, found.id.rawValue == "live.jpg");
        EXPECT_EQ(found, asset(found.id.rawValue));
    }
    EXPECT_EQ(filesByAsset, (std::map<std::string, Names>{
                                {"live.jpg", {"live.jpg", "live.mov", "live.AAE"}},
                                {"twin.JPG", {"twin.JPG", "twin.CR2", "twin.CR2.xmp"}},
                                {"twin.png", {"twin.png", "twin.png.xmp"}},
                                {"poster.jpg", {"poster.jpg"}},
                                {"poster.mp4", {"poster.mp4"}},
                                {"unsure.jpg", {"unsure.jpg"}},
                                {"unsure.mov", {"unsure.mov"}},
                                {"lone.nef", {"lone.nef", "lone.xmp"}},
                                {"other folder/twin.mov", {"twin.mov"}},
                            }));
    EXPECT_EQ(asset("live.jpg").resources[1].kind, ResourceKind::pairedVideo);
    EXPECT_THAT(services.library->assets({{"live.mov"}}, {}), IsEmpty());
}

TEST_F(PhotoLibrary, NeverReachesHiddenLinkedDeletedOrOutsideFiles) {
    const std::string photo = contentOf(writePhoto("not utf-8 \xFF.jpg", 1));
    const Path outside = home.write("Documents/secret.jpg", photo);
    write(".hidden.jpg", photo);
    write(".thumbnails/a.jpg", photo);
    write("notes.txt", photo);
    writeFile(recentlyDeleted / "files/a.jpg", photo);
    home.makeLink("Pictures/link.jpg", outside);
    home.makeLink("Pictures/linked", outside.parent());
    ::mkfifo((pictures / "pipe.jpg").c_str(), 0600);

    EXPECT_THAT(namesOf(load()), ElementsAre("not utf-8 \xFF.jpg"));
    EXPECT_TRUE(thumbnail("not utf-8 \xFF.jpg"));
    for (const std::string& id :
         Names{".hidden.jpg", ".thumbnails/a.jpg", "notes.txt", "최근 삭제된 항목/files/a.jpg", "link.jpg",
               "linked/secret.jpg", "pipe.jpg", "../Documents/secret.jpg", outside.string(), ""}) {
        SCOPED_TRACE(id);
        EXPECT_THAT(services.library->assets({{id}}, {}), IsEmpty());
        EXPECT_THAT(services.library->existingAssetIDs({{id}}), IsEmpty());
        EXPECT_FALSE(thumbnail(id));
    }
}

TEST_F(PhotoLibrary, KnowsScreenshotsByTheirNamesAndFolders) {
    const std::map<std::string, bool> cases{
        {"Screenshot from 2024-05-03.png", true},
        {"Screen Shot 2020-01-01 at 9.41.00.png", true},
        {"Screenshots/2024/a.jpg", true},
        {"화면 캡처 2024-05-03.png", true},
        {"\u1109\u1173\u110F\u1173\u1105\u1175\u11AB\u1109\u1163\u11BA 1.png", true},
        {"Screenshots/recording.mp4", false},
        {"sunscreen/shot.jpg", false},
        {"IMG_1.png", false},
    };
    for (const auto& [path, isScreenshot] : cases) {
        write(path, "content");
        EXPECT_EQ(asset(path).isScreenshot, isScreenshot) << path;
    }
}

TEST_F(PhotoLibrary, AReloadReadsOnlyWhatChangedAndGivesWhatAFreshLoadGives) {
    for (const char* stem : {"edited", "replaced", "removed", "untouched", "widowed"})
        writeLivePhoto(stem, 1);
    writePhoto("rated.jpg", 2);
    writeVideo(pictures / "joined.mov", paintScene(3, {160, 120}));
    PhotoLibraryContents contents = load();
    const PhotoAssetInfo unedited = asset("edited.jpg");
    EXPECT_THAT(filesOpenedBy([&] { EXPECT_THAT(reload(contents).upserted, IsEmpty()); }), IsEmpty());

    editInDisguise("edited.mov");
    writeFileAtomically(pictures / "replaced.jpg", contentOf(pictures / "replaced.jpg"));
    for (const char* name : {"removed.jpg", "removed.mov", "widowed.jpg"})
        removeItem(pictures / name);
    write("rated.xmp", xmpFile(5));
    writePhoto("joined.jpg", 3);
    writePhoto("new/added.jpg", 4);

    const auto opened = filesOpenedBy([&] {
        EXPECT_THAT(namesOf(reload(contents).upserted),
                    ElementsAre("edited.jpg", "joined.jpg", "new/added.jpg", "rated.jpg", "replaced.jpg",
                                "widowed.mov"));
    });
    EXPECT_TRUE(opened.contains("added.jpg"));
    EXPECT_FALSE(opened.contains("untouched.jpg") || opened.contains("untouched.mov"));
    EXPECT_THAT(contents.assets, testing::UnorderedElementsAreArray(load().assets));
    EXPECT_NE(asset("edited.jpg").resources[1].id, unedited.resources[1].id);
    EXPECT_THAT(reload(contents).upserted, IsEmpty());
}

TEST_F(PhotoLibrary, ADamagedOrForgottenTokenAsksForAFullLoad) {
    const Path states = home.places().supportFolder() / "PhotoStates";
    writePhoto("a.jpg", 1);
    const ChangeToken token = load().token.value();
    writePhoto("b.jpg", 2);
    writeFile(states / token, contentOf(states / token).substr(1));
    for (const ChangeToken& unusable : {token, ChangeToken(), ChangeToken("../../../../Pictures/a.jpg")})
        EXPECT_FALSE(services.library->changes(unusable, {}));

    for (int count = 0; count < 6; ++count) {
        write(fmt::format("{}.jpg", count), "content");
        load();
    }
    EXPECT_EQ(listDirectory(states).size(), 3U);
}

TEST_F(PhotoLibrary, PhotosInAnUnreadableFolderDoNotCountAsDeleted) {
    writePhoto("locked/deep/a.jpg", 1);
    writePhoto("locked-not.jpg", 2);
    PhotoLibraryContents contents = load();
    removeItem(pictures / "locked-not.jpg");
    const EnforcedPermissions enforced;
    for (const mode_t mode : {0000, 0400}) {
        ::chmod((pictures / "locked").c_str(), mode);
        reload(contents);
        EXPECT_THAT(namesOf(contents), ElementsAre("locked/deep/a.jpg"));
        EXPECT_EQ(services.library->existingAssetIDs({{"locked/deep/a.jpg"}}).size(), 1U);
        EXPECT_THROW(services.library->assets({{"locked/deep/a.jpg"}}, {}), FileError);
    }

    ::chmod((pictures / "locked").c_str(), 0700);
    removeItem(pictures / "locked/deep");
    reload(contents);
    EXPECT_THAT(contents.assets, IsEmpty());
}

TEST_F(PhotoLibrary, AMissingFolderIsEmptyAndAnUnreadableOneDenied) {
    EXPECT_EQ(services.library->authorizationStatus(), PhotoAuthorization::authorized);
    EXPECT_FALSE(itemExists(home.places().supportFolder()));
    EXPECT_THAT(load().assets, IsEmpty());
    EXPECT_FALSE(itemExists(pictures));

    writePhoto("a.jpg", 1);
    const ChangeToken token = load().token.value();
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(services.library->fetchAllAssets(stop.get_token()), Cancelled);

    const EnforcedPermissions enforced;
    ::chmod(pictures.c_str(), 0);
    EXPECT_EQ(services.library->requestAuthorization(), PhotoAuthorization::denied);
    EXPECT_FALSE(services.library->changes(token, {}));
    EXPECT_THROW(load(), FileError);
}

TEST_F(PhotoLibrary, KnowsItsOwnFoldersByAnyPath) {
    const Path disk = home.makeFolder("disk/photos");
    home.makeLink("Pictures", disk);
    writePhoto("trip/a.jpg", 1);
    EXPECT_THAT(namesOf(load()), ElementsAre("trip/a.jpg"));

    const Path shortcut = home.makeLink("shortcut", disk / "trip");
    for (const Path& inside : {pictures, disk, shortcut, shortcut / "not yet made"})
        EXPECT_TRUE(services.library->containsFolder(inside)) << inside.string();
    const Path exit = home.makeLink("Pictures/exit", home.makeFolder("Backup"));
    for (const Path& outside : {home.path(), home.makeFolder("disk/photos 2"), exit})
        EXPECT_FALSE(services.library->containsFolder(outside)) << outside.string();
}

TEST_F(PhotoLibrary, PicturesThatShareOnlyTheirSizeAndFileDateAreNoDuplicates) {
    const auto unpackedAt = std::filesystem::file_time_type::clock::now();
    for (const unsigned number : {1, 2}) {
        std::string content = pngFile(paintScene(number, {40, 30}));
        content.resize(10'000);
        std::filesystem::last_write_time(write(std::to_string(number) + ".png", content).string(),
                                         unpackedAt);
    }
    EXPECT_THAT(DuplicateGrouper::groups(load().assets), IsEmpty());
}

TEST_F(PhotoLibrary, TheSamplePhotosFillEveryCategory) {
    addSamplePhotos(home.places());
    const auto assets = load().assets;
    std::vector<std::int64_t> counts;
    for (const auto& [category, summary] : LibraryAnalyzer().summarize(assets).byCategory)
        counts.push_back(summary.count);
    EXPECT_THAT(counts, ElementsAre(1, 1, 3, 2, 18));
    const auto duplicates = DuplicateGrouper::groups(assets);
    ASSERT_EQ(duplicates.size(), 2U);
    EXPECT_EQ(duplicates[0].assetIDs.size() + duplicates[1].assetIDs.size(), 5U);
}

} // namespace
} // namespace pebblenix::test
