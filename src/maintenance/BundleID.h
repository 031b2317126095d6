#pragma once

#include <optional>
#include <string>

// What can be told from a bundle identifier, or from an entry named after one.
namespace pebblenix {

/// In any letter case. Nothing named so is ever removed.
bool hasApplePrefix(std::string_view name);

/// Whether `name` continues `identifier` with a dot.
bool extendsIdentifier(std::string_view name, std::string_view identifier);

/// The first two pieces of an identifier that has more; empty pieces do not count.
std::optional<std::string> makerPrefix(std::string_view bundleID);

/// The last piece that is not empty, or all of `bundleID` when it has none.
std::string lastIdentifierPiece(std::string_view bundleID);

/// Three or more pieces of ASCII letters, digits, "-" and "_".
bool looksLikeBundleID(std::string_view name);

} // namespace pebblenix
