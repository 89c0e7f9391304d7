#include "platform/ipc/ddeserver.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <deque>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ipc {

namespace {

// What a waiting frame holds, as counted against MaxQueuedBytes.
qsizetype frameBytes(const Frame& f)
{
    return f.name1.size() + f.name2.size() + f.data.size();
}

// A handler's work that raises ends its transaction as not processed; the
// server goes on serving.
template <class Work> uint16_t guarded(Work work)
{
    try {
        return work();
    } catch (...) {
        return ResultNull;
    }
}

} // namespace

struct DdeServer::Connection {
    QLocalSocket* socket = nullptr;
    FrameReader reader;
    std::deque<Frame> queue;
    qsizetype queuedBytes = 0; // data and names of the frames in queue
    bool connected = false; // a CONNECT was accepted
    bool busy = false;      // a frame of this connection is being handled
    bool closed = false;
};

DdeServer::DdeServer(QString service, DdeHandler& handler, QObject* parent)
    : QObject(parent), service_(std::move(service)), handler_(handler), peerCheck_(&DdeServer::sameUser)
{
}

DdeServer::~DdeServer() { stop(); }

bool DdeServer::sameUser(qintptr descriptor)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::getuid();
}

DdeServer::StartResult DdeServer::start(const QString& folder)
{
    stop();
    if (folder.isEmpty())
        return NoFolder;
    socketPath_ = folder + QLatin1Char('/') + service_;

    // One server per service: the lock is held for the server's life and
    // released by the system when the process ends, however it ends.
    const QByteArray lockPath = QFile::encodeName(socketPath_ + QStringLiteral(".lock"));
    lockFd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd_ < 0)
        return NoFolder;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        return AlreadyRunning;
    }
    {
        QLocalSocket probe;
        probe.connectToServer(socketPath_);
        if (probe.waitForConnected(200)) {
            probe.abort();
            ::close(lockFd_);
            lockFd_ = -1;
            return AlreadyRunning;
        }
    }
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &DdeServer::accept);
    if (server_->listen(socketPath_))
        ::chmod(QFile::encodeName(socketPath_).constData(), 0600);
    else
        server_.reset();
    return Started;
}

bool DdeServer::listening() const { return server_ && server_->isListening(); }

void DdeServer::stop()
{
    for (auto& c : std::vector(connections_)) {
        c->closed = true;
        if (c->socket) {
            c->socket->disconnect(this);
            c->socket->abort();
            c->socket->deleteLater();
            c->socket = nullptr;
        }
    }
    connections_.clear();
    links_.clear();
    if (server_) {
        server_->close();
        server_.reset();
        QFile::remove(socketPath_);
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

int DdeServer::connectionCount() const { return int(connections_.size()); }

void DdeServer::accept()
{
    while (server_ && server_->hasPendingConnections()) {
        QLocalSocket* socket = server_->nextPendingConnection();
        if (!peerCheck_ || !peerCheck_(socket->socketDescriptor())) {
            // Another user's connection is closed unread.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto c = std::make_shared<Connection>();
        c->socket = socket;
        connections_.push_back(c);
        std::weak_ptr<Connection> weak = c;
        // Queued: a socket does not signal new bytes again while its own
        // signal is being handled, which is where a frame that opens a
        // dialog runs; a queued signal returns at once, so the frames sent
        // meanwhile are still read and counted against the bound.
        connect(
            socket, &QLocalSocket::readyRead, this,
            [this, weak] {
                if (auto c = weak.lock())
                    readFrom(c);
            },
            Qt::QueuedConnection);
        connect(socket, &QLocalSocket::disconnected, this, [this, weak] {
            if (auto c = weak.lock()) {
                // What arrived before the end still runs, in order.
                readFrom(c);
                drop(c);
            }
        });
        if (socket->bytesAvailable() > 0)
            readFrom(c);
    }
}

void DdeServer::readFrom(const std::shared_ptr<Connection>& c)
{
    if (c->closed || !c->socket)
        return;
    c->reader.append(c->socket->readAll());
    // Each frame runs as soon as it is cut, unless an earlier frame of the
    // connection is still running (its dialog open): then it waits.
    while (!c->closed) {
        Frame f;
        const FrameReader::Status s = c->reader.next(f);
        if (s == FrameReader::NeedMore)
            break;
        if (s == FrameReader::Broken) {
            drop(c);
            return;
        }
        const qsizetype bytes = frameBytes(f);
        if (c->queue.size() >= size_t(MaxQueuedFrames) || c->queuedBytes + bytes > MaxQueuedBytes) {
            // More than a connection may have waiting: the frame is answered
            // as not processed and the connection closes, its waiting
            // frames unanswered.
            Frame refused;
            refused.type = FrameResult;
            refused.sequence = f.sequence;
            refused.code = ResultNull;
            send(*c, refused);
            drop(c);
            return;
        }
        c->queuedBytes += bytes;
        c->queue.push_back(std::move(f));
        pump(c);
    }
}

void DdeServer::pump(const std::shared_ptr<Connection>& c)
{
    // A frame of this connection already running (its dialog open) keeps the
    // frames behind it waiting; they run when it has answered.
    while (!c->busy && !c->closed && !c->queue.empty()) {
        Frame f = std::move(c->queue.front());
        c->queue.pop_front();
        c->queuedBytes -= frameBytes(f);
        c->busy = true;
        handle(c, f);
        c->busy = false;
    }
}

void DdeServer::send(Connection& c, const Frame& f)
{
    if (c.closed || !c.socket)
        return;
    c.socket->write(encodeFrame(f));
    c.socket->flush();
}

void DdeServer::handle(const std::shared_ptr<Connection>& c, const Frame& f)
{
    Frame result;
    result.type = FrameResult;
    result.sequence = f.sequence;
    if (!c->connected) {
        // A connection starts with CONNECT on the service; anything else ends it.
        if (f.type != FrameConnect || f.name1 != service_.toLatin1()) {
            if (f.type == FrameConnect) {
                result.code = ResultNull;
                send(*c, result);
            }
            drop(c);
            return;
        }
        c->connected = true;
        result.code = ResultTrue;
        send(*c, result);
        return;
    }
    switch (f.type) {
    case FrameAdvStart: {
        bool known = false;
        for (const Link& l : links_)
            known = known || (l.connection.lock() == c && l.item == f.name1);
        if (!known)
            links_.push_back({c, f.name1});
        result.code = ResultTrue;
        break;
    }
    case FrameAdvStop:
        std::erase_if(links_, [&](const Link& l) { return l.connection.lock() == c && l.item == f.name1; });
        result.code = ResultTrue;
        break;
    case FrameExecute:
        result.code = guarded([&] { return handler_.execute(f.data); });
        break;
    case FramePoke:
        result.code = guarded([&] { return handler_.poke(f.name1, f.data); });
        break;
    case FrameDisconnect:
        drop(c);
        return;
    case FrameConnect:
    case FrameRequest:
    default:
        // A synchronous request is answered with no data, as are a second
        // CONNECT and frames a client has no business sending.
        result.code = ResultNull;
        break;
    }
    send(*c, result);
}

void DdeServer::postAdvise(const QByteArray& item)
{
    const std::vector<Link> links = links_;
    for (const Link& l : links) {
        if (l.item != item)
            continue;
        auto c = l.connection.lock();
        if (!c || c->closed)
            continue;
        std::optional<QByteArray> data;
        try {
            data = handler_.adviseData(item);
        } catch (...) {
            // A reply that cannot be made is no data for this link.
        }
        if (!data)
            continue;
        Frame f;
        f.type = FrameAdvData;
        f.name1 = item;
        f.data = *data;
        send(*c, f);
    }
}

void DdeServer::drop(const std::shared_ptr<Connection>& c)
{
    if (c->closed)
        return;
    c->closed = true;
    std::erase_if(links_, [&](const Link& l) {
        auto lc = l.connection.lock();
        return !lc || lc == c;
    });
    std::erase(connections_, c);
    if (c->socket) {
        c->socket->disconnect(this);
        c->socket->abort();
        c->socket->deleteLater();
        c->socket = nullptr;
    }
}

} // namespace ipc
