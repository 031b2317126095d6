#pragma once

#include "support/TemporaryHome.h"

#include <memory>

namespace pebblenix::test {

/// One piece of work on the live services, in a home of its own. The checks read only the disk, since the
/// work runs in another process, and throw `BrokenPromise`.
class Scenario {
public:
    struct Progress {
        std::size_t done = 0;
        std::size_t total = 0;

        bool isPartWay() const { return done > 0 && done < total; }
    };

    virtual ~Scenario() = default;

    virtual void work() const = 0;
    /// In files.
    virtual Progress progress() const = 0;
    /// Does what the next start and its user would do about the interruption, and checks the result.
    virtual void recover() const = 0;

    /// Every file is in its place, can be taken back to it, or was approved for permanent deletion; every
    /// journal loads.
    void checkNothingIsLost() const;
    /// For showing that the check can fail.
    void loseAFile() const;

    const Places& places() const { return home_.places(); }

protected:
    /// Writes a file that must not be lost.
    Path add(const Path& path, std::string content);
    /// The original place of every entry in the Trash and among the recently deleted photos.
    std::map<Path, Path> entriesByOriginal() const;

    TemporaryHome home_;
    std::map<Path, std::string> contents_;
    /// The files that may leave their places, and whether for good.
    std::map<Path, bool> approved_;
};

struct ScenarioKind {
    const char* name;
    std::unique_ptr<Scenario> (*make)();
};

std::vector<ScenarioKind> scenarioKinds();

} // namespace pebblenix::test
