/*
 * Carries whole messages between processes as Unix datagrams, with each slot name mapped to a
 * socket file. SlotOpen takes the name's lock and then binds the socket; ReadData has drain move
 * datagrams from the kernel into queue_ and hands out the oldest; close gives up both socket and
 * lock. SendData needs no open slot, since it uses a socket of its own. The encode and decode
 * functions pack two texts into one message through VmByteStream, and the name functions append
 * the host's IPv4 address to the slot name.
 */
#include "platform/ipc/mailslot.h"

#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/vmbytestream.h"

#include "common/vb/vberror.h"

#include <QFile>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ipc {

namespace {

// The path must leave room for its terminating zero, hence >= and not >. An empty path is refused
// because sun_path would then begin with a zero byte, which Linux takes as an abstract name and
// not as a file.
bool fillAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

} // namespace

QString MailslotPath(const QString& szMailslot, const QString& folder)
{
    if (!szMailslot.startsWith(MailslotPrefix, Qt::CaseInsensitive))
        return {};
    const QString name = szMailslot.mid(MailslotPrefix.size());
    // The name becomes a single path component below the folder, so separators and the two dot
    // names are refused: "..\x" or "a/b" would otherwise lead out of it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return {};
    QString dir = folder;
    if (dir.isEmpty())
        dir = runtimeFolder();
    else if (!prepareRuntimeFolder(dir))
        dir.clear();
    if (dir.isEmpty())
        return {};
    // Tried here only for the length, so that a path too long for sun_path already counts as no
    // path.
    sockaddr_un probe {};
    const QString path = dir + QLatin1Char('/') + name;
    return fillAddress(path, probe) ? path : QString();
}

clsMailslot::clsMailslot(QString folder)
    : folder_(std::move(folder)), senderCheck_([](uid_t uid) { return uid == ::getuid(); })
{
}

clsMailslot::~clsMailslot() { close(); }

// The socket file is unlinked while the lock is still held. Were the lock released first, a new
// receiver could bind the same path in between and lose its socket file to this unlink. The lock
// file itself stays on disk, and messages not yet read are discarded.
void clsMailslot::close()
{
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
    if (lock_ >= 0) {
        ::close(lock_);
        lock_ = -1;
    }
    socketPath_.clear();
    queue_.clear();
}

bool clsMailslot::SlotOpen(const QString& szMailslot)
{
    // Reopening the same name would otherwise fail against this object's own lock. A slot held
    // before is gone even when the new one is refused.
    close();
    const QString path = MailslotPath(szMailslot, folder_);
    sockaddr_un address {};
    if (path.isEmpty() || !fillAddress(path, address))
        return false;

    // One receiver per name, for as long as it keeps the slot.
    const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
    lock_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0)
        return false;
    // Refused at once instead of waiting for the holder. socket_ is still -1 here, so close() only
    // gives back this descriptor and leaves the holder's socket file alone.
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        close();
        return false;
    }

    // A socket left by a receiver that ended without closing goes.
    const QByteArray native = QFile::encodeName(path);
    ::unlink(native.constData());
    socket_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        close();
        return false;
    }
    const int on = 1;
    // Credentials are asked for before the first datagram can arrive.
    if (::setsockopt(socket_, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0
        || ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(native.constData(), 0600) != 0) {
        ::close(socket_);
        // socketPath_ is not set yet, so close() could not unlink the right file. The socket is
        // therefore undone by hand, and -1 leaves close() only the lock to release.
        socket_ = -1;
        ::unlink(native.constData());
        close();
        return false;
    }
    socketPath_ = path;
    return true;
}

bool clsMailslot::drain()
{
    if (buffer_.size() != MailslotMaxMessage)
        buffer_ = QByteArray(MailslotMaxMessage, '\0');
    // At 64 queued messages reading stops and the rest stays in the kernel's queue until a later
    // call, so memory use stays bounded.
    while (int(queue_.size()) < MailslotMaxQueue) {
        // data() is called anew for each datagram: a message that fills the whole buffer shares
        // its storage with the queued copy, and data() detaches the two before the next one is
        // written.
        iovec io {buffer_.data(), size_t(buffer_.size())};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        msghdr m {};
        m.msg_iov = &io;
        m.msg_iovlen = 1;
        m.msg_control = control;
        m.msg_controllen = sizeof control;
        // MSG_TRUNC: the datagram's real length, also when it did not fit.
        const ssize_t n = ::recvmsg(socket_, &m, MSG_DONTWAIT | MSG_TRUNC | MSG_CMSG_CLOEXEC);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // An empty socket is the normal end of the loop; any other error is reported as a
            // failed read.
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        // Stays false when no credentials arrive, so such a datagram is dropped. An empty
        // senderCheck_ accepts nobody.
        bool ours = false;
        for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS
                && c->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
                ucred cred {};
                std::memcpy(&cred, CMSG_DATA(c), sizeof cred);
                ours = senderCheck_ && senderCheck_(cred.uid);
            } else if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
                // Descriptors are never wanted: closed at once.
                const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                for (size_t i = 0; i < count; ++i) {
                    int fd = -1;
                    std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
                    ::close(fd);
                }
            }
        }
        // A datagram of 70000 bytes yields n = 70000 with only 65536 of them in the buffer, so it
        // is dropped, not cut short. MSG_CTRUNC drops one whose control data exceeded the room for
        // a single set of credentials. Dropped datagrams are already off the socket and do not
        // count as waiting.
        const bool whole = (m.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) == 0 && n <= MailslotMaxMessage;
        if (ours && whole)
            queue_.push_back(buffer_.left(qsizetype(n)));
    }
    return true;
}

int32_t clsMailslot::ReadData(QByteArray& abyData, int32_t& nSize)
{
    if (socket_ < 0)
        return -1;
    const bool readOk = drain();
    // A read error shows only once the queue is empty; messages received before it are still
    // handed out first. With three waiting, the call returns 2 and the next one 1.
    if (queue_.empty()) {
        if (readOk)
            return -1;
        abyData.clear();
        return 0;
    }
    abyData = std::move(queue_.front());
    queue_.pop_front();
    nSize = int32_t(abyData.size());
    return int32_t(queue_.size());
}

bool clsMailslot::SendData(const QString& szMailslot, const QByteArray& abyData, int32_t nSize, const QString& folder)
{
    if (nSize < 0 || nSize > abyData.size())
        return false;
    const QString path = MailslotPath(szMailslot, folder);
    sockaddr_un address {};
    if (path.isEmpty() || !fillAddress(path, address))
        return false;
    const int s = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    // MSG_DONTWAIT makes a full receiver queue a failure instead of a wait. Success means the
    // datagram was queued at the socket, not that the receiver kept it: its own size and sender
    // checks come later.
    const ssize_t sent = ::sendto(s, abyData.constData(), size_t(nSize), MSG_DONTWAIT,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const bool ok = sent == ssize_t(nSize);
    return ::close(s) == 0 && ok;
}

QString MailslotName(const QString& address)
{
    return MailslotPrefix + QStringLiteral("MORVA5_TO_TERVAN_DATA") + address;
}

// When the address cannot be found it is empty, and the name ends right after the fixed part.
QString MailslotName() { return MailslotName(GetIPAddress()); }

QString IPAddressOf(const QByteArray& hostName)
{
    if (hostName.isEmpty())
        return {};
    addrinfo hints {};
    hints.ai_family = AF_INET;
    // With one socket type given, getaddrinfo does not repeat each address for every type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(hostName.constData(), nullptr, &hints, &found) != 0 || !found)
        return {};
    QString text;
    for (addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_family == AF_INET && a->ai_addr) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            char dotted[INET_ADDRSTRLEN] = {};
            if (::inet_ntop(AF_INET, &in->sin_addr, dotted, sizeof dotted))
                text = QString::fromLatin1(dotted);
            break;
        }
    }
    ::freeaddrinfo(found);
    return text;
}

QString GetIPAddress()
{
    char name[64] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return IPAddressOf(QByteArray(name));
}

// Two 4-byte counts and two bytes per UTF-16 unit: "ab" and "c" take 8 + 6 = 14 bytes.
QByteArray EncodeMailslotMessage(const QString& first, const QString& second)
{
    VmByteStream s;
    // SetSize keeps one byte more than asked; GetByteArray returns the length.
    s.SetSize(int32_t(8 + 2 * (first.size() + second.size())));
    s.AddString(first);
    s.AddString(second);
    return s.GetByteArray();
}

bool DecodeMailslotMessage(const QByteArray& message, QString& second)
{
    if (message.isEmpty())
        return false;
    VmByteStream s;
    s.SetByteArray(message);
    try {
        // The first text is read only to move the cursor to the second.
        s.GetString();
        const QString path = s.GetString();
        second = path;
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

} // namespace ipc
