#pragma once

#include "platform/Path.h"

namespace pebblenix::test {

/// Makes file permissions bind this thread, and threads it starts, even when the tests run as root.
class EnforcedPermissions {
public:
    EnforcedPermissions();
    ~EnforcedPermissions();
    EnforcedPermissions(const EnforcedPermissions&) = delete;
    EnforcedPermissions& operator=(const EnforcedPermissions&) = delete;
};

/// A mount that only this thread, and threads it starts, can see. Mounting needs privileges: skip the
/// test when the value is false.
class PrivateMount {
public:
    /// An empty volume of `bytes` at the folder `point`.
    static PrivateMount volume(const Path& point, std::size_t bytes = 16 << 20);
    /// The folder `source` once more at the folder `point`.
    static PrivateMount bind(const Path& source, const Path& point);

    ~PrivateMount();
    PrivateMount(const PrivateMount&) = delete;
    PrivateMount& operator=(const PrivateMount&) = delete;

    explicit operator bool() const { return isMounted_; }

private:
    PrivateMount(const char* source, const Path& point, const char* type, unsigned long flags,
                 const std::string& options);

    Path point_;
    bool isMounted_;
};

} // namespace pebblenix::test
