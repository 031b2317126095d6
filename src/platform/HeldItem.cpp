#include "platform/HeldItem.h"

#include "platform/FileHook.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace pebblenix {
namespace {

constexpr int folderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

void requireAbsoluteWithoutSteps(const Path& path) {
    const auto components = path.components();
    if (!path.isAbsolute() || !std::ranges::all_of(components, isPlainName))
        throw FileError(EINVAL, path);
}

/// A link opened with `O_PATH | O_NOFOLLOW` is a descriptor of the link itself, so the type decides.
Descriptor checkedFolder(Descriptor folder, const Path& path) {
    if (!folder)
        throw FileError(errno, path);
    const auto status = tryFileStatusAt(folder.get(), "");
    if (!status)
        throw FileError(errno, path);
    if (!status->isDirectory())
        throw FileError(status->isLink() ? ELOOP : ENOTDIR, path);
    return folder;
}

/// Once the kernel has refused to resolve without links, it is not asked again.
std::atomic<bool> kernelResolvesWithoutLinks = true;

/// For file systems that cannot rename exclusively. Returns 0 or the `errno`.
int moveOverPlaceholder(const HeldItem& from, const HeldItem& to, bool isFolder) {
    // Claiming the name is exclusive everywhere, and the rename then replaces only that empty claim.
    const std::string name(to.name());
    const int claimed = isFolder ? ::mkdirat(to.folder(), name.c_str(), 0700)
                                 : ::openat(to.folder(), name.c_str(),
                                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (claimed < 0)
        return errno;
    if (!isFolder)
        ::close(claimed);
    if (::renameat(from.folder(), std::string(from.name()).c_str(), to.folder(), name.c_str()) == 0)
        return 0;
    const int code = errno;
    ::unlinkat(to.folder(), name.c_str(), isFolder ? AT_REMOVEDIR : 0);
    return code;
}

} // namespace

Descriptor openFolderWithoutLinks(const Path& path) {
    requireAbsoluteWithoutSteps(path);
    if (kernelResolvesWithoutLinks) {
        open_how how{.flags = folderFlags, .mode = 0, .resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS};
        const auto folder =
            static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how));
        if (folder >= 0 || (errno != ENOSYS && errno != EPERM && errno != E2BIG))
            return checkedFolder(Descriptor(folder), path);
        kernelResolvesWithoutLinks = false;
    }
    return openFolderStepByStep(path);
}

Descriptor openFolderStepByStep(const Path& path) {
    requireAbsoluteWithoutSteps(path);
    Descriptor folder = checkedFolder(Descriptor(::open("/", folderFlags)), Path("/"));
    Path reached("/");
    for (const std::string_view component : path.components()) {
        reached = reached / component;
        folder = checkedFolder(
            Descriptor(::openat(folder.get(), std::string(component).c_str(), folderFlags | O_NOFOLLOW)),
            reached);
    }
    return folder;
}

HeldItem HeldItem::below(const Path& root, const Path& item) {
    if (!isPlainName(item.name()))
        throw FileError(EINVAL, item);
    const auto resolvedRoot = resolvePath(root);
    if (!resolvedRoot)
        throw FileError(errno, root);
    std::optional<Path> folder;
    if (item.liesBelow(root))
        folder = *resolvedRoot / item.parent().relativeTo(root);
    else if (item.liesBelow(*resolvedRoot))
        folder = item.parent();
    else if (const auto resolved = resolvePath(item.parent()); resolved && resolved->liesIn(*resolvedRoot))
        folder = resolved;
    if (!folder)
        throw FileError(EXDEV, item);
    // `relativeTo` gives "" for the root itself, which appending leaves out.
    HeldItem held(std::make_shared<const Descriptor>(openFolderWithoutLinks(*folder)), *folder, item.name());
    held.path_ = item;
    return held;
}

HeldItem HeldItem::inOwnFolder(const Path& item) {
    if (!item.isAbsolute() || !isPlainName(item.name()))
        throw FileError(EINVAL, item);
    const Path folder = item.parent();
    return {std::make_shared<const Descriptor>(
                checkedFolder(Descriptor(::open(folder.c_str(), folderFlags)), folder)),
            folder, item.name()};
}

HeldItem::HeldItem(std::shared_ptr<const Descriptor> folder, Path folderPath, std::string_view name)
    : folder_(std::move(folder)), folderPath_(std::move(folderPath)), path_(folderPath_ / name) {
    if (!isPlainName(name))
        throw FileError(EINVAL, path_);
}

FileStatus HeldItem::status() const {
    if (const auto status = tryFileStatusAt(folder(), std::string(name()).c_str()))
        return *status;
    throw FileError(errno, path_);
}

std::vector<std::string> HeldItem::entries() const {
    const Descriptor item(
        ::openat(folder(), std::string(name()).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!item)
        throw FileError(errno, path_);
    return listDirectory(item, path_);
}

void HeldItem::moveTo(const HeldItem& destination) const {
    FileHook::announce(FileOperation::move, destination.path());
    const std::string from(name());
    const std::string to(destination.name());
    if (::renameat2(folder(), from.c_str(), destination.folder(), to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (const int code = errno == EINVAL || errno == ENOSYS
                             ? moveOverPlaceholder(*this, destination, status().isDirectory())
                             : errno)
        throw FileError(code, path_);
}

} // namespace pebblenix
