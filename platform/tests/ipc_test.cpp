/*
 * Checks a private runtime folder, a frame format and a server with its clients over a local
 * socket, all within one process. The server hands execute, poke and advise requests to a handler,
 * and the two handlers here differ in what a poke does: one queues replies for advise links, the
 * other holds the poke inside a nested event loop. A server test prepares the folder, gives the
 * handler its server pointer where pokes need it, starts the server, and only then connects
 * clients by socket path, service and topic.
 */
#include "platform/ipc/ddeclient.h"
#include "platform/ipc/ddeframe.h"
#include "platform/ipc/ddeserver.h"
#include "platform/ipc/runtimefolder.h"
#include "testsupport/patience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <sys/stat.h>

namespace {

// Uses lstat, so a symbolic link reports its own mode and not its target's. The mask drops the
// file type bits: a directory with st_mode 040700 gives "700".
QString modeOf(const QString& path)
{
    // Zeroed first, so a path that cannot be examined yields "0" and fails the comparison instead
    // of comparing stray memory.
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return QString::number(st.st_mode & 07777, 8);
}

// Answers like a small service: EXECUTE "GO" acknowledges, POKE on "ITEM"
// acknowledges and posts the poked data to "ITEM" links; each advise
// fetches the next queued reply.
class EchoHandler : public ipc::DdeHandler {
public:
    // Set after construction, because the server itself needs the handler first. poke uses it
    // unchecked, so it must be set before "ITEM" is poked.
    ipc::DdeServer* server = nullptr;
    // First in, first out: poke appends and each advise fetch takes from the front. What no link
    // fetches stays for the next advise.
    QList<QByteArray> replies;
    // Records refused commands too, so an empty list proves that no EXECUTE reached the handler.
    QList<QByteArray> executed;
    uint16_t execute(const QByteArray& data) override
    {
        executed << data;
        // A prefix match: "GO now" is acknowledged, "STOP" is not.
        return data.startsWith("GO") ? ipc::ResultFack : ipc::ResultNull;
    }
    uint16_t poke(const QByteArray& item, const QByteArray& data) override
    {
        if (item != "ITEM")
            return ipc::ResultNull;
        // Two copies go in before postAdvise, since the links' fetches draw on this list. With two
        // links both are used; with one link the second copy is left over.
        replies << data << data;
        server->postAdvise(item);
        return ipc::ResultFack;
    }
    std::optional<QByteArray> adviseData(const QByteArray&) override
    {
        // takeFirst needs a non-empty list, so a link that finds nothing queued gets no data.
        if (replies.isEmpty())
            return std::nullopt;
        return replies.takeFirst();
    }
};

// POKE on "DIALOG" holds its connection as an open modal dialog does: it
// runs whileOpen, then serves events until the connection count drops below
// what it was, or holdMs pass (by default a hang guard only). EXECUTE "GO"
// acknowledges; "FAIL" raises.
class IpcDialogHandler : public ipc::DdeHandler {
public:
    ipc::DdeServer* server = nullptr;
    std::function<void()> whileOpen;
    // A test in which no connection closes during the dialog must lower this, or the poke lasts
    // for the whole guard time.
    int holdMs = testsupport::kHangGuardMs;
    uint16_t execute(const QByteArray& data) override
    {
        if (data == "FAIL")
            throw std::runtime_error("failed");
        return data == "GO" ? ipc::ResultFack : ipc::ResultNull;
    }
    uint16_t poke(const QByteArray& item, const QByteArray&) override
    {
        if (item != "DIALOG")
            return ipc::ResultNull;
        // Counted before whileOpen runs, so a connection that closes during the callback already
        // ends the loop below. Counted afterwards, that drop would be missed.
        const int open = server->connectionCount();
        if (whileOpen)
            whileOpen();
        QDeadlineTimer deadline(holdMs);
        // Processing events inside the poke is what lets sockets be read and other connections be
        // answered while this call has not yet returned.
        while (server->connectionCount() >= open && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return ipc::ResultFack;
    }
    std::optional<QByteArray> adviseData(const QByteArray&) override { return std::nullopt; }
};

// Member order matters: folder is built from dir, and server refers to handler. Destruction runs
// in reverse, so the server goes before its handler, and the temporary directory goes last.
struct IpcServerFixture {
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/run");
    EchoHandler handler;
    ipc::DdeServer server{QStringLiteral("TervanServer"), handler};
    IpcServerFixture()
    {
        handler.server = &server;
        // An ASSERT cannot be used in a constructor because it returns a value-less result, so a
        // failure here is reported and the test body still runs.
        EXPECT_TRUE(ipc::prepareRuntimeFolder(folder));
    }
};

// Sets just the fields the tests vary; everything else in the frame keeps its default.
ipc::Frame ipcFrame(uint8_t type, uint32_t seq, QByteArray name = {}, QByteArray data = {})
{
    ipc::Frame f;
    f.type = type;
    f.sequence = seq;
    f.name1 = std::move(name);
    f.data = std::move(data);
    return f;
}

} // namespace

TEST(IpcRuntimeFolder, MadePrivateAndRefusedWhenNotOurs)
{
    QTemporaryDir dir;
    const QString made = dir.path() + QStringLiteral("/tervan13");
    QString error;
    ASSERT_TRUE(ipc::prepareRuntimeFolder(made, &error)) << error.toStdString();
    EXPECT_EQ(modeOf(made), QStringLiteral("700"));
    EXPECT_TRUE(ipc::prepareRuntimeFolder(made)); // the second time it is found

    // This folder exists beforehand with access for others, and the call must fail and give a
    // reason.
    const QString open = dir.path() + QStringLiteral("/open");
    ::mkdir(QFile::encodeName(open).constData(), 0755);
    EXPECT_FALSE(ipc::prepareRuntimeFolder(open, &error));
    EXPECT_FALSE(error.isEmpty());

    // The target is the folder accepted above, so the refusal can only come from the path being a
    // link.
    const QString link = dir.path() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(made, link));
    EXPECT_FALSE(ipc::prepareRuntimeFolder(link));

    const QString file = dir.path() + QStringLiteral("/file");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(ipc::prepareRuntimeFolder(file));
}

TEST(IpcRuntimeFolder, FollowsTheRuntimeDirectory)
{
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    // The environment belongs to the whole process, so the old value is kept and put back for
    // later tests. The check in between is an EXPECT, which does not leave the test before the
    // restore.
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    EXPECT_EQ(ipc::runtimeFolder(), dir.path() + QStringLiteral("/tervan13"));
    // A null array means the variable was not set, which is different from set but empty; only the
    // former is undone by unsetting.
    if (old.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", old);
}

TEST(IpcFrame, RoundTripsPartialAndRefusesBrokenFrames)
{
    // The explicit size of 4 keeps the trailing NUL byte, which a plain C string would lose.
    ipc::Frame poke = ipcFrame(ipc::FramePoke, 7, "SET_TENDON", QByteArray("\x83\x65,\0", 4));
    const QByteArray bytes = ipc::encodeFrame(poke) + ipc::encodeFrame(ipcFrame(ipc::FrameExecute, 8, {}, "X"));
    ipc::FrameReader r;
    ipc::Frame f;
    // Fed one byte at a time, the frame appears only when complete.
    int ready = 0;
    for (char b : bytes) {
        r.append(QByteArray(1, b));
        // Drains the reader after each byte, so the second frame must be found at the right
        // boundary behind the first.
        while (r.next(f) == ipc::FrameReader::Ready) {
            ++ready;
            if (ready == 1) {
                EXPECT_EQ(f.type, ipc::FramePoke);
                EXPECT_EQ(f.sequence, 7u);
                EXPECT_EQ(f.name1, "SET_TENDON");
                EXPECT_EQ(f.data, poke.data);
            } else {
                EXPECT_EQ(f.data, "X");
            }
        }
    }
    EXPECT_EQ(ready, 2);

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The length is little-endian: 01 00 01 00 is 0x00010001. Only 16 bytes follow, so the reader
    // must refuse on the length alone and not wait for the rest.
    const QByteArray huge = QByteArray::fromHex("01000100") + QByteArray(16, '\0'); // length 65537
    // The real name is 4 bytes long. Raising its count to 50 leaves the frame's own length
    // unchanged, so the frame is complete but inconsistent inside.
    QByteArray shortName = ipc::encodeFrame(ipcFrame(ipc::FrameAdvStop, 1, "ITEM"));
    shortName[9] = 50; // the name's length runs past the frame
    QByteArray unknown = ipc::encodeFrame(ipcFrame(ipc::FrameDisconnect, 1));
    unknown[4] = char(0x33);
    for (const Case& c : {Case{"oversized", huge}, Case{"field past the end", shortName}, Case{"unknown type", unknown}}) {
        ipc::FrameReader b;
        b.append(c.bytes);
        EXPECT_EQ(b.next(f), ipc::FrameReader::Broken) << c.what;
    }
}

TEST(IpcServer, AnswersInOrderAndWalksAdviseLinks)
{
    IpcServerFixture fx;
    ASSERT_EQ(fx.server.start(fx.folder), ipc::DdeServer::Started);
    ASSERT_TRUE(fx.server.listening());
    EXPECT_EQ(modeOf(fx.server.socketPath()), QStringLiteral("600"));

    ipc::DdeClient a, b;
    ASSERT_TRUE(a.connectTo(fx.server.socketPath(), "TervanServer", "AnyTopic"));
    // The two clients name different topics and both are accepted; the service name is the same.
    ASSERT_TRUE(b.connectTo(fx.server.socketPath(), "TervanServer", "TervanTopic"));
    EXPECT_EQ(a.execute("GO now"), ipc::ResultFack);
    EXPECT_EQ(a.execute("STOP"), ipc::ResultNull);
    // REQUEST gets 0 even for the item that can be poked and advised, and the connection stays
    // usable.
    EXPECT_EQ(a.request("ITEM"), ipc::ResultNull);
    EXPECT_EQ(a.poke("OTHER", "x"), ipc::ResultNull);
    EXPECT_EQ(a.adviseStart("ITEM"), ipc::ResultTrue);
    EXPECT_EQ(b.adviseStart("ITEM"), ipc::ResultTrue);

    // Two replies queued: each link in creation order fetches one.
    EXPECT_EQ(b.poke("ITEM", "first"), ipc::ResultFack);
    auto ga = a.nextAdvise();
    auto gb = b.nextAdvise();
    ASSERT_TRUE(ga && gb);
    EXPECT_EQ(ga->second, "first");
    EXPECT_EQ(gb->second, "first");

    // After ADVSTOP only b's link remains, and the second reply stays queued.
    EXPECT_EQ(a.adviseStop("ITEM"), ipc::ResultTrue);
    // This poke queues "second" twice. The one remaining link takes one copy, which leaves the
    // single reply counted at the end.
    EXPECT_EQ(b.poke("ITEM", "second"), ipc::ResultFack);
    EXPECT_FALSE(a.nextAdvise(100));
    gb = b.nextAdvise();
    ASSERT_TRUE(gb);
    EXPECT_EQ(gb->second, "second");
    EXPECT_EQ(fx.handler.replies.size(), 1);
}

TEST(IpcServer, ClosesBrokenForeignAndUnannouncedConnections)
{
    IpcServerFixture fx;
    ASSERT_EQ(fx.server.start(fx.folder), ipc::DdeServer::Started);

    {   // A frame before CONNECT ends the connection unanswered.
        // A bare socket is used because connectTo would send the CONNECT that this case must leave
        // out.
        QLocalSocket raw;
        raw.connectToServer(fx.server.socketPath());
        ASSERT_TRUE(raw.waitForConnected(testsupport::kHangGuardMs));
        raw.write(ipc::encodeFrame(ipcFrame(ipc::FrameExecute, 1, {}, "GO")));
        raw.flush();
        testsupport::waitUntil([&raw] {
            raw.waitForReadyRead(1);
            return raw.state() != QLocalSocket::ConnectedState;
        });
        EXPECT_NE(raw.state(), QLocalSocket::ConnectedState);
        EXPECT_EQ(raw.readAll(), QByteArray());
        EXPECT_TRUE(fx.handler.executed.isEmpty());
    }
    {   // CONNECT to another service is refused.
        ipc::DdeClient c;
        EXPECT_FALSE(c.connectTo(fx.server.socketPath(), "WrongService", "t", 500));
    }
    {   // An oversized frame closes the connection unread.
        ipc::DdeClient c;
        ASSERT_TRUE(c.connectTo(fx.server.socketPath(), "TervanServer", "t"));
        c.sendRaw(QByteArray::fromHex("01000100") + QByteArray(64, 'x'));
        EXPECT_TRUE(c.waitClosed());
    }
    fx.handler.executed.clear();
    // Refuses every peer, including this process, and is set while the server is already running.
    fx.server.setPeerCheck([](qintptr) { return false; });
    ipc::DdeClient foreign;
    EXPECT_FALSE(foreign.connectTo(fx.server.socketPath(), "TervanServer", "t", 500));
    EXPECT_TRUE(fx.handler.executed.isEmpty());
}

TEST(IpcServer, SecondServerFindsTheFirstAndLeavesItServing)
{
    IpcServerFixture fx;
    ASSERT_EQ(fx.server.start(fx.folder), ipc::DdeServer::Started);
    EchoHandler other;
    ipc::DdeServer second(QStringLiteral("TervanServer"), other);
    EXPECT_EQ(second.start(fx.folder), ipc::DdeServer::AlreadyRunning);
    EXPECT_FALSE(second.listening());
    ipc::DdeClient c;
    ASSERT_TRUE(c.connectTo(fx.server.socketPath(), "TervanServer", "t"));
    EXPECT_EQ(c.execute("GO"), ipc::ResultFack);

    // A stale socket without a lock holder is replaced.
    fx.server.stop();
    // An ordinary file stands where the socket would be. The first server has stopped, so the name
    // is free to take over.
    QFile stale(fx.folder + QStringLiteral("/TervanServer"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_EQ(second.start(fx.folder), ipc::DdeServer::Started);
    EXPECT_TRUE(second.listening());
    EXPECT_EQ(second.start(QString()), ipc::DdeServer::NoFolder);
}

// While a connection's frame holds a dialog open, what that connection may
// send meanwhile is bounded: the frame beyond the bound is answered with 0
// and the connection closes. A handler that raises answers 0. Other
// connections are served throughout.
TEST(IpcServer, BoundsWhatAConnectionQueuesAndSurvivesAFailingHandler)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/run");
    ASSERT_TRUE(ipc::prepareRuntimeFolder(folder));
    IpcDialogHandler handler;
    ipc::DdeServer server(QStringLiteral("TervanServer"), handler);
    handler.server = &server;
    ASSERT_EQ(server.start(folder), ipc::DdeServer::Started);

    ipc::DdeClient other;
    ASSERT_TRUE(other.connectTo(server.socketPath(), "TervanServer", "t"));
    EXPECT_EQ(other.execute("FAIL"), ipc::ResultNull);
    EXPECT_EQ(other.execute("GO"), ipc::ResultFack);

    // Each row crosses one bound. For the large frames, dividing and adding one always exceeds
    // MaxQueuedBytes, while 60 * 1024 = 61440 data bytes keep each frame below the refused length
    // of 65537.
    const struct {
        int frames;
        qsizetype dataBytes;
    } floods[] = {
        {ipc::DdeServer::MaxQueuedFrames + 1, 4},                                // many small frames
        {int(ipc::DdeServer::MaxQueuedBytes / (60 * 1024)) + 1, 60 * 1024},      // a few large ones
    };
    for (const auto& flood : floods) {
        ipc::DdeClient c;
        ASSERT_TRUE(c.connectTo(server.socketPath(), "TervanServer", "t"));
        // Captures this round's locals by reference, so it must be replaced before "DIALOG" is
        // poked again after the round ends.
        handler.whileOpen = [&] {
            QByteArray bytes;
            for (int i = 0; i < flood.frames; ++i)
                bytes += ipc::encodeFrame(ipcFrame(ipc::FrameExecute, uint32_t(100 + i), {}, QByteArray(flood.dataBytes, 'G')));
            c.sendRaw(bytes);
            // The other connection is answered while the dialog is open.
            EXPECT_EQ(other.execute("GO"), ipc::ResultFack);
        };
        // The flood closes c while its poke is still being handled. The count falls from 2 to 1,
        // which ends the handler's loop, but its acknowledgement has no connection left to go to.
        EXPECT_EQ(c.poke("DIALOG", "x"), std::nullopt) << flood.frames; // closed before its answer
        EXPECT_TRUE(c.waitClosed()) << flood.frames;
        EXPECT_EQ(server.connectionCount(), 1) << flood.frames;
    }
    EXPECT_EQ(other.execute("GO"), ipc::ResultFack);

    // Within the bound, frames sent while the dialog is open wait and run.
    ipc::DdeClient patient;
    ASSERT_TRUE(patient.connectTo(server.socketPath(), "TervanServer", "t"));
    // Nobody disconnects in this part, so the dialog ends by this deadline and not by the
    // connection count.
    handler.holdMs = 300;
    handler.whileOpen = [&] {
        QByteArray bytes;
        // Exactly the bound, one frame fewer than in the flood above, so the connection must
        // survive.
        for (int i = 0; i < ipc::DdeServer::MaxQueuedFrames; ++i)
            bytes += ipc::encodeFrame(ipcFrame(ipc::FrameExecute, uint32_t(1000 + i), {}, "GO"));
        patient.sendRaw(bytes);
    };
    EXPECT_EQ(patient.poke("DIALOG", "x"), ipc::ResultFack);
    EXPECT_TRUE(patient.isConnected());
    EXPECT_EQ(patient.execute("GO"), ipc::ResultFack);
}
