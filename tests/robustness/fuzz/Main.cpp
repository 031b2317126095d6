#include "platform/FileSystem.h"
#include "robustness/fuzz/Formats.h"

#include <fmt/format.h>

#include <algorithm>

#include <unistd.h>

// No throw-away file needs to survive a power cut, and waiting for the disk would take most of the time.
extern "C" int fsync(int) {
    return 0;
}

namespace pebblenix::test {
namespace {

constexpr unsigned secondsForOneUse = 120;

using Files = std::map<std::string, std::string>;

/// Whatever a stored file says, using it neither costs the user a file nor puts one in a strange place.
void requireUsersFilesIntact(const Files& before, const Files& after) {
    const auto isTheProgramsOwn = [](const std::string& path) {
        return path.find("/Pebblenix/") != std::string::npos || path.ends_with(".trashinfo") ||
               path.ends_with(".plist");
    };
    for (const auto& [path, content] : before)
        require(isTheProgramsOwn(path) || std::ranges::count(after, content, &Files::value_type::second) > 0,
                "lost: " + path);
    for (const auto& [path, content] : after)
        require(before.contains(path) || isTheProgramsOwn(path) || path.starts_with("home/Backup/") ||
                    path.starts_with("home/Documents/"),
                "written out of place: " + path);
}

/// Removes the files and folders that neither are nor hold one of `kept`. Links stay.
void removeStrays(const Path& folder, const Path& root, const Files& kept) {
    for (const std::string& name : listDirectory(folder)) {
        const Path item = folder / name;
        if (isDirectory(item, FollowLink::no)) {
            removeStrays(item, root, kept);
            ::rmdir(item.c_str());
        } else if (fileStatus(item).isRegular() && !kept.contains(std::string(item.relativeTo(root)))) {
            removeItem(item);
        }
    }
}

void putBack(const Path& root, const Files& before, const Files& after) {
    removeStrays(root, root, before);
    for (const auto& [path, content] : before)
        if (!after.contains(path) || after.at(path) != content)
            writeFile(root / path, content);
}

/// Nothing is caught: any failure ends the process on the spot, and leaves the input that caused it.
void fuzz(const Format& format, unsigned long count, unsigned long seed, const Path& lastInput) {
    const TemporaryHome home;
    const StoredFile file = format.make(home);
    const std::string genuine = contentOf(file.path);
    const Files before = filesBelow(home.root());

    const auto use = [&](const std::string& content) {
        writeFile(lastInput, content);
        writeFile(file.path, content);
        ::alarm(secondsForOneUse);
        if (!file.use())
            return false;
        const Files after = filesBelow(home.root());
        requireUsersFilesIntact(before, after);
        putBack(home.root(), before, after);
        return true;
    };

    unsigned long loaded = 0;
    for (unsigned long number = 0; number < count; ++number) {
        Dice dice(seed, number);
        loaded += use(mutated(genuine, format.syntax, dice));
    }
    require(use(genuine), "the genuine file does not load");
    removeItem(lastInput);
    fmt::print("{:<22}{:>7} mutations,{:>7} loaded and used\n", format.name, count, loaded);
}

} // namespace
} // namespace pebblenix::test

int main(int argc, char** argv) {
    using namespace pebblenix;
    std::vector<test::Format> formats = test::photoFormats();
    std::ranges::copy(test::fileFormats(), std::back_inserter(formats));
    if (argc == 1) {
        for (const test::Format& format : formats)
            fmt::print("{}\n", format.name);
        return EXIT_SUCCESS;
    }
    const auto format = std::ranges::find(formats, std::string_view(argv[argc - 1]), &test::Format::name);
    if (argc != 5 || format == formats.end()) {
        fmt::print(stderr, "Usage: pebblenix-fuzz [COUNT SEED FOLDER_FOR_FAILING_INPUT FORMAT]\n");
        return EXIT_FAILURE;
    }
    test::fuzz(*format, std::stoul(argv[1]), std::stoul(argv[2]), Path(argv[3]) / format->name);
}
