#pragma once

#include "platform/Path.h"

#include <functional>
#include <optional>

namespace pebblenix {

/// The way to folders that the user picks.
class FileAccessProvider {
public:
    using FolderChosen = std::function<void(std::optional<Path>)>;

    virtual ~FileAccessProvider() = default;

    /// Asks the user, on the main thread; `chosen` is called there once, with nothing when they cancel.
    virtual void chooseFolder(FolderChosen chosen) = 0;
    /// Whether the folder may be used now. This and the rest are callable from any thread.
    virtual bool startAccessing(const Path& folder) = 0;
    virtual void stopAccessing(const Path& folder) = 0;
    /// The folder that a stored path still names.
    virtual std::optional<Path> folder(const std::string& path) const = 0;
};

} // namespace pebblenix
