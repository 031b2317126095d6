#include "platform/FileHook.h"

#include "platform/FileError.h"

#include <atomic>

namespace pebblenix {
namespace {

std::atomic<const FileHook*> currentHook = nullptr;
/// The same hook while it hears status reads. Work that reads statuses goes on in many threads, and none of
/// it should touch a hook that does not listen.
std::atomic<const FileHook*> currentStatusHook = nullptr;
thread_local bool isInHandler = false;

} // namespace

FileHook::FileHook(Handler handler, bool hearsStatus) : handler_(std::move(handler)) {
    currentHook = this;
    currentStatusHook = hearsStatus ? this : nullptr;
}

FileHook::~FileHook() {
    currentStatusHook = nullptr;
    currentHook = nullptr;
}

namespace {

const FileHook* hookFor(FileOperation operation) {
    return operation == FileOperation::status ? currentStatusHook.load() : currentHook.load();
}

} // namespace

bool FileHook::hears(FileOperation operation) {
    return hookFor(operation) && !isInHandler;
}

void FileHook::announce(FileOperation operation, const Path& path) {
    const FileHook* hook = hookFor(operation);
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
