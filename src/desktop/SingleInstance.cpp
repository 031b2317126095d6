#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace pebblenix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds retryInterval{100};
/// An instance that is ending may have taken the request without ever answering it; the next try learns that.
constexpr std::chrono::seconds longestAnswer{1};
/// Far more than any launcher's token, so that a request cannot grow without end.
constexpr qint64 longestRequest = 4096;
constexpr char answerLine[] = "raised\n";

/// Whether a running instance took the request and answered it soon enough.
bool askToRaise(const Path& socketPath, const std::string& activationToken, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.string().size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.string().size());
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface is typed so.
    if (!socket || ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    const std::string request = activationToken + '\n';
    if (::send(socket.get(), request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request))
        return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::min(deadline, Clock::now() + longestAnswer) - Clock::now());
    pollfd reply{.fd = socket.get(), .events = POLLIN, .revents = 0};
    char first = 0;
    return ::poll(&reply, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) == 1 &&
           ::read(socket.get(), &first, 1) == 1;
}

} // namespace

SingleInstance::Place SingleInstance::standardPlace(const Path& supportFolder) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        throw std::runtime_error("사용자의 실행 폴더를 쓸 수 없습니다 (XDG_RUNTIME_DIR).");
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(supportFolder.string()),
                                                       QCryptographicHash::Sha256);
    return {.folder = Path(QFile::encodeName(folder).toStdString()),
            .name = "app.pebblenix.Pebblenix-" + digest.first(8).toHex().toStdString()};
}

std::unique_ptr<SingleInstance> SingleInstance::claim(const Place& place, const std::string& activationToken,
                                                      std::chrono::milliseconds patience) {
    Descriptor lock(::open(place.lockFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock)
        throw std::runtime_error("실행 잠금 파일을 열 수 없습니다: " + place.lockFile().string() + ": " +
                                 std::strerror(errno));
    const auto deadline = Clock::now() + patience;
    while (true) {
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0)
            return std::unique_ptr<SingleInstance>(new SingleInstance(place, std::move(lock)));
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw std::runtime_error("실행 잠금을 걸 수 없습니다: " + std::string(std::strerror(errno)));
        if (askToRaise(place.socket(), activationToken, deadline))
            return nullptr;
        if (Clock::now() >= deadline)
            throw std::runtime_error("이미 실행 중인 Pebblenix가 응답하지 않습니다.");
        std::this_thread::sleep_for(retryInterval);
    }
}

SingleInstance::SingleInstance(Place place, Descriptor lock)
    : place_(std::move(place)), lock_(std::move(lock)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::listen() {
    const QString socket = QFile::decodeName(place_.socket().c_str());
    // Whatever is there was left by an instance that ended without removing it, since this one holds the
    // lock.
    QLocalServer::removeServer(socket);
    server_ = new QLocalServer(this);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* request = server_->nextPendingConnection()) {
            connect(request, &QLocalSocket::disconnected, request, &QObject::deleteLater);
            connect(request, &QLocalSocket::readyRead, this, [this, request] { answer(*request); });
            answer(*request);
        }
    });
    return server_->listen(socket);
}

void SingleInstance::stopListening() {
    delete std::exchange(server_, nullptr);
}

void SingleInstance::answer(QLocalSocket& request) {
    if (!request.canReadLine()) {
        if (request.bytesAvailable() > longestRequest)
            request.abort();
        return;
    }
    const QByteArray token = request.readLine(longestRequest).trimmed();
    Q_EMIT activationRequested(token);
    request.write(answerLine);
    request.disconnectFromServer();
}

} // namespace pebblenix
