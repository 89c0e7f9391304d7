#pragma once
// The exchange server over a local stream socket: it accepts connections of
// this user only, cuts their frames and hands each transaction to a handler,
// as a DDE server's callback received them. The socket layer only frames;
// what a command, a poke or an advise means is the handler's.
//
// Order: one connection's frames run one after the other; a frame whose
// handler opens a modal dialog answers when the dialog has closed, while the
// dialog's event loop serves the other connections. What a connection may
// have waiting meanwhile is bounded (MaxQueuedFrames, MaxQueuedBytes). A
// handler that raises answers its frame with result 0; the server goes on. Advise links are kept in
// the order they were made; postAdvise asks the handler for the data of each
// link of the item and sends it to that link's connection.

#include "platform/ipc/ddeframe.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace ipc {

// The service's answers to the transactions of a client.
class DdeHandler {
public:
    virtual ~DdeHandler() = default;
    // Execute: ResultFack, or ResultNull when no command matched.
    virtual uint16_t execute(const QByteArray& data) = 0;
    // Poke on an item: ResultFack, or ResultNull for an unknown item.
    virtual uint16_t poke(const QByteArray& item, const QByteArray& data) = 0;
    // The data of one advise link of the item (the bytes sent as they are),
    // or nothing (no data for this link).
    virtual std::optional<QByteArray> adviseData(const QByteArray& item) = 0;
};

class DdeServer : public QObject {
    Q_OBJECT
public:
    // What one connection may have waiting while a frame of it runs (a
    // dialog open): a frame beyond either bound is answered with result 0
    // and the connection is closed.
    static constexpr int MaxQueuedFrames = 64;
    static constexpr qsizetype MaxQueuedBytes = 1024 * 1024;

    // Start results, as the server window reads them.
    enum StartResult : int16_t { Started = 0, NoFolder = 1, AlreadyRunning = 3 };

    DdeServer(QString service, DdeHandler& handler, QObject* parent = nullptr);
    ~DdeServer() override;

    // Takes the lock "<service>.lock" in folder and probes the socket
    // "<service>": AlreadyRunning when another server holds either. Otherwise
    // a stale socket is removed and the server listens (mode 0600);
    // listening() tells whether that succeeded (Started either way).
    StartResult start(const QString& folder);
    bool listening() const;
    void stop();

    // Sends the handler's data of each advise link on the item.
    void postAdvise(const QByteArray& item);

    // Decides on the socket descriptor of an accepted connection whether the
    // peer may talk to the server; the default compares the peer's user id
    // (SO_PEERCRED) with this process's.
    using PeerCheck = std::function<bool(qintptr descriptor)>;
    void setPeerCheck(PeerCheck check) { peerCheck_ = std::move(check); }
    static bool sameUser(qintptr descriptor);

    QString socketPath() const { return socketPath_; }
    int connectionCount() const;

private:
    struct Connection;
    void accept();
    void readFrom(const std::shared_ptr<Connection>& c);
    void pump(const std::shared_ptr<Connection>& c);
    void handle(const std::shared_ptr<Connection>& c, const Frame& f);
    void send(Connection& c, const Frame& f);
    void drop(const std::shared_ptr<Connection>& c);

    QString service_;
    DdeHandler& handler_;
    PeerCheck peerCheck_;
    std::unique_ptr<QLocalServer> server_;
    QString socketPath_;
    int lockFd_ = -1;
    std::vector<std::shared_ptr<Connection>> connections_;
    struct Link {
        std::weak_ptr<Connection> connection;
        QByteArray item;
    };
    std::vector<Link> links_;
};

} // namespace ipc
