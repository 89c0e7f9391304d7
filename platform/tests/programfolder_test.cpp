#include "platform/paths/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override { ::unsetenv("TERVAN13_HOME"); paths::setProgramFolderForTests(QString()); }
    void TearDown() override { SetUp(); }
};

TEST_F(ProgramFolder, EnvironmentVariableNamesTheFolder)
{
    QTemporaryDir dir;
    const QString clean = QDir::cleanPath(dir.path());
    ::setenv("TERVAN13_HOME", qPrintable(clean + QStringLiteral("//")), 1);
    EXPECT_EQ(paths::programFolder(), clean);

    // Set but empty counts as not set.
    ::setenv("TERVAN13_HOME", "", 1);
    EXPECT_EQ(paths::programFolder(), QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

TEST_F(ProgramFolder, ElseTheExecutablesFolder)
{
    const QString exeDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    EXPECT_EQ(paths::programFolder(), exeDir);
    EXPECT_FALSE(paths::programFolder().endsWith(QLatin1Char('/')));

    // The application that the test main made: its folder is the executable's.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(paths::programFolder(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

TEST_F(ProgramFolder, TestOverrideWinsUntilCleared)
{
    ::setenv("TERVAN13_HOME", "/somewhere/else", 1);
    paths::setProgramFolderForTests(QStringLiteral("/tmp/p/"));
    EXPECT_EQ(paths::programFolder(), QStringLiteral("/tmp/p"));
    paths::setProgramFolderForTests(QString());
    EXPECT_EQ(paths::programFolder(), QStringLiteral("/somewhere/else"));
}

} // namespace
