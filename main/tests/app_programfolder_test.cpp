// The program folder as it is delivered: "cmake --install" of this build into
// a folder that is then moved elsewhere, and the program started from there
// with nothing pointing back at the build (no library path, no TERVAN13_HOME).
// It starts as the exchange server, prices a request from the installed cost
// files and ends on APPLI_END.

#include "platform/ipc/ddeclient.h"

#include "common/text/cp932.h"
#include "testsupport/patience.h"
#include "testsupport/runprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#ifdef TV_CMAKE_COMMAND

TEST(ProgramFolder, AnInstalledFolderMovedElsewhereStarts)
{
    QTemporaryDir dir;
    const QString build = QDir(qEnvironmentVariable("TV_BIN_DIR")).filePath(QStringLiteral(".."));
    const QString first = dir.path() + QStringLiteral("/first");
    QProcess install;
    install.start(QStringLiteral(TV_CMAKE_COMMAND),
                  {QStringLiteral("--install"), build, QStringLiteral("--prefix"), first});
    ASSERT_TRUE(testsupport::processEnded(install));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    for (const char* name : {"TERVAN13", "Vigilo", "libLumo13.so", "libKovo13.so", "libQost13.so", "libScrivo8.so",
                             "AnchorData", "DorEred", "HanData", "Scrivo8/Base.docx"})
        EXPECT_TRUE(QFileInfo::exists(first + QLatin1Char('/') + QLatin1String(name))) << name;
    // Build tools and test programs are not part of the program folder.
    for (const char* name : {"costdatagen", "docxpack", "manualpdf", "AnchorData/form/.copied"})
        EXPECT_FALSE(QFileInfo::exists(first + QLatin1Char('/') + QLatin1String(name))) << name;

    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/elsewhere")));
    const QString program = dir.path() + QStringLiteral("/elsewhere/プログラム");
    ASSERT_TRUE(QDir().rename(first, program));

    const QString runtime = dir.path() + QStringLiteral("/xdg");
    ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
    const QString socket = runtime + QStringLiteral("/tervan13/TervanServer");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.remove(QStringLiteral("TERVAN13_HOME"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess server;
    server.setProcessEnvironment(env);
    server.setWorkingDirectory(dir.path());
    server.start(program + QStringLiteral("/TERVAN13"), {QStringLiteral("/DDE")});
    ASSERT_TRUE(server.waitForStarted(testsupport::kHangGuardMs));

    ipc::DdeClient client;
    bool connected = false;
    testsupport::waitUntil([&] {
        connected = QFileInfo::exists(socket) && client.connectTo(socket, "TervanServer", "TervanTopic");
        return connected || server.state() != QProcess::Running;
    });
    ASSERT_TRUE(connected) << server.readAllStandardError().toStdString();

    // A priced request reads the installed cost files.
    EXPECT_EQ(client.adviseStart("PRICE_RESULT"), ipc::ResultTrue);
    QByteArray request = cp932::encode(QString::fromUtf8(
        "DataVersion 1.00,仮設アンカー,φ12.7,T12.7-4,0,,,,,15,10,5,2.5,300,0,0,0,0,1,1,Tanka.t131,Bugakari.b130,0.5,"
        ",,,,,,,,,,,,,,,,,,,,,0,7,8,0,0,0,0,0,0,0,0,0,0,"));
    request.append('\0');
    EXPECT_EQ(client.poke("GAISAN_KOHI", request, testsupport::kHangGuardMs), ipc::ResultFack);
    const auto advised = client.nextAdvise(testsupport::kHangGuardMs);
    ASSERT_TRUE(advised);
    EXPECT_TRUE(cp932::decode(advised->second).contains(QStringLiteral("[EOF],")));

    EXPECT_EQ(client.execute(QByteArray("APPLI_END\0", 10)), ipc::ResultFack);
    ASSERT_TRUE(testsupport::waitForEnd(server));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

#endif
