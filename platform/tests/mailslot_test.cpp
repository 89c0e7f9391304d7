// The byte stream's encodings, bounds and cursor rules, and the terrain
// product's slot on a temporary runtime folder: queueing with the count
// still waiting, the datagrams that are dropped, the one-receiver lock, the
// slot name and the decoding of a message.

#include "platform/ipc/mailslot.h"
#include "platform/ipc/vmbytestream.h"

#include "common/vb/vberror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using ipc::VmByteStream;

namespace {

QByteArray hexBytes(const char* hex) { return QByteArray::fromHex(hex); }

// True only for a VbError with this one number. No error, or a VbError with another number, gives
// false; an exception of another type passes through and fails the test.
bool raisesSubscript(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number() == int32_t(vb::ErrNo::SubscriptOutOfRange);
    }
    return false;
}

} // namespace

TEST(VmByteStream, EachKindIsWrittenLittleEndianAndReadBack)
{
    // One row gives the write, the exact bytes expected in hex, and the read that must return the
    // same value.
    struct Row {
        const char* what;
        std::function<void(VmByteStream&)> add;
        const char* bytes;
        std::function<bool(VmByteStream&)> readsBack;
    };
    // A string is a four-byte count of bytes, not characters, followed by UTF-16 little-endian
    // text. "A数" has two code units, so the count is 4, then 41 00 and 70 65.
    const std::vector<Row> rows = {
        {"byte", [](VmByteStream& s) { s.AddByte(0xAB); }, "ab", [](VmByteStream& s) { return s.GetByte() == 0xAB; }},
        {"integer", [](VmByteStream& s) { s.AddInteger(-2); }, "feff",
         [](VmByteStream& s) { return s.GetInteger() == -2; }},
        {"long -1", [](VmByteStream& s) { s.AddLong(-1); }, "ffffffff", [](VmByteStream& s) { return s.GetLong() == -1; }},
        {"long", [](VmByteStream& s) { s.AddLong(0x12345678); }, "78563412",
         [](VmByteStream& s) { return s.GetLong() == 0x12345678; }},
        {"double 1.0", [](VmByteStream& s) { s.AddDouble(1.0); }, "000000000000f03f",
         [](VmByteStream& s) { return s.GetDouble() == 1.0; }},
        {"string", [](VmByteStream& s) { s.AddString(QStringLiteral("A数")); }, "0400000041007065",
         [](VmByteStream& s) { return s.GetString() == QStringLiteral("A数"); }},
        // A surrogate pair counts as two code units.
        {"surrogate pair", [](VmByteStream& s) { s.AddString(QString::fromUtf8("\xF0\xA0\x80\x8B")); },
         "0400000040d80bdc", [](VmByteStream& s) { return s.GetString() == QString::fromUtf8("\xF0\xA0\x80\x8B"); }},
    };
    for (const Row& r : rows) {
        VmByteStream s;
        s.SetSize(16);
        EXPECT_EQ(s.BufferSize(), 17) << r.what; // aSize + 1
        r.add(s);
        // The array holds only what was written, not the 17 bytes of the buffer.
        EXPECT_EQ(s.GetByteArray(), hexBytes(r.bytes)) << r.what;
        EXPECT_EQ(s.ReadCursor(), 0) << r.what; // writing never moves the cursor
        EXPECT_TRUE(r.readsBack(s)) << r.what;
        // Reading must consume exactly the bytes written, the string's count included.
        EXPECT_EQ(s.ReadCursor(), s.Length()) << r.what;
    }
}

TEST(VmByteStream, SetSizeKeepsTheLengthAndSetByteArrayKeepsTheCursor)
{
    VmByteStream s;
    s.SetSize(3);
    s.AddInteger(7);
    s.SetSize(7); // cleared, but writing goes on at offset 2
    EXPECT_EQ(s.Length(), 2);
    s.AddInteger(9);
    // The 7 written first was wiped by the second SetSize, so offsets 0 and 1 are zero, and the 9
    // follows at offset 2.
    EXPECT_EQ(s.GetByteArray(), hexBytes("00000900"));

    VmByteStream r;
    r.SetByteArray(hexBytes("0102030405"));
    EXPECT_EQ(r.Length(), 5);
    EXPECT_EQ(r.GetByteArray(), hexBytes("0102030405"));
    EXPECT_EQ(r.GetInteger(), 0x0201);
    r.SetByteArray(hexBytes("a0a1a2a3a4"));
    // GetInteger moved the cursor to 2, and the new array does not reset it, so the third byte is
    // read.
    EXPECT_EQ(r.GetByte(), 0xA2); // the old cursor
    r.ResetReadCursor();
    EXPECT_EQ(r.GetByte(), 0xA0);
}

TEST(VmByteStream, AnOddByteCountDropsTheLastByteButConsumesIt)
{
    VmByteStream s;
    // The count is 3, so the text covers 41 00 42. Only the first pair makes a character; the
    // cursor still moves 4 + 3 = 7, onto the 00 before 07.
    s.SetByteArray(hexBytes("0300000041004200") + hexBytes("07"));
    EXPECT_EQ(s.GetString(), QStringLiteral("A"));
    EXPECT_EQ(s.ReadCursor(), 7);
    EXPECT_EQ(s.GetByte(), 0x00);
}

TEST(VmByteStream, AValueOutsideOrRunningPastTheBufferRaisesAndTakesNothing)
{
    // Writing: at the end, and starting inside but running past it.
    VmByteStream w;
    w.SetSize(2); // 3 bytes
    w.AddByte(1);
    // One of the three bytes is used, and a long would need offsets 1 to 4. Nothing may be written
    // in part, so the length stays 1.
    EXPECT_TRUE(raisesSubscript([&] { w.AddLong(5); }));
    EXPECT_TRUE(raisesSubscript([&] { w.AddString(QStringLiteral("x")); })); // count fits, text not
    EXPECT_EQ(w.Length(), 1);
    // Fits exactly into offsets 1 and 2, which shows that the failed writes took no room. The
    // buffer is then full.
    w.AddInteger(0x0302);
    EXPECT_TRUE(raisesSubscript([&] { w.AddByte(9); }));
    EXPECT_EQ(w.GetByteArray(), hexBytes("010203"));

    VmByteStream r;
    r.SetByteArray(hexBytes("010203"));
    EXPECT_TRUE(raisesSubscript([&] { r.GetLong(); }));
    EXPECT_TRUE(raisesSubscript([&] { r.GetDouble(); }));
    EXPECT_EQ(r.ReadCursor(), 0);
    EXPECT_EQ(r.GetInteger(), 0x0201);
    // One byte is left and an integer needs two. The cursor must stay put, so the single byte can
    // still be read next.
    EXPECT_TRUE(raisesSubscript([&] { r.GetInteger(); }));
    EXPECT_EQ(r.GetByte(), 3);
    EXPECT_TRUE(raisesSubscript([&] { r.GetByte(); }));

    // A text longer than what is left, or negative: neither count nor text.
    for (const char* bytes : {"0a0000004100", "ffffffff4100"}) {
        // The first count is 10 with two bytes left, the second is -1. The count itself can be
        // read in both cases, yet the cursor must end back at 0.
        VmByteStream t;
        t.SetByteArray(hexBytes(bytes));
        EXPECT_TRUE(raisesSubscript([&] { t.GetString(); })) << bytes;
        EXPECT_EQ(t.ReadCursor(), 0) << bytes;
    }

    // No buffer was ever set, so even asking for the array raises.
    VmByteStream empty;
    EXPECT_TRUE(raisesSubscript([&] { empty.GetByteArray(); }));
    EXPECT_TRUE(raisesSubscript([&] { empty.GetByte(); }));
}

namespace {

// The fixture does not create folder; opening a slot does that. Sender and receiver must use the
// same name and folder to meet.
struct SlotFixture : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/run");
    QString name = ipc::MailslotName(QStringLiteral("10.0.0.1"));

    // Sending is static and needs no open slot of its own, but it returns false when nobody is
    // receiving.
    bool send(const QByteArray& bytes) { return ipc::clsMailslot::SendData(name, bytes, int32_t(bytes.size()), folder); }
};

} // namespace

TEST_F(SlotFixture, TwoMessagesGiveOneThenZeroThenNothing)
{
    ipc::clsMailslot slot(folder);
    ASSERT_TRUE(slot.SlotOpen(name));
    struct stat st {};
    // The socket's file name is the last part of the slot name, with the address directly
    // appended.
    ASSERT_EQ(::lstat(QFile::encodeName(folder + QStringLiteral("/MORVA5_TO_TERVAN_DATA10.0.0.1")).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    QByteArray data;
    // An arbitrary start value that shows ReadData leaves size alone when there is no message.
    int32_t size = -7;
    EXPECT_EQ(slot.ReadData(data, size), -1);
    EXPECT_EQ(size, -7);
    ASSERT_TRUE(send(ipc::EncodeMailslotMessage(QStringLiteral("a"), QStringLiteral("/tmp/one.xml"))));
    ASSERT_TRUE(send(ipc::EncodeMailslotMessage(QStringLiteral("b"), QStringLiteral("/tmp/two.xml"))));
    QString path;
    // The result counts the messages still waiting after this one.
    EXPECT_EQ(slot.ReadData(data, size), 1);
    EXPECT_EQ(size, data.size());
    EXPECT_TRUE(ipc::DecodeMailslotMessage(data, path));
    EXPECT_EQ(path, QStringLiteral("/tmp/one.xml"));
    // Zero still delivers a message, the last one; only -1 means there was none. A reading loop
    // must therefore test for >= 0.
    EXPECT_EQ(slot.ReadData(data, size), 0);
    EXPECT_TRUE(ipc::DecodeMailslotMessage(data, path));
    EXPECT_EQ(path, QStringLiteral("/tmp/two.xml"));
    EXPECT_EQ(slot.ReadData(data, size), -1);
}

TEST_F(SlotFixture, OversizedAndForeignDatagramsAreDroppedAndTheQueueStopsAtSixtyFour)
{
    ipc::clsMailslot slot(folder);
    ASSERT_TRUE(slot.SlotOpen(name));
    QByteArray data;
    int32_t size = 0;

    // Largest kept, one byte more dropped.
    ASSERT_TRUE(send(QByteArray(ipc::MailslotMaxMessage + 1, 'x')));
    ASSERT_TRUE(send(QByteArray(ipc::MailslotMaxMessage, 'y')));
    // A single read discards the oversized datagram and returns the one behind it. The sender was
    // told of success, as the drop happens on the receiving side.
    EXPECT_EQ(slot.ReadData(data, size), 0);
    EXPECT_EQ(size, ipc::MailslotMaxMessage);
    EXPECT_EQ(data.at(0), 'y');

    // Another user's datagram (the check says so) is never handed out.
    const uid_t me = ::getuid();
    // Inverting the test makes this process's own datagrams count as another user's.
    slot.setSenderCheck([me](uid_t uid) { return uid != me; });
    ASSERT_TRUE(send("foreign"));
    // This read also uses up the foreign datagram, so it does not turn up once the normal check is
    // back.
    EXPECT_EQ(slot.ReadData(data, size), -1);
    slot.setSenderCheck([me](uid_t uid) { return uid == me; });

    // The system holds only a few datagrams per socket: each read moves them
    // into the queue, which stops at 64 and leaves the rest waiting there.
    std::vector<int32_t> counts;
    QList<QByteArray> handed;
    int sent = 0;
    // Each round sends 9 and reads 1, so 8 more wait each time: 8, 16, up to 56 after round 6.
    // Round 7 has 56 + 9 = 65, of which the queue takes 64; handing one out leaves 63, and one
    // stays in the socket. Round 8 refills to 64 and again reports 63.
    for (int round = 0; round < 9; ++round) {
        for (int i = 0; i < 9; ++i)
            ASSERT_TRUE(send(QByteArray::number(sent++)));
        counts.push_back(slot.ReadData(data, size));
        handed << data;
    }
    EXPECT_EQ(counts[6], 7 * 8);
    EXPECT_EQ(counts[7], ipc::MailslotMaxQueue - 1);
    EXPECT_EQ(counts[8], ipc::MailslotMaxQueue - 1);
    // Emptying the queue makes room for the datagrams still in the socket, so the loop goes on
    // until both are empty.
    while (slot.ReadData(data, size) >= 0)
        handed << data;
    // All 81 must arrive in the order sent, which shows that a full queue neither loses nor
    // reorders anything.
    ASSERT_EQ(handed.size(), sent);
    for (int i = 0; i < sent; ++i)
        EXPECT_EQ(handed[i], QByteArray::number(i));
}

TEST_F(SlotFixture, ASecondReceiverOfTheNameIsRefusedUntilTheFirstCloses)
{
    // Held by pointer so that reset can destroy the receiver, and so free the name, in the middle
    // of the test.
    auto first = std::make_unique<ipc::clsMailslot>(folder);
    ASSERT_TRUE(first->SlotOpen(name));
    ipc::clsMailslot second(folder);
    EXPECT_FALSE(second.SlotOpen(name));
    EXPECT_FALSE(second.IsOpen());
    QByteArray data;
    int32_t size = 0;
    // Reading from a slot that never opened gives -1, the same as an empty one.
    EXPECT_EQ(second.ReadData(data, size), -1);
    // Opening again on one object closes the first slot before the new one.
    EXPECT_TRUE(first->SlotOpen(name));
    first.reset();
    // The earlier refusal does not spoil the object; the same one can open once the name is free.
    EXPECT_TRUE(second.SlotOpen(name));
    ASSERT_TRUE(send(ipc::EncodeMailslotMessage(QStringLiteral("a"), QStringLiteral("p"))));
    EXPECT_EQ(second.ReadData(data, size), 0);
}

TEST_F(SlotFixture, NamesAndFoldersThatAreRefused)
{
    EXPECT_EQ(ipc::MailslotName(QString()), QStringLiteral("\\\\.\\mailslot\\MORVA5_TO_TERVAN_DATA"));
    EXPECT_EQ(ipc::MailslotName(QStringLiteral("192.168.0.3")),
              QStringLiteral("\\\\.\\mailslot\\MORVA5_TO_TERVAN_DATA192.168.0.3"));
    EXPECT_EQ(ipc::MailslotPath(ipc::MailslotName(QString()), folder), folder + QStringLiteral("/MORVA5_TO_TERVAN_DATA"));
    // These lack the prefix, have nothing after it, or hold "..", a slash or a further backslash.
    // The rest must be a single plain file name, as it is joined to the folder, and an empty path
    // signals refusal.
    for (const char* bad : {"MORVA5", "\\\\.\\mailslot\\", "\\\\.\\mailslot\\..", "\\\\.\\mailslot\\a/b",
                            "\\\\.\\mailslot\\a\\b"})
        EXPECT_TRUE(ipc::MailslotPath(QString::fromLatin1(bad), folder).isEmpty()) << bad;
    // A folder open to others is refused, and nothing is sent there.
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/open")));
    ::chmod(QFile::encodeName(dir.path() + QStringLiteral("/open")).constData(), 0755);
    ipc::clsMailslot slot(dir.path() + QStringLiteral("/open"));
    EXPECT_FALSE(slot.SlotOpen(name));
    EXPECT_FALSE(ipc::clsMailslot::SendData(name, "x", 1, dir.path() + QStringLiteral("/open")));
    // No receiver: the send fails.
    EXPECT_FALSE(send("x"));
}

TEST(MailslotAddress, TheLocalAddressIsDottedAndAnUnknownHostGivesNone)
{
    EXPECT_EQ(ipc::IPAddressOf("localhost"), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(ipc::IPAddressOf("").isEmpty());
    EXPECT_TRUE(ipc::IPAddressOf("no-such-host.invalid").isEmpty());
    const QString own = ipc::GetIPAddress();
    // The machine may have no address to report, so an empty result is accepted and only a given
    // one must have four parts.
    if (!own.isEmpty())
        EXPECT_EQ(own.split(QLatin1Char('.')).size(), 4);
}

TEST(MailslotMessage, OnlyTheSecondTextCountsAndABrokenMessageDoesNotDecode)
{
    const QString longFirst(3000, QChar(0x6570));
    QString path = QStringLiteral("unchanged");
    // Bytes after the second text are ignored, and a first text of 3000 characters, 6000 bytes, is
    // skipped by its count.
    ASSERT_TRUE(ipc::DecodeMailslotMessage(
        ipc::EncodeMailslotMessage(longFirst, QStringLiteral("/home/u/数量.xml")) + QByteArray("trailing"), path));
    EXPECT_EQ(path, QStringLiteral("/home/u/数量.xml"));

    // Sixteen bytes: count 4 at offset 0, "ab" at 4, count 4 at offset 8, "cd" at 12.
    const QByteArray good = ipc::EncodeMailslotMessage(QStringLiteral("ab"), QStringLiteral("cd"));
    QByteArray overlongSecond = good;
    overlongSecond[8] = char(0x06); // second count 6, 4 bytes left
    QByteArray overlongFirst = good;
    // The first count becomes 0x40 = 64 while only 12 bytes follow it.
    overlongFirst[0] = char(0x40);
    for (const QByteArray& bad : {QByteArray(), QByteArray("\x01\x00", 2), good.left(good.size() - 1), overlongSecond,
                                  overlongFirst}) {
        // Set again for each case, so the check below shows that a failed decode leaves the
        // caller's path untouched.
        path = QStringLiteral("unchanged");
        EXPECT_FALSE(ipc::DecodeMailslotMessage(bad, path)) << bad.toHex().constData();
        EXPECT_EQ(path, QStringLiteral("unchanged"));
    }
}
