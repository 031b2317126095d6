#pragma once

#include "platform/Path.h"

#include <functional>

namespace pebblenix {

/// `status` is the reading of an item's status by its path, which a stalled volume can hold up too.
enum class FileOperation { open, create, read, write, sync, move, remove, makeFolder, status };

/// The seam to the operating system: while one lives, it hears of every file operation of the process
/// just before it happens, on the operation's thread, and may fail it. One at a time, and it must
/// outlive the work it watches.
class FileHook {
public:
    /// Returns 0 to let the operation go on, or the `errno` to fail it with. A move gives its destination.
    /// Operations of the handler itself are not reported.
    using Handler = std::function<int(FileOperation, const Path&)>;

    /// Status reads are many, and they change nothing: only a hook made to hear them hears them.
    explicit FileHook(Handler handler, bool hearsStatus = false);
    ~FileHook();
    FileHook(const FileHook&) = delete;
    FileHook& operator=(const FileHook&) = delete;

    /// Throws `FileError` when the current hook fails the operation.
    static void announce(FileOperation operation, const Path& path);
    /// Whether an announcement of `operation` would reach a hook, for a caller whose path costs to make.
    static bool hears(FileOperation operation);

private:
    Handler handler_;
};

} // namespace pebblenix
