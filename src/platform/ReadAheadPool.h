#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

namespace pebblenix {

/// Spins a while before it sleeps. Its holders are done within a few microseconds, and putting a waiter to
/// sleep and waking it again costs more than that, most of all on a virtual machine.
class SpinningMutex {
public:
    SpinningMutex();
    SpinningMutex(const SpinningMutex&) = delete;
    SpinningMutex& operator=(const SpinningMutex&) = delete;
    ~SpinningMutex() { ::pthread_mutex_destroy(&mutex_); }

    void lock() { ::pthread_mutex_lock(&mutex_); }
    void unlock() { ::pthread_mutex_unlock(&mutex_); }

private:
    pthread_mutex_t mutex_{};
};

/// A bounded set of threads that read folders for the walks that share it. They start when first needed.
class ReadAheadPool {
public:
    using Lock = std::unique_lock<SpinningMutex>;

    class Client {
    public:
        /// Does one piece of work, releasing `lock` meanwhile. False, with the lock never released, when
        /// there is none.
        virtual bool readAhead(Lock& lock) = 0;

    protected:
        ~Client() = default;
    };

    ReadAheadPool() = default;
    ~ReadAheadPool();

    /// Guards the pool and the clients' queues. The functions below need it held.
    Lock lock() { return Lock(mutex_); }

    void add(Client& client) { clients_.push_back(&client); }
    /// Work that the client has already begun goes on.
    void remove(Client& client) { std::erase(clients_, &client); }
    /// Sets one more thread to work, if the bound allows it.
    void wakeOne();

private:
    void serve();
    bool serveOneClient(Lock& lock);

    SpinningMutex mutex_;
    std::condition_variable_any workArrived_;
    std::vector<Client*> clients_;
    std::size_t turn_ = 0;
    std::size_t idleThreads_ = 0;
    bool isClosing_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace pebblenix
