#include "support/TemporaryHome.h"

#include "platform/FileSystem.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

namespace fs = std::filesystem;

void unlockFolders(const Path& folder) {
    if (!isDirectory(folder, FollowLink::no))
        return;
    ::chmod(folder.c_str(), 0700);
    for (const std::string& name : tryListDirectory(folder).value_or(std::vector<std::string>()))
        unlockFolders(folder / name);
}

} // namespace

TemporaryHome::TemporaryHome() {
    std::string pattern = fs::temp_directory_path() / "pebblenix-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw FileError(errno, Path(pattern));
    root_ = resolvedOrSame(Path(pattern));
    places_ = Places::under(root_ / "home");
    places_.applications = root_ / "Applications";
    createDirectories(places_.home);
}

TemporaryHome::~TemporaryHome() {
    unlockFolders(root_);
    try {
        removeItem(root_);
    } catch (const FileError&) {
        // What a test made unremovable is left to the system's cleaning of temporary files.
    }
}

Path TemporaryHome::write(std::string_view relative, std::string_view content) const {
    return writeFile(path() / relative, content);
}

Path TemporaryHome::makeFolder(std::string_view relative) const {
    createDirectories(path() / relative);
    return path() / relative;
}

Path TemporaryHome::makeLink(std::string_view relative, const Path& target) const {
    Path link = path() / relative;
    createDirectories(link.parent());
    fs::create_symlink(target.string(), link.string());
    return link;
}

std::string TemporaryHome::runTrashClient(std::string_view command, const std::optional<Path>& folder) const {
    const Path output = root_ / "output";
    const std::string line = fmt::format(
        "export HOME='{}' XDG_DATA_HOME='{}' LC_ALL=C.UTF-8; cd '{}' && {{ {}; }} >'{}'", path().string(),
        places_.dataHome.string(), folder.value_or(path()).string(), command, output.string());
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error(fmt::format("trash-cli failed: {}", command));
    return contentOf(output);
}

Path writeFile(const Path& path, std::string_view content) {
    createDirectories(path.parent());
    if (!(std::ofstream(path.string(), std::ios::binary) << content << std::flush))
        throw FileError(errno, path);
    return path;
}

std::string contentOf(const Path& path) {
    return readFile(path, std::int64_t{1} << 32);
}

std::map<std::string, std::string> filesBelow(const Path& root) {
    std::map<std::string, std::string> files;
    if (!itemExists(root))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.string()))
        if (const Path path(entry.path()); fileStatus(path).isRegular())
            files.emplace(path.relativeTo(root), contentOf(path));
    return files;
}

std::string noise(std::size_t size, unsigned seed) {
    std::mt19937_64 random(seed);
    std::string bytes;
    bytes.reserve(size + sizeof(std::uint64_t));
    while (bytes.size() < size) {
        const std::uint64_t word = random();
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    bytes.resize(size);
    return bytes;
}

} // namespace pebblenix::test
