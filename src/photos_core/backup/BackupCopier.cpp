#include "photos_core/backup/BackupCopier.h"

#include "core/ContentHashing.h"
#include "photos_core/backup/BackupNames.h"
#include "platform/Cancelled.h"
#include "platform/FileSystem.h"

namespace pebblenix {
namespace {

using Category = BackupFailureCategory;

constexpr std::size_t jobTagLength = 8;
constexpr const char* folderGoneMessage = "백업 폴더에 접근할 수 없습니다.";

struct CopyError : std::runtime_error {
    CopyError(Category why, const char* message) : std::runtime_error(message), category(why) {}

    Category category;
};

void discardPartialFile(const Path& path) {
    try {
        if (itemExists(path) && !isDirectory(path, FollowLink::no))
            removeItem(path);
    } catch (const FileError&) {
        // Its ending says that it is no backup, and a resume tries again.
    }
}

} // namespace

BackupCopier::BackupCopier(const ResourceExporting& exporter, const BackupJob& job, std::stop_token stop)
    : exporter_(exporter), stop_(std::move(stop)), folder_(job.destinationPath),
      partialEnding_("." + job.id.text().substr(0, jobTagLength) + ".pxpartial") {
    for (const BackupItem& item : job.items)
        reserved_.insert(BackupNames::caseless(item.relativePath));
}

void BackupCopier::copy(BackupItem& item, const PhotoResourceInfo& resource) {
    try {
        Copy made = findOrMakeCopy(item, resource);
        // Until its folder is synced, a power cut can take the copy's name away.
        syncDirectory((folder_ / made.relativePath).parent());
        if (!folder_.isPresent())
            throw CopyError(Category::destinationUnavailable, folderGoneMessage);
        item.reset();
        item.state = VerifyState::verified;
        item.relativePath = std::move(made.relativePath);
        item.writtenBytes = made.content.size;
        item.digest = std::move(made.content.digest);
    } catch (const Cancelled&) {
        throw;
    } catch (const ResourceError& error) {
        item.fail(error);
    } catch (const CopyError& error) {
        item.fail(error.category, error.what());
    } catch (const FileError& error) {
        if (folder_.isPresent())
            item.fail(error.isOutOfSpace() ? Category::diskFull : Category::io, error.what());
        else
            item.fail(Category::destinationUnavailable, folderGoneMessage);
    } catch (const std::exception&) {
        item.fail(Category::other, "사진을 복사하지 못했습니다.");
    }
}

// A file that has the name may be the only copy left of an earlier backup's photo, so it is never replaced.
BackupCopier::Copy BackupCopier::findOrMakeCopy(const BackupItem& item, const PhotoResourceInfo& resource) {
    folder_.makeFoldersFor(item.relativePath);
    discardPartialFile(partialFileOf(item));

    std::string candidate = item.relativePath;
    std::optional<Content> source;
    std::int64_t number = 1;
    while (const std::optional<std::string> occupant = folder_.occupant(candidate)) {
        if (!source)
            source = readSource(item, resource, [](std::string_view) {});
        if (holds(*occupant, *source))
            return {.relativePath = *occupant, .content = *source};
        do
            candidate = BackupNames::numbered(item.relativePath, ++number);
        while (!reserved_.insert(BackupNames::caseless(candidate)).second);
    }
    return {.relativePath = candidate, .content = makeCopy(item, resource, folder_ / candidate)};
}

BackupCopier::Content BackupCopier::makeCopy(const BackupItem& item, const PhotoResourceInfo& resource,
                                             const Path& target) const {
    const Path partial = partialFileOf(item);
    try {
        Content source;
        {
            File file = File::create(partial);
            source = readSource(item, resource, [&](std::string_view bytes) { file.write(bytes); });
            file.sync();
        }
        const Content written = readFromDisk(partial);
        if (written.size != source.size)
            throw CopyError(Category::sizeMismatch, "복사본의 크기가 원본과 다릅니다.");
        if (written.digest != source.digest)
            throw CopyError(Category::contentMismatch, "복사본의 내용이 원본과 다릅니다.");
        moveItem(partial, target);
        return source;
    } catch (...) {
        discardPartialFile(partial);
        throw;
    }
}

BackupCopier::Content BackupCopier::readSource(const BackupItem& item, const PhotoResourceInfo& resource,
                                               const ResourceExporting::Sink& sink) const {
    Sha256 hasher;
    std::int64_t size = 0;
    const auto measure = [&](std::string_view bytes) {
        throwIfStopped(stop_);
        sink(bytes);
        hasher.update(bytes);
        size += std::ssize(bytes);
    };
    exporter_.exportResource(item.assetID, resource, measure, stop_);
    if (size == 0)
        throw CopyError(Category::emptyResource, "원본 파일이 비어 있습니다.");
    return {.size = size, .digest = hexString(hasher.finish())};
}

BackupCopier::Content BackupCopier::readFromDisk(const Path& path) const {
    File file = File::openForReading(path, FollowLink::no);
    // Otherwise the memory that was just written would be read back, whatever the disk made of it.
    file.dropCachedContent();
    return {.size = file.status().size, .digest = fullDigest(file, stop_)};
}

bool BackupCopier::holds(const std::string& relativePath, const Content& content) const {
    if (folder_.fileSize(relativePath) != content.size)
        return false;
    const Path path = folder_ / relativePath;
    try {
        File::openForReading(path, FollowLink::no).sync();
        return readFromDisk(path) == content;
    } catch (const FileError&) {
        return false;
    }
}

Path BackupCopier::partialFileOf(const BackupItem& item) const {
    return folder_ / (item.relativePath + partialEnding_);
}

} // namespace pebblenix
