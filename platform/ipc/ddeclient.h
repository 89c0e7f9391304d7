#pragma once
// A client of the exchange server, for tests and the test console tool: the
// programs that use the server are other programs. Each call sends one frame
// and waits for its result while running the event loop, so it also works
// against a server in the same process. Advise data that arrives meanwhile is
// kept in order until read. A wait ends on its answer; the default limit,
// two minutes, is only there so that a server that hangs ends the wait: a
// busy machine answers late, never wrongly.

#include "platform/ipc/ddeframe.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <utility>

class QLocalSocket;

namespace ipc {

class DdeClient {
public:
    static constexpr int DefaultWaitMs = 120000;

    DdeClient();
    ~DdeClient();

    // Connects to the socket at path and sends CONNECT; true when accepted.
    bool connectTo(const QString& socketPath, const QByteArray& service, const QByteArray& topic,
                   int timeoutMs = DefaultWaitMs);
    bool isConnected() const;

    // Each returns the server's result code, or nothing on a time-out or a
    // closed connection.
    std::optional<uint16_t> execute(const QByteArray& data, int timeoutMs = DefaultWaitMs);
    std::optional<uint16_t> poke(const QByteArray& item, const QByteArray& data, int timeoutMs = DefaultWaitMs);
    std::optional<uint16_t> adviseStart(const QByteArray& item, int timeoutMs = DefaultWaitMs);
    std::optional<uint16_t> adviseStop(const QByteArray& item, int timeoutMs = DefaultWaitMs);
    std::optional<uint16_t> request(const QByteArray& item, int timeoutMs = DefaultWaitMs);
    void disconnectFromServer();

    // The next advise data (item, data), waiting up to timeoutMs.
    std::optional<std::pair<QByteArray, QByteArray>> nextAdvise(int timeoutMs = DefaultWaitMs);

    // Sends raw bytes (tests of broken frames).
    void sendRaw(const QByteArray& bytes);
    // Waits up to timeoutMs for the server to close the connection.
    bool waitClosed(int timeoutMs = DefaultWaitMs);

private:
    std::optional<uint16_t> call(Frame f, int timeoutMs);
    bool readSome();

    std::unique_ptr<QLocalSocket> socket_;
    FrameReader reader_;
    uint32_t sequence_ = 0;
    std::deque<Frame> results_;
    std::deque<std::pair<QByteArray, QByteArray>> advises_;
    bool broken_ = false;
};

} // namespace ipc
