#pragma once

#include "platform/Path.h"

#include <optional>

// An application bundle is a folder "Name.app" that describes itself in a property list.
namespace pebblenix {

bool hasBundleExtension(const Path& path);
Path bundleInfoFile(const Path& bundle);

/// The identifier that the bundle states now, which may be empty; nothing when it states none.
std::optional<std::string> bundleIdentifier(const Path& bundle);

/// What stands for the identifier of a bundle that states none.
std::string placeIdentifier(const Path& bundle);

/// The regular file among the bundle's resources that it names as its icon.
std::optional<Path> bundleIconFile(const Path& bundle);

} // namespace pebblenix
