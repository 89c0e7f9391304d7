// The test run's runtime folder: a private temporary folder, never the user's.

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// Reads the environment the test process already has, so the folder must exist and XDG_RUNTIME_DIR
// must name it before this test runs.
TEST(TestRunRuntimeFolder, IsAPrivateTemporaryFolder)
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    ASSERT_FALSE(xdg.isEmpty());
    const QFileInfo info(xdg);
    EXPECT_TRUE(info.isDir());
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("tv-tests-runtime-"))) << qPrintable(xdg);
    // The mask drops the owner's bits: mode 0700 leaves nothing and passes, 0750 leaves group read
    // and execute and fails.
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions{});
}
