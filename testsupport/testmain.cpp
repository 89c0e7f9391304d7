// The main of every test executable: GoogleTest with one QApplication for the
// whole run, so that form tests can build widgets and open dialogs. Tests run
// without a display: the test runner sets QT_QPA_PLATFORM=offscreen, and so
// does this main when nothing else chose a platform (a test run by hand).

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
