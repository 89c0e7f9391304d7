#include "proccheck/vigilocheck.h"
#include "common/text/cp932.h"
#include "testsupport/datatree.h"
#include "testsupport/patience.h"
#include "testsupport/runprogram.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>

TEST(VigiloList, NamesAreLinesExactlyAsWritten)
{
    struct Case { QByteArray bytes; QStringList names; };
    const Case cases[] = {
        {"a.exe\r\nb.exe\r\n", {"a.exe", "b.exe"}},
        {"a.exe\nb.exe\n", {"a.exe", "b.exe"}},
        {"a.exe\nb.exe", {"a.exe", "b.exe"}},          // last line without line end
        {"a.exe\n\nB.EXE \n", {"a.exe", "", "B.EXE "}}, // empty line, blanks kept
        {"a\rb\r\n", {"a\rb"}},                          // a lone CR is part of the name
        {QByteArray("ab\0cd\nx", 7), {"ab", "x"}},       // cut at the zero byte
        {"\x83\n", {""}},                                // not CP932: an empty name
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vigilo::parseList(c.bytes), c.names) << c.bytes.toStdString();
    EXPECT_EQ(vigilo::parseList(cp932::encode(QStringLiteral("監視①.exe\r\n"))),
              QStringList{QStringLiteral("監視①.exe")});
}

TEST(VigiloList, MatchIsExactAndCaseSensitive)
{
    const QStringList processes{"init", "sleep.bin"};
    EXPECT_TRUE(vigilo::anyListedRunning({"x", "sleep.bin"}, processes));
    EXPECT_FALSE(vigilo::anyListedRunning({"SLEEP.BIN", "sleep", "sleep.bin ", "/bin/sleep.bin", ""}, processes));
    EXPECT_FALSE(vigilo::anyListedRunning({}, processes));
}

// The tool run as a process: a copy of it in a folder of its own, with
// programs started under chosen names.
class VigiloRun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        ASSERT_TRUE(dir_->isValid());
        const QString tool = testsupport::deliveredFolder() + QStringLiteral("/Vigilo");
        ASSERT_TRUE(QFile::copy(tool, toolPath())) << tool.toStdString();
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        ASSERT_FALSE(sleep.isEmpty());
        const QString suffix = QString::number(QCoreApplication::applicationPid());
        asciiName_ = QStringLiteral("tvwatch_%1.bin").arg(suffix);
        japaneseName_ = QStringLiteral("監視対象①_%1.exe").arg(suffix);
        for (const QString& name : {asciiName_, japaneseName_}) {
            const QString copy = dir_->filePath(name);
            ASSERT_TRUE(QFile::copy(sleep, copy));
            auto* p = new QProcess;
            // Long enough to outlast the tests on a busy machine; ended
            // when the suite ends.
            p->start(copy, {QStringLiteral("600")});
            ASSERT_TRUE(p->waitForStarted(testsupport::kHangGuardMs));
            sleepers_.push_back(p);
        }
    }

    static void TearDownTestSuite()
    {
        for (QProcess* p : sleepers_) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        sleepers_.clear();
        delete dir_;
        dir_ = nullptr;
    }

    static QString toolPath() { return dir_->filePath(QStringLiteral("Vigilo")); }
    static QString file(const char* name) { return dir_->filePath(QString::fromLatin1(name)); }

    static std::optional<QByteArray> content(const char* name)
    {
        QFile f(file(name));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }

    // Runs the tool with this list (none: no list file); both result files
    // exist beforehand to show that the run removes the stale one.
    static int runWith(const std::optional<QByteArray>& list)
    {
        QFile::remove(file("Vigilo.txt"));
        if (list) {
            QFile f(file("Vigilo.txt"));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*list);
        }
        for (const char* stale : {"OK.txt", "NG.txt"}) {
            QFile f(file(stale));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("stale");
        }
        QProcess tool;
        tool.setWorkingDirectory(QDir::tempPath());
        tool.start(toolPath(), {});
        EXPECT_TRUE(testsupport::processEnded(tool));
        return tool.exitCode();
    }

    void expectResult(const std::optional<QByteArray>& list, bool ng)
    {
        EXPECT_EQ(runWith(list), 0);
        const std::optional<QByteArray> ok = content("OK.txt");
        const std::optional<QByteArray> bad = content("NG.txt");
        if (ng) {
            EXPECT_FALSE(ok.has_value());
            EXPECT_EQ(bad, QByteArray("NG\r\n"));
        } else {
            EXPECT_FALSE(bad.has_value());
            EXPECT_EQ(ok, QByteArray("OK\r\n"));
        }
    }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline std::vector<QProcess*> sleepers_;
    static inline QString asciiName_;
    static inline QString japaneseName_;
};

TEST_F(VigiloRun, ListedRunningProgramGivesNG)
{
    expectResult(asciiName_.toLatin1() + "\r\n", true);
    expectResult("other\n" + asciiName_.toLatin1(), true); // LF, no end on the last line
    expectResult(cp932::encode(japaneseName_ + QStringLiteral("\r\n")), true);
    expectResult(QByteArray("Vigilo\r\n"), true); // the tool sees itself
}

TEST_F(VigiloRun, NearMissesGiveOK)
{
    const QByteArray name = asciiName_.toLatin1();
    expectResult(name.toUpper() + "\r\n", false);
    expectResult(name.left(name.size() - 4) + "\r\n", false); // without extension
    expectResult(name + " \r\n", false);
    expectResult(QFile::encodeName(dir_->filePath(asciiName_)) + "\r\n", false);
    expectResult(japaneseName_.toUtf8() + "\r\n", false); // not CP932
    expectResult(QByteArray(), false);
    expectResult(std::nullopt, false);
}
