#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "robustness/Trial.h"
#include "robustness/crash/Scenario.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/wait.h>

namespace pebblenix::test {
namespace {

constexpr std::size_t longestFuseNanoseconds = 200'000;
constexpr unsigned secondsToStart = 120;

/// The child ends with `body`, and leaves the cleaning of the home to this process.
pid_t startChild(const std::function<void()>& body) {
    const pid_t child = ::fork();
    require(child >= 0, "no process could be started");
    if (child > 0)
        return child;
    try {
        body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
}

int statusOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

/// The kernel kills this process when the time is up, wherever it then is.
void lightFuse(long nanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec fuse{.it_value = {.tv_nsec = nanoseconds}};
    timer_t timer{};
    require(::timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 &&
                ::timer_settime(timer, 0, &fuse, nullptr) == 0,
            "no timer could be set");
}

/// Counting file operations spreads the kills over the work however busy the machine is, and the fuse
/// lets them fall between and inside the operations too. False when the work outran the fuse.
bool killDuringWork(const Scenario& scenario, std::size_t operationCount, Dice& dice) {
    const std::size_t chosen = dice.below(operationCount);
    const auto fuse = static_cast<long>(1 + dice.below(longestFuseNanoseconds));
    const int status = statusOf(startChild([&] {
        std::atomic<std::size_t> seen = 0;
        const FileHook hook([&](FileOperation, const Path&) {
            if (seen++ == chosen)
                lightFuse(fuse);
            return 0;
        });
        scenario.work();
    }));
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    require(wasKilled || status == 0, "the work failed by itself");
    return wasKilled;
}

/// The first thing that the program says must be that it has drawn its window.
void requireProgramStarts(const Path& program, const Places& places) {
    const Path runtimeFolder = places.home.parent() / "run";
    createDirectories(runtimeFolder, 0700);
    const std::string home = "HOME=" + places.home.string();
    const std::string runtime = "XDG_RUNTIME_DIR=" + runtimeFolder.string();
    const std::array<const char*, 7> environment{home.c_str(),
                                                 runtime.c_str(),
                                                 "LANG=C.UTF-8",
                                                 "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                                 "QT_QPA_PLATFORM=offscreen",
                                                 "QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true"};

    std::array<int, 2> ends{};
    require(::pipe2(ends.data(), O_CLOEXEC) == 0, "no pipe could be made");
    const Descriptor output(ends[0]);
    const pid_t child = startChild([&] {
        ::dup2(ends[1], STDERR_FILENO);
        ::alarm(secondsToStart);
        ::execle(program.c_str(), program.c_str(), nullptr, environment.data());
    });
    ::close(ends[1]);

    std::string line;
    for (char next = 0; ::read(output.get(), &next, 1) == 1 && next != '\n';)
        line += next;
    ::kill(child, SIGKILL);
    statusOf(child);
    require(line.starts_with("qt.scenegraph.time.renderloop"), "the program did not start: " + line);
}

/// Does the work undisturbed, shows that a loss would be noticed, and gives the number of file operations.
std::size_t rehearse(const Scenario& scenario) {
    std::atomic<std::size_t> operationCount = 0;
    {
        const FileHook hook([&](FileOperation, const Path&) {
            ++operationCount;
            return 0;
        });
        scenario.work();
    }
    require(scenario.progress().done == scenario.progress().total, "undisturbed work did not finish");
    scenario.checkNothingIsLost();
    scenario.loseAFile();
    try {
        scenario.checkNothingIsLost();
    } catch (const BrokenPromise&) {
        return operationCount;
    }
    throw BrokenPromise("the check missed a lost file");
}

struct Tally {
    std::size_t operationCount = 0;
    unsigned rounds = 0;
    unsigned killed = 0;
    unsigned partWay = 0;
};

void playRound(const Scenario& scenario, const Path& program, Dice dice, Tally& tally) {
    ++tally.rounds;
    tally.killed += killDuringWork(scenario, tally.operationCount, dice);
    tally.partWay += scenario.progress().isPartWay();
    scenario.checkNothingIsLost();
    requireProgramStarts(program, scenario.places());
    scenario.recover();
    scenario.checkNothingIsLost();
}

void run(const Path& program, unsigned long rounds, unsigned long seed) {
    const std::vector<ScenarioKind> kinds = scenarioKinds();
    std::vector<Tally> tallies(kinds.size());
    for (unsigned long round = 0; round < rounds; ++round) {
        const ScenarioKind& kind = kinds[round % kinds.size()];
        Tally& tally = tallies[round % kinds.size()];
        try {
            if (tally.rounds == 0)
                tally.operationCount = rehearse(*kind.make());
            playRound(*kind.make(), program, Dice(seed, round), tally);
        } catch (const std::exception& error) {
            throw BrokenPromise(fmt::format("round {}, {}: {}", round + 1, kind.name, error.what()));
        }
    }

    unsigned long partWay = 0;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const Tally& tally = tallies[index];
        fmt::print("{:<22}{:>4} rounds,{:>4} killed,{:>4} with some files done and some not\n",
                   kinds[index].name, tally.rounds, tally.killed, tally.partWay);
        partWay += tally.partWay;
    }
    require(2 * partWay >= rounds, "most kills missed the middle of the work");
    fmt::print("Nothing was lost, and the program started after every round.\n");
}

} // namespace
} // namespace pebblenix::test

int main(int argc, char** argv) try {
    if (argc != 4)
        throw std::invalid_argument("Usage: pebblenix-crash-test PROGRAM ROUNDS SEED");
    pebblenix::test::run(pebblenix::Path(argv[1]), std::stoul(argv[2]), std::stoul(argv[3]));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
