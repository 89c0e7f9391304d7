#pragma once
// The receiving slot for the terrain product's messages: a non-blocking Unix
// datagram socket in this user's runtime folder (mode 0700), the socket
// itself 0600. A slot name "\\.\mailslot\NAME" is the socket NAME in that
// folder. One receiver per name: "NAME.lock" is locked for the slot's life,
// so a second receiver of the same name is refused, as a second slot of one
// name was.
//
// Every datagram carries its sender's user (the socket asks for sender
// credentials); only those of this user, at most MailslotMaxMessage bytes
// and received whole, are kept. Waiting datagrams are moved into a queue of
// at most MailslotMaxQueue, so that the count of messages still waiting
// holds.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>

#include <sys/types.h>

namespace ipc {

inline constexpr int32_t MailslotMaxMessage = 64 * 1024;
inline constexpr int MailslotMaxQueue = 64;
inline const QString MailslotPrefix = QStringLiteral("\\\\.\\mailslot\\");

// The socket path of a slot name in folder (the runtime folder when folder
// is empty): empty when the name does not start with MailslotPrefix, the
// rest is not one plain file name, or the folder is refused.
QString MailslotPath(const QString& szMailslot, const QString& folder = {});

class clsMailslot {
public:
    // folder: where the slot's socket lives; empty: the runtime folder.
    explicit clsMailslot(QString folder = {});
    ~clsMailslot();
    clsMailslot(const clsMailslot&) = delete;
    clsMailslot& operator=(const clsMailslot&) = delete;

    // Creates the receiving slot of that name, closing any held before.
    // False when the name or folder is refused, another receiver holds the
    // name, or the socket cannot be made.
    bool SlotOpen(const QString& szMailslot);

    // Hands out the next waiting message in abyData: the number still
    // waiting after it (0 or more), with nSize set to its size. -1 when
    // nothing waits or no slot is open. 0 with nSize unchanged and abyData
    // empty when reading the socket failed with nothing queued.
    int32_t ReadData(QByteArray& abyData, int32_t& nSize);

    // Sends the first nSize bytes of abyData as one message to the slot of
    // that name; false when no such slot takes it.
    static bool SendData(const QString& szMailslot, const QByteArray& abyData, int32_t nSize,
                         const QString& folder = {});

    bool IsOpen() const { return socket_ >= 0; }

    // Which sender users are accepted (tests); by default this user only.
    void setSenderCheck(std::function<bool(uid_t)> check) { senderCheck_ = std::move(check); }

private:
    void close();
    // Moves what waits on the socket into the queue; false on a read error.
    bool drain();

    QString folder_;
    QString socketPath_;
    int socket_ = -1;
    int lock_ = -1;
    std::deque<QByteArray> queue_;
    QByteArray buffer_;
    std::function<bool(uid_t)> senderCheck_;
};

// The terrain product's slot: "\\.\mailslot\MORVA5_TO_TERVAN_DATA" followed
// directly by the address (none when it is empty).
QString MailslotName(const QString& address);
QString MailslotName();

// The local host's first IPv4 address, dotted ("192.168.1.5"); empty on any
// failure.
QString GetIPAddress();
// The same for a given host name.
QString IPAddressOf(const QByteArray& hostName);

// A message of the terrain product: two texts in the byte stream's encoding.
QByteArray EncodeMailslotMessage(const QString& first, const QString& second);
// Its second text; false (path untouched) when the message does not decode:
// a length that is negative or runs past the end. Bytes after the second
// text are ignored.
bool DecodeMailslotMessage(const QByteArray& message, QString& second);

} // namespace ipc
