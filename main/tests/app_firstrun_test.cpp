/*
 * Checks how a program folder gets its working catalogue databases and cost files, how they are
 * put back from the delivered copies, and how the update checker is launched. Each test works in
 * its own QTemporaryDir. The copying tests fill it with small text files whose contents name their
 * source, so reading a working file afterwards shows which folder it was copied from. A
 * ScriptedResponder is created before a call whose messages matter, because the test reads them
 * back from it.
 */
#include "main/app/firstrun.h"
#include "main/app/restore.h"

#include "platform/msg/messagebox.h"
#include "testsupport/datatree.h"
#include "testsupport/patience.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan::app;

namespace {

// Makes the parent folders first, so a caller can name a file deep in a tree that does not exist
// yet. ASSERT_TRUE returns only from this helper: after a failed open the test is marked failed,
// but the caller runs on. The data is flushed when f goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The text for a file that cannot be opened keeps a missing file apart from an empty one, and
// shows up plainly in a failed comparison.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A program folder with catalogue databases and cost files whose contents
// name where they lie.
QString makeProgramFolder(QTemporaryDir& dir, bool withAncDB00)
{
    const QString F = dir.path();
    // AncDB01 is deliberately not made here, so PrepareUserData finds no working catalogue and has
    // to copy one.
    for (const QString& name : CatalogueFiles()) {
        writeFile(F + "/AnchorData/Default/" + name, "default " + name.toUtf8());
        if (withAncDB00)
            writeFile(F + "/AnchorData/AncDB00/" + name, "taken over " + name.toUtf8());
    }
    writeFile(F + "/DorEred/Default/Bugakari.b130", "default rates");
    writeFile(F + "/DorEred/Default/Tanka.t131", "default prices");
    return F;
}

} // namespace

TEST(AppFirstRun, CataloguesComeFromAncDB00WhenItExistsElseFromDefault)
{
    // In the first pass AncDB00 and Default both hold a full set, so the test proves that AncDB00
    // wins, not merely that it serves when Default is absent.
    for (bool withAncDB00 : {true, false}) {
        QTemporaryDir dir;
        const QString F = makeProgramFolder(dir, withAncDB00);
        msg::ScriptedResponder messages;
        ASSERT_TRUE(PrepareUserData(F, nullptr));
        for (const QString& name : CatalogueFiles())
            EXPECT_EQ(readFile(F + "/AnchorData/AncDB01/" + name),
                      (withAncDB00 ? "taken over " : "default ") + name.toUtf8());
        EXPECT_EQ(readFile(F + "/DorEred/Bugakari.b130"), "default rates");
        EXPECT_EQ(readFile(F + "/DorEred/Tanka.t131"), "default prices");
        EXPECT_TRUE(messages.messages().isEmpty());
        // No file with a name ending in a tilde may be left among the working catalogues.
        EXPECT_TRUE(QDir(F + "/AnchorData/AncDB01").entryList({"*~"}, QDir::Files).isEmpty());
    }
}

TEST(AppFirstRun, OnlyTheTendonMasterDecidesAndUserFilesStay)
{
    QTemporaryDir dir;
    const QString F = makeProgramFolder(dir, false);
    // This one file makes the whole catalogue count as set up: dbNAME.mdb is not filled in, though
    // Default has it.
    writeFile(F + "/AnchorData/AncDB01/dbTMST.mdb", "user");
    writeFile(F + "/DorEred/Tanka.t131", "user prices");
    ASSERT_TRUE(PrepareUserData(F, nullptr));
    EXPECT_EQ(readFile(F + "/AnchorData/AncDB01/dbTMST.mdb"), "user");
    EXPECT_FALSE(QFile::exists(F + "/AnchorData/AncDB01/dbNAME.mdb"));
    EXPECT_EQ(readFile(F + "/DorEred/Tanka.t131"), "user prices");
}

// Each block has its own folder and responder, so the message counts start from zero.
TEST(AppFirstRun, AMissingCatalogueStopsACostFileOnlyWarns)
{
    {
        QTemporaryDir dir;
        const QString F = makeProgramFolder(dir, false);
        // Without AncDB00 this was the only source for dbNAME.mdb, so the catalogue cannot be
        // completed and the start is refused.
        QFile::remove(F + "/AnchorData/Default/dbNAME.mdb");
        msg::ScriptedResponder messages;
        EXPECT_FALSE(PrepareUserData(F, nullptr));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].text.contains("AnchorData/Default/dbNAME.mdb"));
        EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("見つかりません")));
    }
    {
        QTemporaryDir dir;
        const QString F = makeProgramFolder(dir, false);
        QFile::remove(F + "/DorEred/Default/Bugakari.b130");
        msg::ScriptedResponder messages;
        EXPECT_TRUE(PrepareUserData(F, nullptr));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].text.contains("Bugakari.b130"));
        // The warning about the first cost file does not keep the other one from being copied.
        EXPECT_EQ(readFile(F + "/DorEred/Tanka.t131"), "default prices");
    }
    {
        // The catalogue folder cannot be made: a file stands in its way.
        QTemporaryDir dir;
        const QString F = makeProgramFolder(dir, false);
        // A plain file under the folder's name makes creating the folder fail whatever rights the
        // test runs with, which removing write permission would not do for root.
        writeFile(F + "/AnchorData/AncDB01", "not a folder");
        msg::ScriptedResponder messages;
        EXPECT_FALSE(PrepareUserData(F, nullptr));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].text.contains(F + "/AnchorData/AncDB01"));
    }
}

TEST(AppFirstRun, RestoreCopiesTheDeliveredFilesAndReportsAFailedOne)
{
    QTemporaryDir dir;
    const QString F = makeProgramFolder(dir, false);
    ASSERT_TRUE(PrepareUserData(F, nullptr));
    // Every working copy is changed first, so a file that reads "default" afterwards can only have
    // been put back by the restore.
    for (const QString& name : CatalogueFiles())
        writeFile(F + "/AnchorData/AncDB01/" + name, "changed");
    ASSERT_TRUE(RestoreAncDBFile(F));
    EXPECT_EQ(readFile(F + "/AnchorData/AncDB01/dbTENDON.mdb"), "default dbTENDON.mdb");
    EXPECT_EQ(readFile(F + "/AnchorData/AncDB01/dbAncKensaku.mdb"), "changed"); // the method database stays

    for (const QString& name : RestoredProductFiles())
        writeFile(F + "/HanData/Default/" + name, "default " + name.toUtf8());
    // One source is missing: the restore returns false and names it, yet NijiGET.dat is still
    // copied.
    QFile::remove(F + "/HanData/Default/NijiKAL.dat");
    msg::ScriptedResponder messages;
    EXPECT_FALSE(RestoreHanDataFile(F));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.contains("NijiKAL.dat"));
    EXPECT_EQ(readFile(F + "/HanData/NijiGET.dat"), "default NijiGET.dat");
    EXPECT_FALSE(QFile::exists(F + "/HanData/NijiKAL.dat"));
}

TEST(AppFirstRun, TheUpdateCheckerStartsWithItsArgumentsWhenItIsThere)
{
    QTemporaryDir dir;
    EXPECT_FALSE(StartRenovo(false, dir.path()));
    const QString out = dir.filePath("args.txt");
    // A shell script takes the checker's place and writes its arguments, joined by spaces and
    // ended by a newline, to args.txt.
    writeFile(dir.filePath("Renovo"), "#!/bin/sh\necho \"$@\" > \"" + out.toUtf8() + "\"\n");
    // setPermissions replaces the whole set, so the read right is named beside the execute right:
    // the shell must be able to read the script.
    QFile::setPermissions(dir.filePath("Renovo"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (auto [fromUser, expected] : std::initializer_list<std::pair<bool, const char*>>{{false, "TERVAN\n"}, {true, "TERVAN FromUser\n"}}) {
        // Without this the second pass could read the first pass's output.
        QFile::remove(out);
        ASSERT_TRUE(StartRenovo(fromUser, dir.path()));
        // The started process may still be running here. The wait compares the whole text, not
        // just the file's existence, because the shell creates the file before echo fills it.
        testsupport::waitUntil([&] { return readFile(out) == expected; });
        EXPECT_EQ(readFile(out), QByteArray(expected));
    }
}
