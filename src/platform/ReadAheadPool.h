#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace pebblenix {

/// A bounded set of threads that read folders for the walks that share it. They start when first needed.
class ReadAheadPool {
public:
    using Lock = std::unique_lock<std::mutex>;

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

    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::vector<Client*> clients_;
    std::size_t turn_ = 0;
    std::size_t idleThreads_ = 0;
    bool isClosing_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace pebblenix
