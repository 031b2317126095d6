#pragma once

#include "Arguments.h"

#include <functional>

namespace pebblenix::bench {

/// Prints one line of `name=value` pairs, and throws when it fails.
struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(const Arguments&);
};

/// Prints how long `work` took, without the start of the program and what its command prepares.
void timed(const std::function<void()>& work);

/// Runs the command that the program's arguments name, and returns the program's exit status.
int runCommandLine(std::span<const Command> commands, int argc, char** argv);

} // namespace pebblenix::bench
