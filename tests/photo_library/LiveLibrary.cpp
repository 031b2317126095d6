#include "photo_library/LiveLibrary.h"

#include "platform/FileStatus.h"

#include <filesystem>

namespace pebblenix::test {

Path LiveLibrary::writePhoto(std::string_view path, unsigned number, const PhotoTags& tags) const {
    return write(path, jpegFile(paintScene(number, {160, 120}), tags));
}

void LiveLibrary::writeLivePhoto(const std::string& stem, unsigned number, const PhotoTags& tags) const {
    writePhoto(stem + ".jpg", number, tags);
    writeVideo(pictures / (stem + ".mov"), paintScene(number, {160, 120}), {.seconds = 3});
}

void LiveLibrary::editInDisguise(std::string_view path) const {
    const Path file = pictures / path;
    const std::int64_t changedBefore = fileStatus(file).statusChangeTime;
    const auto date = std::filesystem::last_write_time(file.string());
    std::string content = contentOf(file);
    content[content.size() / 2] ^= 1;
    // The file system's clock advances in ticks of some milliseconds.
    do {
        writeFile(file, content);
        std::filesystem::last_write_time(file.string(), date);
    } while (fileStatus(file).statusChangeTime == changedBefore);
}

PhotoAssetInfo LiveLibrary::asset(const std::string& id) const {
    return services.library->assets({{id}}, {}).at(0);
}

Files LiveLibrary::libraryFiles() const {
    Files files = filesBelow(pictures);
    std::erase_if(files, [](const auto& file) { return file.first.starts_with(recentlyDeletedFolderName); });
    return files;
}

Files LiveLibrary::recentlyDeletedFiles() const {
    return itemExists(recentlyDeleted / "files") ? filesBelow(recentlyDeleted / "files") : Files();
}

} // namespace pebblenix::test
