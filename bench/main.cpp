#include "CommandLine.h"
#include "Commands.h"

namespace {

using namespace pebblenix::bench;

constexpr Command commands[] = {
    {"scan", "DIR", scan},
    {"refresh", "DIR [--index FILE]", refresh},
    {"duplicates", "DIR [--cache FILE] [--list FILE]", duplicates},
    {"group", "DIR", group},
};

} // namespace

int main(int argc, char** argv) {
    return runCommandLine(commands, argc, argv);
}
