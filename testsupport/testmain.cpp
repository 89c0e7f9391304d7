// The main of every test executable: GoogleTest with one QApplication for the
// whole run, so that form tests can build widgets and open dialogs. Tests run
// without a display: the test runner sets QT_QPA_PLATFORM=offscreen, and so
// does this main when nothing else chose a platform (a test run by hand).
// The run gets a runtime folder of its own (XDG_RUNTIME_DIR, removed at the
// end), so that the sockets and lock files of the windows a test opens never
// land in, or collide with, the folder of the user's running program.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/tv-tests-runtime-XXXXXX"));
    if (runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
