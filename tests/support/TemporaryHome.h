#pragma once

#include "platform/Places.h"

#include <map>
#include <optional>
#include <ostream>

namespace pebblenix {

inline void PrintTo(const Path& path, std::ostream* out) {
    *out << path.string();
}

} // namespace pebblenix

namespace pebblenix::test {

/// A throw-away home folder on the real disk, removed with all in it when this ends.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    /// Holds the home folder and, beside it, the shared applications folder. Free for other uses.
    const Path& root() const { return root_; }
    const Places& places() const { return places_; }
    const Path& path() const { return places_.home; }
    Path operator/(std::string_view relative) const { return path() / relative; }

    /// These make the folders above what they make, and return its path.
    Path write(std::string_view relative, std::string_view content = "content") const;
    Path makeFolder(std::string_view relative) const;
    Path makeLink(std::string_view relative, const Path& target) const;

    /// Runs a command of trash-cli, an independent client of the same Trash, in `folder` (the home folder
    /// when none), and returns its output. Throws when it fails.
    std::string runTrashClient(std::string_view command, const std::optional<Path>& folder = {}) const;

private:
    Path root_;
    Places places_;
};

/// Writes in place, so an existing file keeps its inode; makes the folders above it.
Path writeFile(const Path& path, std::string_view content);
std::string contentOf(const Path& path);
/// The content of every regular file below `root`, by relative path.
std::map<std::string, std::string> filesBelow(const Path& root);
/// The same `seed` always gives the same bytes.
std::string noise(std::size_t size, unsigned seed);

} // namespace pebblenix::test
