#include "Commands.h"

#include <fmt/core.h>

namespace {

using namespace pebblenix::bench;

struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(const Arguments&);
};

constexpr Command commands[] = {
    {"scan", "DIR", scan},
    {"refresh", "DIR [--index FILE]", refresh},
    {"duplicates", "DIR [--cache FILE] [--list FILE]", duplicates},
    {"group", "DIR", group},
};

int run(std::span<char*> words) {
    for (const Command& command : commands) {
        if (words.empty() || words.front() != command.name)
            continue;
        if (const auto arguments = Arguments::parse(words.subspan(1), command.usage)) {
            command.run(*arguments);
            return 0;
        }
    }
    for (const Command& command : commands)
        fmt::print(stderr, "usage: pebblenix-bench {} {}\n", command.name, command.usage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "pebblenix-bench: {}\n", error.what());
        return 1;
    }
}
