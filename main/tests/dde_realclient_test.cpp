// The exchange server as another program meets it: TERVAN13 started with
// /DDE on a copy of the delivered program folder, driven from this process
// and through the console client tervan-ddeclient. The client advises on
// "PRICE_RESULT", pokes a calculation request, reads the priced lines and
// sends "APPLI_END"; the server then exits with status 0 within 2 s.

#include "platform/ipc/ddeclient.h"
#include "testsupport/datatree.h"
#include "testsupport/patience.h"
#include "testsupport/runprogram.h"

#include "common/text/cp932.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Fields are counted by commas: 15, 10, 5, 2.5 and 300 are fields 10 to 14, a run of empty fields
// fills 24 to 44, and 7 and 8 are fields 46 and 47. The refusal table below picks its fields by
// these numbers.
const char* const kRealClientRequest =
    "DataVersion 1.00,仮設アンカー,φ12.7,T12.7-4,0,,,,,15,10,5,2.5,300,0,0,0,0,1,1,Tanka.t131,Bugakari.b130,0.5,"
    ",,,,,,,,,,,,,,,,,,,,,0,7,8,0,0,0,0,0,0,0,0,0,0,";

} // namespace

TEST(DdeRealClient, ServerPricesARequestAndEndsOnAppliEnd)
{
    // Declared before the server process so that it is destroyed after it: QProcess kills a
    // program still running, and only then is the folder removed, also when an ASSERT leaves the
    // test early.
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/prog");
    ASSERT_TRUE(testsupport::copyTree(testsupport::deliveredFolder(), program));
    const QString exe = program + QStringLiteral("/TERVAN13");
    ASSERT_TRUE(QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString runtime = dir.path() + QStringLiteral("/xdg");
    // The XDG rules ask for mode 0700 on a runtime directory. Having one of its own keeps this
    // server's socket apart from the user's session.
    ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
    const QString socket = runtime + QStringLiteral("/tervan13/TervanServer");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess server;
    server.setProcessEnvironment(env);
    server.start(exe, {QStringLiteral("/DDE")});
    ASSERT_TRUE(server.waitForStarted(testsupport::kHangGuardMs));

    ipc::DdeClient c;
    bool connected = false;
    // The socket appears some time after the process starts, so connecting is tried only once it
    // exists. The wait also ends when the server stops running, so an early exit fails at once
    // with its error output.
    testsupport::waitUntil([&] {
        connected = QFileInfo::exists(socket) && c.connectTo(socket, "TervanServer", "TervanTopic");
        return connected || server.state() != QProcess::Running;
    });
    ASSERT_TRUE(connected) << server.readAllStandardError().toStdString();

    // The console client: the tendon menu, then a priced request.
    QProcess tool;
    tool.setProcessEnvironment(env);
    // Each quoted command is one argument; advise comes before poke so that the link stands when
    // the reply is made.
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tervan-ddeclient"),
               {QStringLiteral("--socket"), socket, QStringLiteral("exec TENDON_KIKAKU"),
                QStringLiteral("advise PRICE_RESULT"),
                QStringLiteral("poke GAISAN_KOHI ") + QString::fromUtf8(kRealClientRequest), QStringLiteral("wait 500")});
    ASSERT_TRUE(testsupport::processEnded(tool));
    const QString printed = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("exec -> 0x8000"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("PRICE_RESULT: "))) << printed.toStdString();
    // Field 4 of the request, T12.7-4, comes back as the second column of a priced line, with the
    // unit 本 and the quantity 1.
    EXPECT_TRUE(printed.contains(QStringLiteral("材料費,T12.7-4,本,1,"))) << printed.toStdString();

    // This client's own advise link receives the same kind of reply.
    EXPECT_EQ(c.adviseStart("PRICE_RESULT"), ipc::ResultTrue);
    QByteArray request = cp932::encode(QString::fromUtf8(kRealClientRequest));
    request.append('\0');
    EXPECT_EQ(c.poke("GAISAN_KOHI", request, testsupport::kHangGuardMs), ipc::ResultFack);
    const auto advised = c.nextAdvise(testsupport::kHangGuardMs);
    ASSERT_TRUE(advised);
    const QString priced = cp932::decode(advised->second);
    EXPECT_TRUE(priced.contains(QStringLiteral("[EOF],"))) << priced.toStdString();
    bool totalIsNumber = false;
    // The reply opens with the total, before the first comma; toInt sets the flag only when that
    // whole column is a number.
    priced.section(QLatin1Char(','), 0, 0).toInt(&totalIsNumber);
    EXPECT_TRUE(totalIsNumber) << priced.toStdString();

    // Requests with values the calculation cannot take are refused with "-1"
    // on "PRICE_RESULT", and the server goes on serving.
    const struct {
        int field; // 1-based
        const char* value;
    } refused[] = {{11, "1e300"}, {12, "1e300"}, {13, "1e300"}, {14, "1e300"}, {18, "1e300"},
                   {23, "1e300"}, {46, "1e39"},  {11, "40000"}, {10, "1e300"}, {46, "1e400"},
                   {47, "inf"},   {46, "nan"},   {47, "text"},  {46, "-5"}};
    // Each pass spoils one field of the good request, {11, "40000"} for example turning its 10
    // into 40000, so a refusal can only come from that field. The poke is still acknowledged; the
    // refusal arrives as advise data and must be read before the next pass, or a later read would
    // take it.
    for (const auto& r : refused) {
        QStringList fields = QString::fromUtf8(kRealClientRequest).split(QLatin1Char(','));
        fields[r.field - 1] = QString::fromLatin1(r.value);
        QByteArray bad = cp932::encode(fields.join(QLatin1Char(',')));
        bad.append('\0');
        EXPECT_EQ(c.poke("GAISAN_KOHI", bad, testsupport::kHangGuardMs), ipc::ResultFack) << r.field << " " << r.value;
        const auto answer = c.nextAdvise(testsupport::kHangGuardMs);
        ASSERT_TRUE(answer) << r.field << " " << r.value << server.readAllStandardError().toStdString();
        // Length 3 takes in the literal's closing zero: two characters and one zero byte.
        EXPECT_EQ(answer->second, QByteArray("-1", 3)) << r.field << " " << r.value;
    }
    EXPECT_EQ(c.poke("GAISAN_KOHI", request, testsupport::kHangGuardMs), ipc::ResultFack);
    const auto again = c.nextAdvise(testsupport::kHangGuardMs);
    ASSERT_TRUE(again);
    EXPECT_TRUE(cp932::decode(again->second).contains(QStringLiteral("[EOF],")));

    // The length 10 covers nine letters and the zero; without it QByteArray would stop before the
    // zero.
    EXPECT_EQ(c.execute(QByteArray("APPLI_END\0", 10)), ipc::ResultFack);
    ASSERT_TRUE(testsupport::waitForEnd(server)) << "still running after APPLI_END";
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(socket));
}
