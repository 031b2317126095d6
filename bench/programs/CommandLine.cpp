#include "CommandLine.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace pebblenix::bench {

void timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    work();
    fmt::print("microseconds={} cpu_microseconds={} ",
               (std::chrono::steady_clock::now() - start) / std::chrono::microseconds(1),
               (std::clock() - processorStart) * 1'000'000 / CLOCKS_PER_SEC);
}

int runCommandLine(std::span<const Command> commands, int argc, char** argv) try {
    const std::span<char*> words(argv + 1, argv + argc);
    for (const Command& command : commands) {
        if (words.empty() || words.front() != command.name)
            continue;
        if (const auto arguments = Arguments::parse(words.subspan(1), command.usage)) {
            command.run(*arguments);
            return 0;
        }
    }
    for (const Command& command : commands)
        fmt::print(stderr, "usage: {} {} {}\n", argv[0], command.name, command.usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return 1;
}

} // namespace pebblenix::bench
