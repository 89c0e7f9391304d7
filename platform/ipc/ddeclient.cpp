/*
 * Drives one client connection by polling. Requests funnel through call, which numbers a frame,
 * writes it and waits for the result with the same number. Both call and nextAdvise take in bytes
 * through readSome, which sorts frames into two queues, so either one may collect what the other
 * is waiting for. Event processing between polls lets other objects of this thread run during a
 * wait.
 */
#include "platform/ipc/ddeclient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>

namespace ipc {

DdeClient::DdeClient() = default;
DdeClient::~DdeClient() = default;

bool DdeClient::connectTo(const QString& socketPath, const QByteArray& service, const QByteArray& topic,
                          int timeoutMs)
{
    socket_ = std::make_unique<QLocalSocket>();
    socket_->connectToServer(socketPath);
    // One deadline covers both steps: what connecting uses up is taken from the wait for the
    // CONNECT answer.
    QDeadlineTimer deadline(timeoutMs);
    while (socket_->state() == QLocalSocket::ConnectingState && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (socket_->state() != QLocalSocket::ConnectedState)
        return false;
    Frame f;
    f.type = FrameConnect;
    f.name1 = service;
    f.name2 = topic;
    const std::optional<uint16_t> code = call(std::move(f), int(deadline.remainingTime()));
    return code && *code == ResultTrue;
}

bool DdeClient::isConnected() const
{
    return socket_ && !broken_ && socket_->state() == QLocalSocket::ConnectedState;
}

// Cuts every complete frame from the bytes at hand without waiting; a partial frame stays in
// reader_ for the next round.
bool DdeClient::readSome()
{
    if (!socket_)
        return false;
    if (socket_->bytesAvailable() > 0)
        reader_.append(socket_->readAll());
    for (;;) {
        Frame f;
        const FrameReader::Status s = reader_.next(f);
        if (s == FrameReader::NeedMore)
            break;
        if (s == FrameReader::Broken) {
            // Remembered in a field, since the frame boundaries are lost from here on: later calls
            // return nothing instead of waiting.
            broken_ = true;
            return false;
        }
        if (f.type == FrameAdvData)
            advises_.emplace_back(f.name1, f.data);
        else
            results_.push_back(std::move(f));
    }
    return true;
}

std::optional<uint16_t> DdeClient::call(Frame f, int timeoutMs)
{
    if (!socket_ || broken_)
        return std::nullopt;
    // The number ties answer to request; the first frame sent carries 1.
    f.sequence = ++sequence_;
    socket_->write(encodeFrame(f));
    socket_->flush();
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readSome();
        // Matching by number keeps a late answer to an earlier, timed-out call from being taken
        // for this one.
        for (auto it = results_.begin(); it != results_.end(); ++it) {
            if (it->sequence == f.sequence) {
                const uint16_t code = it->code;
                results_.erase(it);
                return code;
            }
        }
        // Tested after reading and searching, so an answer that has already arrived is returned
        // even if the time is up or the server has closed.
        if (broken_ || socket_->state() != QLocalSocket::ConnectedState || deadline.hasExpired())
            return std::nullopt;
        // A server in this same thread can only answer while events are processed here.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Blocks for at most a millisecond, and only with nothing to read, so the loop neither
        // spins nor delays bytes already there.
        if (socket_->bytesAvailable() == 0)
            socket_->waitForReadyRead(1);
    }
}

std::optional<uint16_t> DdeClient::execute(const QByteArray& data, int timeoutMs)
{
    Frame f;
    f.type = FrameExecute;
    f.data = data;
    return call(std::move(f), timeoutMs);
}

std::optional<uint16_t> DdeClient::poke(const QByteArray& item, const QByteArray& data, int timeoutMs)
{
    Frame f;
    f.type = FramePoke;
    f.name1 = item;
    f.data = data;
    return call(std::move(f), timeoutMs);
}

std::optional<uint16_t> DdeClient::adviseStart(const QByteArray& item, int timeoutMs)
{
    Frame f;
    f.type = FrameAdvStart;
    f.name1 = item;
    return call(std::move(f), timeoutMs);
}

std::optional<uint16_t> DdeClient::adviseStop(const QByteArray& item, int timeoutMs)
{
    Frame f;
    f.type = FrameAdvStop;
    f.name1 = item;
    return call(std::move(f), timeoutMs);
}

std::optional<uint16_t> DdeClient::request(const QByteArray& item, int timeoutMs)
{
    Frame f;
    f.type = FrameRequest;
    f.name1 = item;
    return call(std::move(f), timeoutMs);
}

void DdeClient::disconnectFromServer()
{
    if (!socket_)
        return;
    // Written directly and not through call, because the server drops the connection on this frame
    // without sending a result.
    Frame f;
    f.type = FrameDisconnect;
    f.sequence = ++sequence_;
    socket_->write(encodeFrame(f));
    socket_->flush();
    socket_->disconnectFromServer();
}

std::optional<std::pair<QByteArray, QByteArray>> DdeClient::nextAdvise(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readSome();
        // Queued data is handed out before the failure tests, so what came in before a close or a
        // broken frame can still be read.
        if (!advises_.empty()) {
            auto a = std::move(advises_.front());
            advises_.pop_front();
            return a;
        }
        if (!socket_ || broken_ || deadline.hasExpired())
            return std::nullopt;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (socket_->state() == QLocalSocket::ConnectedState && socket_->bytesAvailable() == 0)
            socket_->waitForReadyRead(1);
    }
}

void DdeClient::sendRaw(const QByteArray& bytes)
{
    if (!socket_)
        return;
    socket_->write(bytes);
    socket_->flush();
}

bool DdeClient::waitClosed(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (socket_ && socket_->state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        socket_->waitForReadyRead(1);
        // Bytes are discarded here without passing through reader_, so results and advise data
        // arriving during this wait do not reach the queues.
        if (socket_->bytesAvailable() > 0)
            socket_->readAll();
    }
    return !socket_ || socket_->state() != QLocalSocket::ConnectedState;
}

} // namespace ipc
