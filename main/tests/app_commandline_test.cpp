/*
 * Tests how the start text is split into start mode, owner window and project path, and how the
 * program's arguments are joined into that text.
 */
#include "main/app/commandline.h"

#include <gtest/gtest.h>

using namespace tervan::app;

TEST(AppCommandLine, StartModeOwnerWindowAndFile)
{
    struct Case {
        const char* text;
        int mode;
        int owner;
        const char* file; // the project path of a normal start
    };
    const Case cases[] = {
        {"", 1, 0, ""},
        {"/DDE", 2, 0, ""},
        {"/DDE#1234", 2, 1234, ""},
        {"/DDE#", 2, 0, ""},
        {"/DDE#abc", 2, 0, ""},         // no number: no owner window
        {"/DDE#99999999999", 2, 0, ""}, // beyond 32 bits: no owner window
        {"/MORVA5", 3, 0, ""},
        {"/MORVA5#5", 3, 0, ""},
        {"/dde", 1, 0, "/dde"},          // switches are case-sensitive
        {"/DDE ", 1, 0, "/DDE "},        // and take no blanks
        {"/home/a/現場#1.qv13", 1, 0, "/home/a/現場#1.qv13"},
        {"\"/home/a/b c.qv13\"", 1, 0, "/home/a/b c.qv13"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const CommandLine cl = ParseCommandLine(text);
        EXPECT_EQ(cl.startMode, c.mode) << c.text;
        EXPECT_EQ(cl.ownerWindow, c.owner) << c.text;
        // The path is compared for mode 1 only, so the empty file in the /DDE and /MORVA5 rows is
        // not checked.
        if (cl.startMode == 1)
            EXPECT_EQ(CommandLineFilePath(text), QString::fromUtf8(c.file)) << c.text;
    }
}

TEST(AppCommandLine, ArgumentsAfterTheProgramJoinedByBlanks)
{
    EXPECT_EQ(ArgumentText({"TERVAN13"}), QString());
    // The first argument, the program, is dropped. An unquoted path with a blank arrives as two
    // arguments and becomes one path again.
    EXPECT_EQ(ArgumentText({"TERVAN13", "/home/a/b", "c.qv13"}), QStringLiteral("/home/a/b c.qv13"));
}
