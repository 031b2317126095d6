#include "platform/FileHook.h"

#include "platform/FileError.h"

#include <atomic>

namespace pebblenix {
namespace {

std::atomic<const FileHook*> currentHook = nullptr;
thread_local bool isInHandler = false;

} // namespace

FileHook::FileHook(Handler handler) : handler_(std::move(handler)) {
    currentHook = this;
}

FileHook::~FileHook() {
    currentHook = nullptr;
}

void FileHook::announce(FileOperation operation, const Path& path) {
    const FileHook* hook = currentHook;
    if (!hook || isInHandler)
        return;
    struct Entered {
        Entered() { isInHandler = true; }
        ~Entered() { isInHandler = false; }
    } entered;
    if (const int code = hook->handler_(operation, path))
        throw FileError(code, path);
}

} // namespace pebblenix
