#include "support/Bundles.h"

#include "platform/Bundle.h"
#include "support/IconFile.h"
#include "support/TemporaryHome.h"

#include <plist/plist.h>

#include <array>
#include <system_error>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace pebblenix::test {
namespace {

constexpr std::string_view programPath = "Contents/MacOS/main";
/// Says that it runs, then waits for its input to end.
constexpr std::string_view script = "echo; read -r line\n";

plist_t nodeFor(const std::string& text) {
    return plist_new_string(text.c_str());
}

plist_t nodeFor(const std::vector<std::string>& list) {
    plist_t array = plist_new_array();
    for (const std::string& text : list)
        plist_array_append_item(array, nodeFor(text));
    return array;
}

void writeProgram(const Path& file, BundleRecipe::Program program) {
    writeFile(file, program == BundleRecipe::Program::script ? "#!/bin/sh\n" + std::string(script)
                                                             : contentOf(Path("/bin/sh")));
    ::chmod(file.c_str(), 0755);
}

} // namespace

std::string encodePropertyList(const PlistEntries& entries, PlistFormat format) {
    plist_t root = plist_new_dict();
    for (const auto& [key, value] : entries)
        plist_dict_set_item(root, key.c_str(),
                            std::visit([](const auto& item) { return nodeFor(item); }, value));
    char* bytes = nullptr;
    std::uint32_t length = 0;
    (format == PlistFormat::xml ? plist_to_xml : plist_to_bin)(root, &bytes, &length);
    std::string encoded(bytes, length);
    std::free(bytes);
    plist_free(root);
    return encoded;
}

Path makeBundle(const Path& url, const BundleRecipe& recipe) {
    PlistEntries info;
    for (const auto& [key, value] : {std::pair{"CFBundleIdentifier", recipe.identifier},
                                     {"CFBundleName", recipe.name},
                                     {"CFBundleShortVersionString", recipe.version}})
        if (!value.empty())
            info[key] = value;
    if (recipe.iconColor != 0) {
        info["CFBundleIconFile"] = "AppIcon";
        writeFile(url / "Contents/Resources/AppIcon.icns", iconFile(recipe.iconColor));
    }
    if (recipe.payloadBytes > 0)
        writeFile(url / "Contents/Resources/payload", std::string(recipe.payloadBytes, 'p'));
    if (recipe.program != BundleRecipe::Program::none)
        writeProgram(url / programPath, recipe.program);
    writeFile(bundleInfoFile(url), encodePropertyList(info, recipe.format));
    return url;
}

RunningBundle::RunningBundle(const Path& bundle) {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::system_error(errno, std::generic_category());
    socket_ = Descriptor(ends[0]);
    Descriptor childEnd(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childEnd.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childEnd.get(), STDOUT_FILENO);
    std::string program = (bundle / programPath).string();
    // The executable is a copy of the shell and needs the script's text; the script ignores its arguments.
    std::string option = "-c";
    std::string command(script);
    const std::array<char*, 4> arguments{program.data(), option.data(), command.data(), nullptr};
    const int error = ::posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category());

    childEnd = Descriptor();
    char greeting = 0;
    if (::read(socket_.get(), &greeting, 1) != 1)
        throw std::runtime_error("The bundle's program did not start.");
}

RunningBundle::~RunningBundle() {
    ::shutdown(socket_.get(), SHUT_RDWR);
    ::waitpid(process_, nullptr, 0);
}

} // namespace pebblenix::test
