#include "platform/RunningBundles.h"

#include "platform/Bundle.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>

namespace pebblenix {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::array<std::string_view, 13> interpreters{
    "sh", "bash", "dash", "zsh", "ksh", "python", "perl", "ruby", "node", "lua", "gjs", "java", "mono"};
/// The kernel keeps no more of a process's name.
constexpr std::size_t processNameLength = 15;

std::optional<Path> linkTarget(const Path& link) {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (length <= 0)
        return std::nullopt;
    return Path(std::string(buffer.data(), static_cast<std::size_t>(length)));
}

/// "python3.11" is one too.
bool isInterpreter(std::string_view name) {
    return std::ranges::find(interpreters, name.substr(0, name.find_first_of(digits))) != interpreters.end();
}

/// The kernel names a process after the script that it was started from.
bool isNamedAfter(const Path& process, const Path& file) {
    std::string name;
    std::getline(std::ifstream((process / "comm").string()), name);
    return name == file.name().substr(0, processNameLength);
}

std::optional<Path> firstOperand(const Path& process) {
    std::ifstream arguments((process / "cmdline").string());
    std::string argument;
    std::getline(arguments, argument, '\0');
    while (std::getline(arguments, argument, '\0'))
        if (!argument.empty() && !argument.starts_with('-'))
            return Path(argument);
    return std::nullopt;
}

/// A program that merely has a file of a bundle open, such as an editor, runs no script.
std::optional<Path> scriptOf(const Path& process, const Path& executable) {
    const auto operand = firstOperand(process);
    if (!operand || !(isInterpreter(executable.name()) || isNamedAfter(process, *operand)))
        return std::nullopt;
    return resolvePath(operand->isAbsolute() ? *operand : process / "cwd" / operand->string());
}

/// A helper bundle inside an application counts for both.
void addBundlesHolding(const Path& file, std::set<Path>& bundles) {
    for (Path folder = file.parent(); folder != folder.parent(); folder = folder.parent())
        if (hasBundleExtension(folder))
            bundles.insert(folder);
}

} // namespace

std::set<std::string> runningBundleIdentifiers() {
    const Path processes("/proc");
    std::set<Path> bundles;
    for (const std::string& name : tryListDirectory(processes).value_or(std::vector<std::string>())) {
        if (name.find_first_not_of(digits) != std::string::npos)
            continue;
        const auto executable = linkTarget(processes / name / "exe");
        if (!executable)
            continue;
        addBundlesHolding(*executable, bundles);
        if (const auto script = scriptOf(processes / name, *executable))
            addBundlesHolding(*script, bundles);
    }

    std::set<std::string> identifiers;
    for (const Path& bundle : bundles) {
        const std::string stated = bundleIdentifier(bundle).value_or("");
        identifiers.insert(stated.empty() ? placeIdentifier(bundle) : stated);
    }
    return identifiers;
}

} // namespace pebblenix
