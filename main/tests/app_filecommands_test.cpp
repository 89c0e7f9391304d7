#include "main/tests/appfixture.h"

#include "main/app/filedialogs.h"
#include "platform/msg/messagebox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace tervan;
using namespace tervan::app;
using apptest::AppFixture;

namespace {

// Types the site texts and Pr as the main window stores them.
void enterSite(const QString& district, float pr)
{
    prj::ProjectData& p = prj::project();
    p.gAncInf.strDistName = district;
    p.gAncInf.strLineName = QStringLiteral("測線１");
    p.gAncInf.sngGRest[1] = pr;
    p.gDataModified = true;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FileCommands : public AppFixture {};

} // namespace

TEST_F(FileCommands, SaveAsNewAndOpenBringTheProjectBack)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    enterSite(QStringLiteral("地区A/B:C"), 250.5f);
    const QString path = file(QStringLiteral("現場.qv13"));
    dialogs.queue(path);
    FileSaveAs();
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].save);
    EXPECT_EQ(appState().gProjectPath, path);
    EXPECT_FALSE(prj::project().gDataModified);
    EXPECT_EQ(currentCaption(), QStringLiteral("TERVAN - [現場.qv13]"));
    EXPECT_TRUE(recentMenu()[1].visible);
    EXPECT_EQ(recentMenu()[1].caption, path);

    FileNew(); // nothing modified: no question
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 0.0f);
    EXPECT_EQ(appState().gProjectPath, QString());
    EXPECT_EQ(currentCaption(), QStringLiteral("TERVAN"));

    OpenRecentFile(1);
    EXPECT_EQ(prj::project().gAncInf.strDistName, QStringLiteral("地区A/B:C"));
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 250.5f);
    EXPECT_EQ(appState().gProjectPath, path);
    EXPECT_EQ(currentCaption(), QStringLiteral("TERVAN - [現場.qv13]"));

    FileNew();
    dialogs.queue(path);
    FileOpen();
    EXPECT_EQ(prj::project().gAncInf.strLineName, QStringLiteral("測線１"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The site texts live in the anchor record; the reaction-structure and
// earth-retaining records carry the copies their reports print. An opened
// project hands them on at once (not only after an edit), to the library's
// record too, and the autosave, which takes the library's record back, keeps
// them.
TEST_F(FileCommands, SiteTextsReachTheOtherRecordsWhenAProjectIsOpened)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    enterSite(QStringLiteral("北地区"), 100.0f);
    prj::project().gAncInf.strNote = QStringLiteral("備考１");
    const QString path = file(QStringLiteral("site.qv13"));
    dialogs.queue(path);
    FileSaveAs();
    FileNew();
    OpenRecentFile(1);
    const prj::ProjectData& p = prj::project();
    EXPECT_EQ(p.gHanInf.Chikumei, QStringLiteral("北地区"));
    EXPECT_EQ(p.gHanInf.Sokusenmei, QStringLiteral("測線１"));
    EXPECT_EQ(p.gHanInf.Bikou, QStringLiteral("備考１"));
    EXPECT_EQ(p.gDodomeAncInf.strDistName, QStringLiteral("北地区"));
    EXPECT_EQ(appState().gHanryoku->HanData().Chikumei, QStringLiteral("北地区"));

    // An edit after the library took its record: the autosave keeps it.
    prj::project().gAncInf.strDistName = QStringLiteral("南地区");
    prj::ShareSiteTexts(prj::project());
    appState().AutoSave = {1, 1, 0};
    AutoSaveTick();
    EXPECT_EQ(prj::project().gHanInf.Chikumei, QStringLiteral("南地区"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FileCommands, AFailedOpenLeavesTheProjectAndItsPath)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    enterSite(QStringLiteral("元の地区"), 100.0f);
    const QString good = file(QStringLiteral("good.qv13"));
    dialogs.queue(good);
    FileSaveAs();
    enterSite(QStringLiteral("変更した地区"), 120.0f);

    const QString bad = file(QStringLiteral("bad.qv13"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no project file");
    f.close();
    messages.queue(msg::vbNo); // do not save before opening
    dialogs.queue(bad);
    FileOpen();
    EXPECT_EQ(messages.messages().size(), 2); // the question and the loader's message
    EXPECT_EQ(prj::project().gAncInf.strDistName, QStringLiteral("変更した地区"));
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 120.0f);
    EXPECT_EQ(appState().gProjectPath, good);
    EXPECT_TRUE(prj::project().gDataModified);

    // An overwrite save then writes the project to its own file, not over the bad one.
    FileOverwriteSave();
    EXPECT_EQ(bytesOf(bad), QByteArray("this is no project file"));
    EXPECT_FALSE(prj::project().gDataModified);
}

TEST_F(FileCommands, AFailedSaveKeepsTheModifiedFlagAndStopsNew)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    enterSite(QStringLiteral("地区"), 80.0f);
    const QString captionBefore = currentCaption();
    const QString nowhere = file(QStringLiteral("no such folder/a.qv13"));
    messages.queue(msg::vbYes); // save before new
    dialogs.queue(nowhere);
    FileNew();
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(prj::project().gDataModified);
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 80.0f); // New stopped
    EXPECT_EQ(appState().gProjectPath, QString());
    EXPECT_EQ(currentCaption(), captionBefore);
    EXPECT_GE(messages.messages().size(), 2); // the question and the writer's message
}

TEST_F(FileCommands, CancelAndNoChangeNothing)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    const QString path = file(QStringLiteral("a.qv13"));
    enterSite(QStringLiteral("地区"), 80.0f);
    dialogs.queue(path);
    FileSaveAs();
    enterSite(QStringLiteral("地区"), 90.0f);

    FileSaveAs(); // the dialog is cancelled (empty queue)
    EXPECT_EQ(appState().gProjectPath, path);
    EXPECT_TRUE(prj::project().gDataModified);

    // A never-saved project: "名前を付けて保存を行います。" answered No or Cancel.
    messages.queue(msg::vbNo); // no save before the new project
    FileNew();
    enterSite(QStringLiteral("新"), 10.0f);
    for (int answer : {msg::vbNo, msg::vbCancel}) {
        messages.clear();
        messages.queue(answer);
        FileOverwriteSave();
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("名前を付けて保存を行います。"));
        EXPECT_TRUE(prj::project().gDataModified);
    }
    // Yes proposes the district name in the documents folder, cleaned.
    enterSite(QStringLiteral("A/B:C"), 10.0f);
    messages.queue(msg::vbYes);
    FileOverwriteSave();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().last().proposedOrTitle.endsWith(QStringLiteral("/ABC")));
    EXPECT_FALSE(dialogs.shown().last().proposedOrTitle.startsWith(F()));
    EXPECT_EQ(dialogs.shown().last().filter, QStringLiteral("TERVAN Version13 ファイル (*.qv13)|*.qv13|"));
}

TEST_F(FileCommands, TheCommandLineFileStaysTheProjectPathEvenWhenItCannotBeRead)
{
    msg::ScriptedResponder messages;
    ScriptedFileDialogs dialogs;
    enterSite(QStringLiteral("地区"), 70.0f);
    const QString path = file(QStringLiteral("b c.qv13"));
    dialogs.queue(path);
    FileSaveAs();
    FileNew();

    OpenCommandLineFile(QLatin1Char('"') + path + QLatin1Char('"'));
    EXPECT_EQ(appState().gProjectPath, path);
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 70.0f);

    // A file that cannot be read is reported; the default project stays, and
    // the path still names the file.
    FileNew();
    const float fresh = prj::project().gAncInf.sngGRest[1];
    const QString missing = file(QStringLiteral("missing.qv13"));
    OpenCommandLineFile(missing);
    EXPECT_EQ(appState().gProjectPath, missing);
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], fresh);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(FileCommands, AutosaveFiresWhenTheCountReachesTheInterval)
{
    msg::ScriptedResponder messages;
    ScriptedFileDialogs dialogs;
    AppState& a = appState();
    enterSite(QStringLiteral("地区"), 60.0f);
    const QString path = file(QStringLiteral("auto.qv13"));
    dialogs.queue(path);
    FileSaveAs();
    a.AutoSave = {1, 2, 0};
    enterSite(QStringLiteral("地区"), 61.0f);
    const QByteArray before = bytesOf(path);

    AutoSaveTick();
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(a.AutoSaveMinutes, 1);
    AutoSaveTick();
    EXPECT_NE(bytesOf(path), before); // written silently to its file
    EXPECT_EQ(a.AutoSaveMinutes, 0);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(dialogs.shown().size() == 1);
    EXPECT_TRUE(prj::project().gDataModified); // autosave does not clear it

    // An interval set below the count already reached fires at the next tick.
    a.AutoSave.AutoSaveInterval = 60;
    for (int i = 0; i < 30; ++i)
        AutoSaveTick();
    a.AutoSave.AutoSaveInterval = 5;
    a.AutoSave.AutoSaveConfirm = 1;
    messages.queue(msg::vbNo);
    AutoSaveTick();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("ファイルを保存しますか？"));
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("自動保存"));
    EXPECT_EQ(a.AutoSaveMinutes, 0); // No starts the count anew
}

TEST_F(FileCommands, AutosaveOfANeverSavedProjectAsksForANameAndGivesUpOnCancel)
{
    msg::ScriptedResponder messages;
    ScriptedFileDialogs dialogs;
    AppState& a = appState();
    a.AutoSave = {1, 1, 0};
    enterSite(QStringLiteral("地区"), 60.0f);
    AutoSaveTick();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].proposedOrTitle.endsWith(QStringLiteral("/地区")));
    EXPECT_EQ(a.gProjectPath, QString());
    EXPECT_EQ(a.AutoSaveMinutes, 0);
}

// Closing the program offers a modified project for saving first, as New and
// Open do; Cancel, a cancelled dialog or a failed save keep the program open.
TEST_F(FileCommands, ClosingOffersAModifiedProjectForSaving)
{
    const struct {
        const char* name;
        int answer;          // to "終了する前に保存しますか？"
        bool dialogGivesPath; // the save dialog is answered, or cancelled
        bool mayClose;
        bool written;
    } cases[] = {
        {"yes, saved", msg::vbYes, true, true, true},
        {"yes, dialog cancelled", msg::vbYes, false, false, false},
        {"no", msg::vbNo, false, true, false},
        {"cancel", msg::vbCancel, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFileDialogs dialogs;
        msg::ScriptedResponder messages;
        const QString path = file(QString::fromUtf8(c.name) + QStringLiteral(".qv13"));
        FileNew();
        EXPECT_TRUE(SaveBeforeExit()) << "nothing modified: no question";
        EXPECT_TRUE(messages.messages().isEmpty());

        enterSite(QStringLiteral("閉じる地区"), 42.0f);
        messages.queue(c.answer);
        if (c.dialogGivesPath)
            dialogs.queue(path);
        EXPECT_EQ(SaveBeforeExit(), c.mayClose);
        ASSERT_GE(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("終了する前に保存しますか？"));
        EXPECT_EQ(messages.messages()[0].buttons(), msg::vbYesNoCancel);
        EXPECT_EQ(QFile::exists(path), c.written);
        EXPECT_EQ(prj::project().gDataModified, !c.written);
        if (c.written)
            EXPECT_EQ(appState().gProjectPath, path);
        prj::project().gDataModified = false;
    }
}

// Two copies of the program on one project: a save over a file that changed
// on disk since it was opened or last saved here asks first, and No leaves
// the other copy's file as it is.
TEST_F(FileCommands, ASaveOverAFileChangedOnDiskAsksFirst)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    enterSite(QStringLiteral("共有地区"), 10.0f);
    const QString path = file(QStringLiteral("shared.qv13"));
    dialogs.queue(path);
    FileSaveAs();

    // Saved again here: the file is ours, no question.
    enterSite(QStringLiteral("共有地区"), 11.0f);
    FileOverwriteSave();
    EXPECT_TRUE(messages.messages().isEmpty());

    // The other copy saves its own edits (another size and time).
    auto otherCopySaves = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    };
    otherCopySaves("the other copy's project");
    enterSite(QStringLiteral("共有地区"), 12.0f);
    messages.queue(msg::vbNo);
    FileOverwriteSave();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(
        QStringLiteral("このファイルは、開いた後（または前回保存した後）に別のプログラムで変更されています。")));
    EXPECT_TRUE(messages.messages()[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(bytesOf(path), QByteArray("the other copy's project"));
    EXPECT_TRUE(prj::project().gDataModified);

    // The autosave asks the same; Yes writes over it.
    messages.clear();
    appState().AutoSave = {1, 1, 0};
    messages.queue(msg::vbYes);
    AutoSaveTick();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_NE(bytesOf(path), QByteArray("the other copy's project"));

    // An open file is remembered as it was read.
    prj::project().gDataModified = false;
    FileNew();
    OpenRecentFile(1);
    otherCopySaves("changed after the open");
    messages.clear();
    messages.queue(msg::vbNo);
    FileOverwriteSave();
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(bytesOf(path), QByteArray("changed after the open"));
}

// The project file keeps its texts in Shift-JIS: a text with a character
// that has no form there is named before the save, which the user may stop.
TEST_F(FileCommands, ASaveNamesTextsThatTheFileCannotHold)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    enterSite(QStringLiteral("山田😀地区"), 10.0f);
    const QString path = file(QStringLiteral("emoji.qv13"));
    dialogs.queue(path);
    messages.queue(msg::vbNo);
    FileSaveAs();
    ASSERT_EQ(messages.messages().size(), 1);
    const QString text = messages.messages()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("地区名：山田😀地区"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("（😀）"))) << text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(prj::project().gDataModified);

    dialogs.queue(path);
    messages.queue(msg::vbYes);
    FileSaveAs();
    ASSERT_TRUE(QFile::exists(path));
    FileNew();
    OpenRecentFile(1);
    EXPECT_EQ(prj::project().gAncInf.strDistName, QStringLiteral("山田?地区"));

    // A site text longer than the file can hold is named too.
    messages.clear();
    prj::project().gAncInf.strNote = QString(20000, QChar(0x3042)); // 40 000 bytes
    prj::project().gDataModified = true;
    FileOverwriteSave();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(QStringLiteral("「備考」が長すぎるため")));
    EXPECT_TRUE(prj::project().gDataModified);
}
