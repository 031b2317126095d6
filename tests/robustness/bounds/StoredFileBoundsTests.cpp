#include "photo_library/LibraryState.h"
#include "platform/FileError.h"
#include "robustness/fuzz/Formats.h"

#include <gmock/gmock.h>

#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>

// Every stored format, made by the program's own code, grown to far more than any save of it writes.
namespace pebblenix::test {
namespace {

constexpr std::int64_t hugeFileBytes = std::int64_t{300} << 20;
/// Room to load and use a genuine file of the fuzzer's size, and far too little to read a huge one whole.
constexpr std::uint64_t roomToLoad = std::uint64_t{96} << 20;

enum Outcome { absent, loaded, thrown };

std::uint64_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

/// The genuine text, then nothing but a hole: quick to make, and no reader can tell it from a file of
/// that size before it has read the start.
void grow(const Path& file) {
    if (::truncate(file.c_str(), hugeFileBytes) != 0)
        throw FileError(errno, file);
}

/// Loads the grown file in a process of its own whose address space may grow by `roomToLoad` only, and
/// says what became of it; nothing when the process died. What the program does not catch would end it.
std::optional<Outcome> useGrown(const Format& format) {
    const pid_t child = ::fork();
    if (child != 0) {
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return std::nullopt;
        return static_cast<Outcome>(WEXITSTATUS(status));
    }
    try {
        const TemporaryHome home;
        const StoredFile file = format.make(home);
        grow(file.path);
        const rlimit ceiling{.rlim_cur = addressSpaceInUse() + roomToLoad, .rlim_max = RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &ceiling);
        bool isLoaded = false;
        if (format.name == "library-state")
            // Its use makes a copy in the way that a user could, which the program never does.
            isLoaded = LibraryStateStore(file.path.parent()).load(std::string(file.path.name())).has_value();
        else
            isLoaded = file.use();
        ::_exit(isLoaded ? loaded : absent);
    } catch (...) {
        ::_exit(thrown);
    }
}

TEST(StoredFiles, FarLargerThanAnySaveCountAsAbsentInBoundedMemory) {
    std::vector<Format> formats = photoFormats();
    std::ranges::copy(fileFormats(), std::back_inserter(formats));
    for (const Format& format : formats) {
        SCOPED_TRACE(format.name);
        // The job itself stands without its outcomes, as after a crash.
        const Outcome expected = format.name == "backup-outcomes" ? loaded : absent;
        EXPECT_EQ(useGrown(format), expected);
    }
}

} // namespace
} // namespace pebblenix::test
