#include "Arguments.h"

#include <filesystem>

namespace pebblenix::bench {
namespace {

Path absolute(const std::string& path) {
    return Path(std::filesystem::absolute(path).string()).standardized();
}

} // namespace

std::optional<Arguments> Arguments::parse(std::span<char*> words, std::string_view usage) {
    if (words.size() % 2 == 0)
        return std::nullopt;
    Arguments arguments;
    arguments.folder_ = absolute(words.front());
    for (std::size_t i = 1; i < words.size(); i += 2) {
        const std::string option = words[i];
        if (usage.find("[" + option + " ") == std::string_view::npos)
            return std::nullopt;
        arguments.options_[option] = words[i + 1];
    }
    return arguments;
}

std::optional<Path> Arguments::path(const std::string& option) const {
    const auto found = options_.find(option);
    return found == options_.end() ? std::nullopt : std::optional(absolute(found->second));
}

} // namespace pebblenix::bench
