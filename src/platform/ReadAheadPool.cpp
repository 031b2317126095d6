#include "platform/ReadAheadPool.h"

#include <algorithm>
#include <system_error>

namespace pebblenix {
namespace {

/// One less than the processors, since a walk reads on its own thread too.
std::size_t threadLimit() {
    static const std::size_t limit = std::clamp(std::thread::hardware_concurrency(), 4U, 8U) - 1;
    return limit;
}

} // namespace

SpinningMutex::SpinningMutex() {
    pthread_mutexattr_t attributes{};
    ::pthread_mutexattr_init(&attributes);
    ::pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ADAPTIVE_NP);
    ::pthread_mutex_init(&mutex_, &attributes);
    ::pthread_mutexattr_destroy(&attributes);
}

ReadAheadPool::~ReadAheadPool() {
    const Lock held = lock();
    isClosing_ = true;
    workArrived_.notify_all();
}

void ReadAheadPool::wakeOne() {
    if (idleThreads_ > 0) {
        workArrived_.notify_one();
    } else if (threads_.size() < threadLimit()) {
        try {
            threads_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            // The walks read for themselves what nobody reads ahead.
        }
    }
}

void ReadAheadPool::serve() {
    Lock held = lock();
    while (!isClosing_) {
        if (serveOneClient(held))
            continue;
        ++idleThreads_;
        workArrived_.wait(held);
        --idleThreads_;
    }
}

bool ReadAheadPool::serveOneClient(Lock& lock) {
    for (std::size_t asked = 0; asked < clients_.size(); ++asked) {
        if (clients_[turn_++ % clients_.size()]->readAhead(lock))
            return true;
    }
    return false;
}

} // namespace pebblenix
