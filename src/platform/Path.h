#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace pebblenix {

/// A file-system path as the bytes it is made of. Nothing here touches the disk.
class Path {
public:
    Path() = default;
    /// Trailing slashes are dropped; all else is kept as given.
    explicit Path(std::string bytes);

    const std::string& string() const { return bytes_; }
    /// Gives up the bytes, for a caller that keeps their storage for another path.
    std::string takeBytes() && { return std::move(bytes_); }
    /// For system calls. A path that holds NUL gives "", which names no file, instead of its first part.
    const char* c_str() const;

    bool empty() const { return bytes_.empty(); }
    bool isAbsolute() const { return bytes_.starts_with('/'); }

    /// The part before the last slash, or "/" when nothing stands there.
    Path parent() const;
    /// The last component. Like `stem` and `components`, it is valid while this path is.
    std::string_view name() const;
    std::string_view stem() const;
    /// In lower case, without the dot.
    std::string extension() const;
    /// The names between the slashes; the root has none.
    std::vector<std::string_view> components() const;
    /// With ".", ".." and doubled slashes resolved by their text alone.
    Path standardized() const;

    /// Whether this is `root` or continues it by whole components.
    bool liesIn(const Path& root) const;
    bool liesBelow(const Path& root) const { return *this != root && liesIn(root); }
    /// Whether `folder` is the parent, without making that.
    bool liesDirectlyIn(const Path& folder) const;
    /// What follows `root` and its slash. This path must lie in `root`.
    std::string_view relativeTo(const Path& root) const;

    Path operator/(std::string_view relative) const;
    /// The same as `*this / relative`, written into `storage`, so that storage with room enough spares an
    /// allocation.
    Path joined(std::string_view relative, std::string storage) const;
    auto operator<=>(const Path&) const = default;

private:
    std::string bytes_;
};

/// Hashes the end of a path alone, where paths differ the most, so that a long path costs no more than a
/// short one. For sets of many paths that may be long: equal ends are still told apart by the whole path.
struct PathEndHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const noexcept;
    std::size_t operator()(const Path& path) const noexcept { return (*this)(path.string()); }
};

/// The path of a folder known by a chain of names: its own first, then those of the folders around it, and
/// last the path where the chain begins. Made in one go, in the time that its length takes.
Path pathOfChain(const std::vector<std::string_view>& innermostFirst);

/// The lower-case extension of one name; a leading dot begins none.
std::string extensionOf(std::string_view name);

/// Whether `name` can only name an entry of the folder it is appended to.
bool isPlainName(std::string_view name);

} // namespace pebblenix

template <>
struct std::hash<pebblenix::Path> {
    std::size_t operator()(const pebblenix::Path& path) const noexcept {
        return std::hash<std::string>{}(path.string());
    }
};
