#include "support/Privileges.h"

#include <array>

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pebblenix::test {
namespace {

void setPermissionOverride(bool isOn) {
    constexpr std::uint32_t overrides = 1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> sets{};
    ::syscall(SYS_capget, &header, sets.data());
    sets[0].effective = (sets[0].effective & ~overrides) | (isOn ? sets[0].permitted & overrides : 0);
    ::syscall(SYS_capset, &header, sets.data());
}

bool enterPrivateMountNamespace() {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

EnforcedPermissions::EnforcedPermissions() {
    setPermissionOverride(false);
}

EnforcedPermissions::~EnforcedPermissions() {
    setPermissionOverride(true);
}

PrivateMount PrivateMount::volume(const Path& point, std::size_t bytes) {
    return {"tmpfs", point, "tmpfs", 0, "size=" + std::to_string(bytes)};
}

PrivateMount PrivateMount::bind(const Path& source, const Path& point) {
    return {source.c_str(), point, nullptr, MS_BIND, ""};
}

PrivateMount::PrivateMount(const char* source, const Path& point, const char* type, unsigned long flags,
                           const std::string& options)
    : point_(point), isMounted_(enterPrivateMountNamespace() &&
                                ::mount(source, point.c_str(), type, flags, options.c_str()) == 0) {}

PrivateMount::~PrivateMount() {
    if (isMounted_)
        ::umount2(point_.c_str(), MNT_DETACH);
}

} // namespace pebblenix::test
