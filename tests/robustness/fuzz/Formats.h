#pragma once

#include "robustness/fuzz/Mutation.h"
#include "support/TemporaryHome.h"

#include <functional>

namespace pebblenix::test {

/// A file that the program's own code has written, among all that it refers to.
struct StoredFile {
    Path path;
    /// Loads the file and does with it what the program does. False when it counted as absent, and then
    /// nothing was written.
    std::function<bool()> use;
};

struct Format {
    std::string_view name;
    Syntax syntax;
    /// Fills an empty home, which must outlive the result. Empty folders do not last.
    StoredFile (*make)(const TemporaryHome&);
};

std::vector<Format> fileFormats();
std::vector<Format> photoFormats();

} // namespace pebblenix::test
