#include "platform/TrashFolder.h"

#include "platform/File.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/Uuid.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <climits>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

namespace pebblenix {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view recordSuffix = ".trashinfo";
constexpr const char* recordDateFormat = "%Y-%m-%dT%H:%M:%S";
constexpr std::int64_t largestRecord = 1 << 16;
constexpr int numberedNames = 20;
constexpr int namesTried = 100;

std::string percentEncoded(std::string_view path) {
    std::string encoded;
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte)) ||
            std::string_view("/-._~").find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string recordText(std::string_view original, Date date) {
    const std::tm time = localTime(date);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), recordDateFormat, &time);
    return fmt::format("[Trash Info]\nPath={}\nDeletionDate={}\n", percentEncoded(original), stamp.data());
}

std::optional<std::string> recordValue(std::string_view record, std::string_view key) {
    for (const std::string_view line : split(record, '\n'))
        if (line.starts_with(key))
            return std::string(line.substr(key.size()));
    return std::nullopt;
}

std::optional<Date> parseRecordDate(const std::string& text) {
    std::tm time{};
    return ::strptime(text.c_str(), recordDateFormat, &time) ? dateFromLocalTime(time) : std::nullopt;
}

/// A record states a local time without its zone, in whole seconds. The date of the record's file says
/// the same exactly, unless the file was copied or touched since.
bool isSameMoment(Date stated, Date fileDate) {
    constexpr auto zoneStep = 15min;
    const auto apart = std::chrono::floor<std::chrono::seconds>(fileDate) - stated;
    return std::chrono::abs(apart) <= 26h && (apart + 26h) % zoneStep <= 1s;
}

/// "report.pdf", "report 2.pdf", …, short enough for the record's name. Random marks follow the first
/// numbers, so that thousands of files of one name do not each try all names before them.
std::string entryName(const Path& item, int attempt) {
    constexpr std::size_t longestExtension = 16;
    std::string_view stem =
        item.name().size() - item.stem().size() > longestExtension ? item.name() : item.stem();
    std::string ending(item.name().substr(stem.size()));
    if (attempt > numberedNames)
        ending = " " + Uuid::random().text().substr(0, 8) + ending;
    else if (attempt > 1)
        ending = fmt::format(" {}{}", attempt, ending);

    std::size_t room = NAME_MAX - recordSuffix.size() - ending.size();
    while (room > 1 && room < stem.size() && (stem[room] & 0xC0) == 0x80)
        --room;
    return std::string(stem.substr(0, room)) + ending;
}

void requirePlainName(std::string_view name, const Path& folder) {
    if (!isPlainName(name))
        throw FileError(EINVAL, folder);
}

/// A deletion works through open folders, so it would go on inside an entry that was restored meanwhile.
std::mutex leavingTheTrash;

/// The folder `name` of `parent`, made when it is missing and `make` says so. Nothing when it is missing;
/// ENOTSUP when it is a link, no folder, or another user's.
Descriptor openLayoutFolder(int parent, const std::string& name, const Path& path, bool make) {
    constexpr int flags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor folder(::openat(parent, name.c_str(), flags));
    if (!folder && errno == ENOENT && make) {
        FileHook::announce(FileOperation::makeFolder, path);
        if (::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST)
            throw FileError(errno, path);
        folder = Descriptor(::openat(parent, name.c_str(), flags));
    }
    if (!folder && errno == ENOENT)
        return folder;
    if (!folder && errno != ENOTDIR && errno != ELOOP)
        throw FileError(errno, path);
    const auto status = folder ? tryFileStatusAt(folder.get(), "") : std::nullopt;
    if (!status || !status->isDirectory() || status->owner != ::geteuid())
        throw FileError(ENOTSUP, path);
    return folder;
}

/// None for a folder that is missing.
std::vector<std::string> namesIn(const Descriptor& folder, const Path& path) {
    if (!folder)
        return {};
    const Descriptor readable(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable)
        throw FileError(errno, path);
    return listDirectory(readable, path);
}

} // namespace

bool TrashFolder::isUsable() const try {
    layout(false);
    return true;
} catch (const FileError&) {
    return false;
}

void TrashFolder::make() const {
    layout(true);
}

Path TrashFolder::put(const HeldItem& item) const {
    const Layout folders = layout(true);
    const Path resolved = resolvedOrSame(item.folderPath()) / item.name();
    const std::string_view original =
        top_ && resolved.liesBelow(*top_) ? resolved.relativeTo(*top_) : item.path().string();

    for (int attempt = 1;; ++attempt) {
        const std::string name = entryName(item.path(), attempt);
        bool isReserved = false;
        try {
            // The record comes first: creating it exclusively claims the name against other programs,
            // and no entry is ever in the Trash without a way back.
            File record =
                File::createIn(folders.info.get(), name + std::string(recordSuffix), recordPath(name), 0600);
            isReserved = true;
            const Date now = currentDate();
            record.write(recordText(original, now));
            record.setModificationDate(now);
            item.moveTo(HeldItem(folders.files, files(), name));
            return files() / name;
        } catch (const FileError& error) {
            if (isReserved)
                dropRecord(folders, name);
            if (error.code() != EEXIST || attempt == namesTried)
                throw;
        }
    }
}

std::vector<std::string> TrashFolder::entries() const try {
    return namesIn(*layout(false).files, files());
} catch (const FileError& error) {
    if (error.code() == ENOENT && error.path() == root_)
        return {};
    throw;
}

std::optional<TrashInfo> TrashFolder::info(std::string_view name) const try {
    requirePlainName(name, files());
    if (!layout(false).info)
        return std::nullopt;
    const std::string record = readFile(recordPath(name), largestRecord);
    const auto path = recordValue(record, "Path=");
    const auto stated = parseRecordDate(recordValue(record, "DeletionDate=").value_or(""));
    if (!path || !stated)
        return std::nullopt;

    const Path original(decodeEscapes(*path, "%", 2, 16));
    const Date fileDate = fileStatus(recordPath(name)).modifiedAt;
    const bool isExact = isSameMoment(*stated, fileDate);
    return TrashInfo{.original =
                         original.isAbsolute() ? original : top_.value_or(root_.parent()) / original.string(),
                     .deletedAt = isExact ? fileDate : *stated,
                     .isExact = isExact};
} catch (const FileError&) {
    return std::nullopt;
}

void TrashFolder::restore(std::string_view name, const HeldItem& destination) const {
    requirePlainName(name, files());
    const std::lock_guard guard(leavingTheTrash);
    const Layout folders = layout(false);
    if (!*folders.files)
        throw FileError(ENOENT, files() / name);
    HeldItem(folders.files, files(), name).moveTo(destination);
    dropRecord(folders, name);
}

void TrashFolder::remove(std::string_view name, const std::optional<FileID>& expected) const {
    requirePlainName(name, files());
    const std::lock_guard guard(leavingTheTrash);
    const Layout folders = layout(false);
    if (!*folders.files)
        throw FileError(ENOENT, files() / name);
    HeldItem(folders.files, files(), name).remove(expected);
    dropRecord(folders, name);
}

void TrashFolder::removeAll() const {
    Layout folders;
    try {
        folders = layout(false);
    } catch (const FileError& error) {
        if (error.code() == ENOENT && error.path() == root_)
            return;
        throw;
    }
    std::optional<FileError> firstFailure;
    for (const std::string& name : namesIn(*folders.files, files())) {
        try {
            remove(name);
        } catch (const FileError& error) {
            if (!firstFailure &&
                (error.code() == ENOTSUP || tryFileStatusAt(folders.files->get(), name.c_str())))
                firstFailure = error;
        }
    }
    // A fresh record without an entry is another program's claim on a name, not a leftover.
    const Date claimedBefore = currentDate() - 1min;
    for (const std::string& record : namesIn(folders.info, root_ / "info")) {
        if (!record.ends_with(recordSuffix))
            continue;
        const std::string name = record.substr(0, record.size() - recordSuffix.size());
        const auto status = tryFileStatusAt(folders.info.get(), record.c_str());
        if (status && status->modifiedAt < claimedBefore &&
            !(*folders.files && tryFileStatusAt(folders.files->get(), name.c_str())))
            dropRecord(folders, name);
    }
    if (firstFailure)
        throw *firstFailure;
}

TrashFolder::Layout TrashFolder::layout(bool make) const {
    // What lies above the root is the user's to arrange, links included.
    const Path parentPath = root_.parent();
    if (make)
        createDirectories(parentPath, 0700);
    const Descriptor parent(::open(parentPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (const int code = errno; !parent)
        throw FileError(code, code == ENOENT ? root_ : parentPath);
    const Descriptor root = openLayoutFolder(parent.get(), std::string(root_.name()), root_, make);
    if (!root)
        throw FileError(ENOENT, root_);
    return {.files = std::make_shared<const Descriptor>(openLayoutFolder(root.get(), "files", files(), make)),
            .info = openLayoutFolder(root.get(), "info", root_ / "info", make)};
}

Path TrashFolder::recordPath(std::string_view name) const {
    return root_ / fmt::format("info/{}{}", name, recordSuffix);
}

void TrashFolder::dropRecord(const Layout& layout, std::string_view name) const {
    // A record that stays behind names no entry, and every Trash ignores it.
    if (layout.info)
        ::unlinkat(layout.info.get(), (std::string(name) + std::string(recordSuffix)).c_str(), 0);
}

} // namespace pebblenix
