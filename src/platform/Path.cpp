#include "platform/Path.h"

#include "platform/Text.h"

#include <algorithm>

namespace pebblenix {
namespace {

std::size_t extensionDot(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == 0 ? std::string_view::npos : dot;
}

} // namespace

Path::Path(std::string bytes) : bytes_(std::move(bytes)) {
    while (bytes_.size() > 1 && bytes_.back() == '/')
        bytes_.pop_back();
}

const char* Path::c_str() const {
    return bytes_.find('\0') == std::string::npos ? bytes_.c_str() : "";
}

Path Path::parent() const {
    const std::size_t slash = bytes_.rfind('/');
    return Path(slash == 0 || slash == std::string::npos ? "/" : bytes_.substr(0, slash));
}

std::string_view Path::name() const {
    const std::string_view bytes = bytes_;
    return bytes == "/" ? bytes : bytes.substr(bytes.rfind('/') + 1);
}

std::string_view Path::stem() const {
    return name().substr(0, extensionDot(name()));
}

std::string Path::extension() const {
    return extensionOf(name());
}

std::vector<std::string_view> Path::components() const {
    std::vector<std::string_view> names = split(bytes_, '/');
    std::erase(names, "");
    return names;
}

Path Path::standardized() const {
    std::vector<std::string_view> kept;
    for (const std::string_view component : components()) {
        if (component == ".." && !kept.empty() && kept.back() != "..")
            kept.pop_back();
        else if (component != "." && !(component == ".." && isAbsolute()))
            kept.push_back(component);
    }
    Path result(isAbsolute() ? "/" : "");
    for (const std::string_view component : kept)
        result = result / component;
    return result;
}

bool Path::liesIn(const Path& root) const {
    if (root.empty() || !bytes_.starts_with(root.bytes_))
        return false;
    return bytes_.size() == root.bytes_.size() || root.bytes_ == "/" || bytes_[root.bytes_.size()] == '/';
}

bool Path::liesDirectlyIn(const Path& folder) const {
    return liesBelow(folder) && relativeTo(folder).find('/') == std::string_view::npos;
}

std::string_view Path::relativeTo(const Path& root) const {
    const std::size_t skipped = root.bytes_ == "/" ? 1 : root.bytes_.size() + 1;
    return std::string_view(bytes_).substr(std::min(skipped, bytes_.size()));
}

Path Path::operator/(std::string_view relative) const {
    return joined(relative, {});
}

Path pathOfChain(const std::vector<std::string_view>& innermostFirst) {
    std::size_t length = 0;
    for (const std::string_view part : innermostFirst)
        length += part.size() + 1;
    std::string path;
    path.reserve(length);
    // As `Path::joined` joins.
    for (auto part = innermostFirst.rbegin(); part != innermostFirst.rend(); ++part) {
        if (!path.empty() && path.back() != '/')
            path += '/';
        path += *part;
    }
    return Path(std::move(path));
}

Path Path::joined(std::string_view relative, std::string storage) const {
    storage.clear();
    storage.reserve(bytes_.size() + 1 + relative.size());
    storage += bytes_;
    if (!storage.empty() && storage.back() != '/')
        storage += '/';
    storage += relative;
    return Path(std::move(storage));
}

std::size_t PathEndHash::operator()(std::string_view path) const noexcept {
    constexpr std::size_t hashedBytes = 256;
    const std::size_t end =
        std::hash<std::string_view>()(path.substr(path.size() - std::min(path.size(), hashedBytes)));
    return end ^ (path.size() * 0x9e3779b97f4a7c15);
}

std::string extensionOf(std::string_view name) {
    const std::size_t dot = extensionDot(name);
    return dot == std::string_view::npos ? std::string() : lowercased(name.substr(dot + 1));
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

} // namespace pebblenix
