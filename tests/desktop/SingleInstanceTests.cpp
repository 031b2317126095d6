#include "desktop/SingleInstance.h"
#include "platform/FileStatus.h"
#include "support/TemporaryHome.h"
#include "support/qt/QtTesting.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <future>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

namespace pebblenix::test {
namespace {

using namespace std::chrono_literals;

class SingleInstanceTest : public testing::Test {
protected:
    /// As a second start does, on a thread of its own, while this one runs the event loop for the first.
    std::future<std::unique_ptr<SingleInstance>> startAgain(std::string token,
                                                            std::chrono::milliseconds patience = 10s) {
        return std::async(std::launch::async, [this, token = std::move(token), patience] {
            return SingleInstance::claim(place, token, patience);
        });
    }

    static bool isReady(const std::future<std::unique_ptr<SingleInstance>>& start) {
        return start.wait_for(0s) == std::future_status::ready;
    }

    TemporaryHome home;
    const SingleInstance::Place place{home.makeFolder("run"), "app.pebblenix.Pebblenix-test"};
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsTokenToTheFirstAndEnds) {
    const auto first = SingleInstance::claim(place, "");
    ASSERT_NE(first, nullptr);
    std::vector<QByteArray> requests;
    QObject::connect(first.get(), &SingleInstance::activationRequested,
                     [&](const QByteArray& token) { requests.push_back(token); });

    // It is not listening yet, as while its window is being built: the later start waits for it.
    auto second = startAgain("launcher-token-1");
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(isReady(second));
    ASSERT_TRUE(first->listen());
    ASSERT_TRUE(waitUntil([&] { return isReady(second); }));
    EXPECT_EQ(second.get(), nullptr);

    auto third = startAgain("");
    ASSERT_TRUE(waitUntil([&] { return isReady(third); }));
    EXPECT_EQ(third.get(), nullptr);
    EXPECT_THAT(requests, testing::ElementsAre("launcher-token-1", ""));
}

TEST_F(SingleInstanceTest, AFirstInstanceThatDiedLeavesNothingInTheWay) {
    // A first instance that was killed, holding the lock, and left its socket behind.
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int lock = ::open(place.lockFile().c_str(), O_RDWR | O_CREAT, 0600);
        ::flock(lock, LOCK_EX);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        std::strcpy(address.sun_path, place.socket().c_str());
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface is typed so.
        ::bind(::socket(AF_UNIX, SOCK_STREAM, 0), reinterpret_cast<const sockaddr*>(&address),
               sizeof address);
        ::pause();
    }
    ASSERT_TRUE(waitUntil([&] { return itemExists(place.socket()); }));
    EXPECT_THROW(SingleInstance::claim(place, "", 300ms), std::runtime_error);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);

    const auto next = SingleInstance::claim(place, "", 300ms);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->listen());
    auto later = startAgain("");
    ASSERT_TRUE(waitUntil([&] { return isReady(later); }));
    EXPECT_EQ(later.get(), nullptr);
}

TEST_F(SingleInstanceTest, AnEndingInstanceGivesWayOnceItHasEnded) {
    auto first = SingleInstance::claim(place, "");
    ASSERT_TRUE(first->listen());
    first->stopListening();

    auto second = startAgain("", 5s);
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(isReady(second));
    first.reset();
    ASSERT_TRUE(waitUntil([&] { return isReady(second); }));
    EXPECT_NE(second.get(), nullptr);
}

TEST(SingleInstance, TellsDataFoldersApartInTheRuntimeFolder) {
    const auto place = SingleInstance::standardPlace(Path("/home/a/.local/share/Pebblenix"));
    EXPECT_EQ(place.folder.string(), qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString());
    EXPECT_EQ(place, SingleInstance::standardPlace(Path("/home/a/.local/share/Pebblenix")));
    EXPECT_NE(place.name, SingleInstance::standardPlace(Path("/tmp/sample/.local/share/Pebblenix")).name);
}

} // namespace
} // namespace pebblenix::test
