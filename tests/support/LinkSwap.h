#pragma once

#include "platform/FileHook.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace pebblenix::test {

/// Moves `folder` aside to `folder.moved` and puts a link to `target` in its place.
inline void swapForLink(const Path& folder, const Path& target) {
    ::rename(folder.c_str(), (folder.string() + ".moved").c_str());
    ::symlink(target.c_str(), folder.c_str());
}

/// `swapForLink` once, just before the first operation of the kind given below `within`. It is a `FileHook`,
/// so it must outlive the work it watches.
class SwapForLink {
public:
    SwapForLink(FileOperation operation, const Path& folder, const Path& target,
                const Path& within = Path("/"))
        : hook_([=, this](FileOperation seen, const Path& path) {
              if (seen == operation && path.liesIn(within) && !isSwapped_.exchange(true))
                  swapForLink(folder, target);
              return 0;
          }) {}

    bool isSwapped() const { return isSwapped_; }

private:
    std::atomic<bool> isSwapped_ = false;
    FileHook hook_;
};

/// While it lives, a thread swaps `folder` for a link to `target` and back, as fast as it can or with a
/// `pause` after each swap. It leaves the folder in its place.
class LinkSwapper {
public:
    LinkSwapper(const Path& folder, const Path& target, std::chrono::microseconds pause = {})
        : folder_(folder), link_(folder.string() + ".link") {
        ::symlink(target.c_str(), link_.c_str());
        thread_ = std::jthread([this, pause](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                exchange();
                if (pause.count() > 0)
                    std::this_thread::sleep_for(pause);
            }
        });
    }

    ~LinkSwapper() {
        thread_.request_stop();
        thread_.join();
        if (swaps_ % 2 != 0)
            exchange();
        ::unlink(link_.c_str());
    }

    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;

    long swaps() const { return swaps_; }

private:
    void exchange() {
        if (::renameat2(AT_FDCWD, folder_.c_str(), AT_FDCWD, link_.c_str(), RENAME_EXCHANGE) == 0)
            ++swaps_;
    }

    Path folder_;
    Path link_;
    std::atomic<long> swaps_ = 0;
    std::jthread thread_;
};

} // namespace pebblenix::test
