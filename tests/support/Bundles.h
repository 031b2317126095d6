#pragma once

#include "platform/Descriptor.h"
#include "platform/Path.h"

#include <map>
#include <variant>

#include <sys/types.h>

namespace pebblenix::test {

enum class PlistFormat { xml, binary };
using PlistEntries = std::map<std::string, std::variant<std::string, std::vector<std::string>>>;

std::string encodePropertyList(const PlistEntries& entries, PlistFormat format = PlistFormat::xml);

struct BundleRecipe {
    enum class Program { none, executable, script };

    /// These three are left out of the property list when they are empty.
    std::string identifier;
    std::string name;
    std::string version = "1.0";
    PlistFormat format = PlistFormat::xml;
    /// The size of a resource that gives the bundle its weight.
    std::size_t payloadBytes = 0;
    /// What `RunningBundle` starts.
    Program program = Program::none;
    /// 0xRRGGBB for a real icon file of that colour, or 0 for no icon.
    std::uint32_t iconColor = 0;
};

/// Makes the bundle `url` and the folders above it, and returns `url`.
Path makeBundle(const Path& url, const BundleRecipe& recipe);

/// A real process of a bundle that was made with a program. It runs from construction until this ends.
class RunningBundle {
public:
    explicit RunningBundle(const Path& bundle);
    ~RunningBundle();
    RunningBundle(const RunningBundle&) = delete;
    RunningBundle& operator=(const RunningBundle&) = delete;

private:
    pid_t process_ = 0;
    Descriptor socket_;
};

} // namespace pebblenix::test
