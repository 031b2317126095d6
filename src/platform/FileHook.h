#pragma once

#include "platform/Path.h"

#include <functional>

namespace pebblenix {

enum class FileOperation { open, create, read, write, sync, move, remove, makeFolder };

/// The seam to the operating system: while one lives, it hears of every file operation of the process
/// just before it happens, on the operation's thread, and may fail it. One at a time, and it must
/// outlive the work it watches.
class FileHook {
public:
    /// Returns 0 to let the operation go on, or the `errno` to fail it with. A move gives its destination.
    /// Operations of the handler itself are not reported.
    using Handler = std::function<int(FileOperation, const Path&)>;

    explicit FileHook(Handler handler);
    ~FileHook();
    FileHook(const FileHook&) = delete;
    FileHook& operator=(const FileHook&) = delete;

    /// Throws `FileError` when the current hook fails the operation.
    static void announce(FileOperation operation, const Path& path);

private:
    Handler handler_;
};

} // namespace pebblenix
