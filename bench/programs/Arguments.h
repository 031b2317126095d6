#pragma once

#include "platform/Path.h"

#include <map>
#include <optional>
#include <span>

namespace pebblenix::bench {

/// What follows a command's name: a folder, then pairs of an option and its value.
class Arguments {
public:
    /// Nothing when the words are not of that form or name an option that `usage` does not.
    static std::optional<Arguments> parse(std::span<char*> words, std::string_view usage);

    /// Absolute.
    const Path& folder() const { return folder_; }
    /// The value of an option such as "--cache", made absolute.
    std::optional<Path> path(const std::string& option) const;

private:
    Path folder_;
    std::map<std::string, std::string> options_;
};

} // namespace pebblenix::bench
