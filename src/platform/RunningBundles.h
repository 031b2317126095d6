#pragma once

#include <set>
#include <string>

namespace pebblenix {

/// The identifiers of the bundles that hold a running process's executable or script, read afresh. One
/// that states none has the `placeIdentifier` of its resolved path. Callable from any thread; a process that
/// cannot be looked at is left out.
std::set<std::string> runningBundleIdentifiers();

} // namespace pebblenix
