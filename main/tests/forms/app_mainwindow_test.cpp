#include "main/tests/appfixture.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "cost/entry/clsfrmset.h"
#include "cost/entry/conditionwindows.h"
#include "anchor/entry/catalogforms.h"
#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"
#include "ui/numberbox.h"
#include "ui/textbox.h"

#include "testsupport/drivers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QToolTip>

using namespace tervan;
using namespace tervan::app;

namespace {
class MainWindow : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InitResources();
    }
};
} // namespace

TEST_F(MainWindow, SiteTextsAndPrReachTheRecordsAndMarkTheProject)
{
    frmMainMenu w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TERVAN"));
    EXPECT_FALSE(prj::project().gDataModified);
    testsupport::type(&w, "imTxtGenba_0", QStringLiteral("北斜面地区"));
    testsupport::type(&w, "imTxtGenba_2", QStringLiteral("備考欄"));
    testsupport::type(&w, "imNumAnchor", "350.5");
    const prj::ProjectData& p = prj::project();
    EXPECT_EQ(p.gAncInf.strDistName, QStringLiteral("北斜面地区"));
    EXPECT_EQ(p.gHanInf.Chikumei, QStringLiteral("北斜面地区"));
    EXPECT_EQ(p.gDodomeAncInf.strNote, QStringLiteral("備考欄"));
    EXPECT_FLOAT_EQ(p.gAncInf.sngGRest[1], 350.5f);
    EXPECT_TRUE(p.gDataModified);
    EXPECT_TRUE(appState().AutoDataChanged);

    // Delete empties the box, which stores 0; the box then shows nothing.
    testsupport::pressKey(&w, "imNumAnchor", Qt::Key_Delete);
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 0.0f);
    w.ShowGenbaInfo();
    EXPECT_EQ(testsupport::find<ui::NumberBox>(&w, "imNumAnchor")->text(), QString());

    EXPECT_TRUE(testsupport::find<QPushButton>(&w, "cmdDodome_1")->isEnabled());
}

TEST_F(MainWindow, ARunTimeErrorInACommandLeavesTheProjectAsItWas)
{
    frmMainMenu w;
    msg::ScriptedResponder messages;
    prj::project().gAncInf.sngGRest[1] = 10.0f;
    appState().AutoDataChanged = false;
    w.runCommand([] {
        prj::project().gAncInf.sngGRest[1] = 99.0f;
        appState().AutoDataChanged = true;
        vb::raise(vb::ErrNo::Overflow);
    });
    EXPECT_EQ(prj::project().gAncInf.sngGRest[1], 10.0f);
    EXPECT_FALSE(appState().AutoDataChanged) << "the section window's resume test sees no change";
    ASSERT_EQ(messages.messages().size(), 1);
}

TEST_F(MainWindow, TheStartShowsTheWindowWithTheRecentFilesAndWritesSettingsOnClose)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    prj::project().gAncInf.sngGRest[1] = 123.4f;
    const QString path = file(QStringLiteral("start.qv13"));
    dialogs.queue(path);
    FileSaveAs();

    resetAppState();
    recentMenu() = RecentMenu();
    StartResult started = StartProgram(path, false);
    ASSERT_TRUE(started.window);
    frmMainMenu& w = *started.window;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TERVAN - [start.qv13]"));
    EXPECT_EQ(testsupport::find<ui::NumberBox>(&w, "imNumAnchor")->text(), QStringLiteral("123.4"));
    auto* recent = w.findChild<QAction*>("mnuRecentFile_1");
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isVisible());
    EXPECT_EQ(recent->text(), path);
    EXPECT_FALSE(w.timer()->isActive()); // autosave off without a settings file
    EXPECT_TRUE(QFile::exists(F() + "/PrintSet.ini"));
    EXPECT_TRUE(QFile::exists(F() + "/AnchorColor.ini"));

    // Closing writes the settings files even when the answer is No.
    messages.queue(msg::vbNo);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(QFile::exists(F() + "/Tervanwin.ini"));
    EXPECT_TRUE(QFile::exists(F() + "/DadIradur.ini"));
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("終了します。よろしいですか？"));
    messages.queue(msg::vbYes);
    EXPECT_TRUE(w.close());

    // The exchange start mode: no main window, only the hidden server window,
    // its socket in a runtime folder of the test's own.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QDir().mkdir(file(QStringLiteral("xdg")));
    QFile::setPermissions(file(QStringLiteral("xdg")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file(QStringLiteral("xdg"))));
    {
        StartResult dde = StartProgram(QStringLiteral("/DDE#5"), false);
        EXPECT_FALSE(dde.window);
        ASSERT_TRUE(dde.serverWindow);
        EXPECT_FALSE(dde.serverWindow->isVisible());
        EXPECT_EQ(appState().gOwnerWindow, 5);
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("xdg/tervan13/TervanServer"))));
        // A second start finds the running server: the error box, status 3.
        StartResult again = StartProgram(QStringLiteral("/DDE"), false);
        EXPECT_EQ(again.exitCode, 3);
        EXPECT_FALSE(again.serverWindow);
        EXPECT_EQ(messages.messages().last().title, QStringLiteral("エラー"));
        EXPECT_TRUE(messages.messages().last().text.startsWith(QStringLiteral("コンピュータの再起動を行って下さい。")));
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("xdg/tervan13/TervanServer"))));
    }
    if (runtime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);
}

TEST_F(MainWindow, CostMenuOpensTheEditorsOnTheChosenFilesOrAsksToSetThemAgain)
{
    frmMainMenu w;
    appState().gFrmSet->SetCondChoice(prj::project().gCondChoice);
    struct Opened {
        qost::CostEditor editor;
        QString file;
    };
    QList<Opened> opened;
    const qost::CostEditor editors[] = {qost::CostEditor::BugaA1, qost::CostEditor::BugaA3, qost::CostEditor::BugaA5,
                                        qost::CostEditor::BugaRSI, qost::CostEditor::BugaIji, qost::CostEditor::Tanka,
                                        qost::CostEditor::ZaiInfo, qost::CostEditor::BugaH};
    QList<qost::CostEditorWindow> before;
    for (qost::CostEditor e : editors)
        before.append(qost::setCostEditorWindow(e, [&opened, e](const QString& f) { opened.append({e, f}); }));

    const struct {
        const char* item;
        qost::CostEditor editor;
        bool marks;
    } cases[] = {
        {"mnuAncConst", qost::CostEditor::BugaA1, true}, {"mnuNm", qost::CostEditor::BugaA3, false},
        {"mnuSSL", qost::CostEditor::BugaA5, true},      {"mnuRSI", qost::CostEditor::BugaRSI, false},
        {"mnuIjikanri", qost::CostEditor::BugaIji, true}, {"mnuTanka", qost::CostEditor::Tanka, false},
        {"mnuInfo", qost::CostEditor::ZaiInfo, false},   {"mnuHan", qost::CostEditor::BugaH, false},
    };
    const prj::ProjectData& p = prj::project();
    for (const auto& c : cases) {
        opened.clear();
        prj::project().gDataModified = false;
        auto* item = w.findChild<QAction*>(QLatin1String(c.item));
        ASSERT_TRUE(item && item->isEnabled()) << c.item;
        item->trigger();
        ASSERT_EQ(opened.size(), 1) << c.item;
        EXPECT_EQ(opened.at(0).editor, c.editor) << c.item;
        const bool prices = c.editor == qost::CostEditor::Tanka || c.editor == qost::CostEditor::ZaiInfo;
        EXPECT_EQ(opened.at(0).file, prices ? p.gCondChoice.strFileNameT : p.gCondChoice.strFileNameB) << c.item;
        EXPECT_EQ(p.gDataModified, c.marks) << c.item;
    }

    // A unit-price file that is not there: the question names it; No opens nothing.
    prj::project().gCondChoice.strFileNameT = QStringLiteral("nothere.t131");
    msg::ScriptedResponder r;
    r.queue(msg::vbNo);
    opened.clear();
    w.findChild<QAction*>(QStringLiteral("mnuInfo"))->trigger();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(r.messages().size(), 1);
    EXPECT_TRUE(r.messages().at(0).text.startsWith(QStringLiteral("材料情報ファイルが見つからないか、")));
    EXPECT_TRUE(r.messages().at(0).text.contains(QStringLiteral("DorEred/nothere.t131")));

    for (int i = 0; i < int(std::size(editors)); ++i)
        qost::setCostEditorWindow(editors[i], before.at(i));
}

TEST_F(MainWindow, CostSettingsAndConversionOpenTheirWindows)
{
    frmMainMenu w;
    prj::ProjectData& p = prj::project();
    p.gAncInf.intTendonNum = 2;
    p.gDodomeAncInf.intTendonNum = 0;
    p.gAncInf.usrTENDON[1].LiftoffIndex = 0;
    std::size_t slopeRows = 0;
    std::size_t retainingRows = 0;
    int16_t answer = 0;
    qost::JoukenWindow before = qost::setJoukenWindow(
        [&](qost::typCOND_CHOICE& c, std::vector<qost::typCOND_ANCLIST>& slope, const std::vector<qost::typCOND_ANCLIST>& retaining) {
            slopeRows = slope.size();
            retainingRows = retaining.size();
            if (answer == 1) {
                c.strFileNameB = QStringLiteral("Other.b130");
                slope[1].LiftoffIndex = 1;
            }
            return answer;
        });
    const qost::typCOND_CHOICE original = p.gCondChoice;
    p.gDataModified = false;
    testsupport::click(&w, "cmdCommon_2");
    EXPECT_EQ(slopeRows, 3u) << "two anchors and the spare slot";
    EXPECT_EQ(retainingRows, 1u);
    EXPECT_EQ(p.gCondChoice, original);
    EXPECT_FALSE(p.gDataModified);

    answer = 1;
    testsupport::click(&w, "cmdCommon_2");
    EXPECT_EQ(p.gCondChoice.strFileNameB, QStringLiteral("Other.b130"));
    EXPECT_EQ(p.gAncInf.usrTENDON[1].LiftoffIndex, 1);
    EXPECT_TRUE(p.gDataModified);
    qost::setJoukenWindow(before);

    int conversions = 0;
    qost::PlainWindow beforeConvert =
        qost::setConditionWindow(qost::ConditionWindow::ConvertFiles, [&conversions] { ++conversions; });
    auto* item = w.findChild<QAction*>(QStringLiteral("mnuConvert"));
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    EXPECT_EQ(conversions, 1);
    qost::setConditionWindow(qost::ConditionWindow::ConvertFiles, beforeConvert);
}

TEST_F(MainWindow, AnchorCatalogueItemsMarkOnlyTheTendonStandards)
{
    // Records which registration dialog the library was asked to open.
    struct Forms final : lumo::CatalogForms {
        QStringList calls;
        void ShowTendonRegistration() override { calls << QStringLiteral("tendon"); }
        void ShowDrillRegistration() override { calls << QStringLiteral("drill"); }
    } forms;
    lumo::CatalogForms* before = lumo::setCatalogForms(&forms);
    frmMainMenu w;
    const struct {
        const char* item;
        const char* call;
        bool marks;
    } cases[] = {
        {"mnuAKikakuX_0", "tendon", true}, {"mnuAKikakuX_1", "tendon", true}, {"mnuAKikakuX_3", "tendon", true},
        {"mnuASakuX_0", "drill", false},   {"mnuASakuX_3", "drill", false},
    };
    for (const auto& c : cases) {
        forms.calls.clear();
        prj::project().gDataModified = false;
        auto* item = w.findChild<QAction*>(QLatin1String(c.item));
        ASSERT_TRUE(item && item->isEnabled()) << c.item;
        item->trigger();
        EXPECT_EQ(forms.calls, QStringList{QLatin1String(c.call)}) << c.item;
        EXPECT_EQ(prj::project().gDataModified, c.marks) << c.item;
    }
    lumo::setCatalogForms(before);
}

// Closing with unsaved edits asks to save first (Cancel keeps the window);
// settings that cannot be written are reported, not lost without a word.
TEST_F(MainWindow, ClosingWithUnsavedEditsAsksToSaveAndReportsUnwrittenSettings)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    frmMainMenu w;
    w.show();
    testsupport::type(&w, "imNumAnchor", "250");
    testsupport::type(&w, "imTxtGenba_2", QStringLiteral("備考を書いた"));
    ASSERT_TRUE(prj::project().gDataModified);
    // The program folder's settings file cannot be replaced (a folder holds its name).
    ASSERT_TRUE(QDir().mkpath(F() + "/Tervanwin.ini/x"));

    messages.queue(msg::vbOK);     // the settings message
    messages.queue(msg::vbCancel); // "終了する前に保存しますか？"
    EXPECT_FALSE(w.close());
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(QStringLiteral("設定ファイルを保存できませんでした。")));
    EXPECT_TRUE(messages.messages()[0].text.contains(QDir::toNativeSeparators(F() + "/Tervanwin.ini")));
    EXPECT_EQ(messages.messages()[1].text, QStringLiteral("終了する前に保存しますか？"));
    EXPECT_EQ(prj::project().gAncInf.strNote, QStringLiteral("備考を書いた"));

    // Yes saves through the file dialog, then the exit question follows.
    ASSERT_TRUE(QDir(F() + "/Tervanwin.ini").removeRecursively());
    messages.clear();
    const QString path = file(QStringLiteral("closing.qv13"));
    dialogs.queue(path);
    messages.queue(msg::vbYes); // save
    messages.queue(msg::vbYes); // exit
    EXPECT_TRUE(w.close());
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[1].text, QStringLiteral("終了します。よろしいですか？"));
    ASSERT_TRUE(QFile::exists(path));
    prj::ProjectData back = prj::project().clone();
    ASSERT_EQ(prj::Load_AncFile(path, back), -1);
    EXPECT_EQ(back.gAncInf.strNote, QStringLiteral("備考を書いた"));
    EXPECT_FLOAT_EQ(back.gAncInf.sngGRest[1], 250.0f);
}

// Closing with unsaved edits of a project that has its file: Yes writes that
// file as 上書き保存 does, without the save dialog, then the exit question.
TEST_F(MainWindow, ClosingSavesAProjectWithItsFileToThatFile)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    const QString path = file(QStringLiteral("own.qv13"));
    dialogs.queue(path);
    FileSaveAs();
    frmMainMenu w;
    w.show();
    testsupport::type(&w, "imNumAnchor", "275");

    messages.queue(msg::vbYes); // "終了する前に保存しますか？"
    messages.queue(msg::vbYes); // "終了します。よろしいですか？"
    EXPECT_TRUE(w.close());
    EXPECT_EQ(dialogs.shown().size(), 1) << "only the first save as asked for a name";
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("終了する前に保存しますか？"));
    EXPECT_EQ(messages.messages()[1].text, QStringLiteral("終了します。よろしいですか？"));
    prj::ProjectData back = prj::project().clone();
    ASSERT_EQ(prj::Load_AncFile(path, back), -1);
    EXPECT_FLOAT_EQ(back.gAncInf.sngGRest[1], 275.0f);
}

// A damaged project file named on the command line is refused and keeps its
// path; 上書き保存 then asks before writing the new project over it, and No
// leaves the file as it was.
TEST_F(MainWindow, OverwriteSaveAsksBeforeReplacingAFileThatCouldNotBeRead)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    const QString path = file(QStringLiteral("damaged.qv13"));
    dialogs.queue(path);
    FileSaveAs();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() / 2));
    f.close();
    auto bytes = [&path] {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const QByteArray damaged = bytes();

    resetAppState();
    StartResult started = StartProgram(path, false);
    ASSERT_TRUE(started.window);
    frmMainMenu& w = *started.window;
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("途中で切れているため")));
    EXPECT_EQ(appState().gProjectPath, path);
    testsupport::type(&w, "imNumAnchor", "80");
    auto* save = w.findChild<QAction*>("mnuFileX_4");
    ASSERT_NE(save, nullptr);

    messages.clear();
    messages.queue(msg::vbNo);
    save->trigger();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(QStringLiteral("このファイルは読み込めなかったファイルです。")));
    EXPECT_EQ(messages.messages()[0].buttons(), msg::vbYesNo);
    EXPECT_EQ(bytes(), damaged);
    EXPECT_TRUE(prj::project().gDataModified);

    messages.queue(msg::vbYes);
    save->trigger();
    prj::ProjectData back = prj::project().clone();
    ASSERT_EQ(prj::Load_AncFile(path, back), -1);
    EXPECT_FLOAT_EQ(back.gAncInf.sngGRest[1], 80.0f);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TERVAN - [damaged.qv13]"));
    EXPECT_EQ(dialogs.shown().size(), 1);

    // Written once, the file is the project's own: the next save asks nothing.
    messages.clear();
    testsupport::type(&w, "imNumAnchor", "81");
    save->trigger();
    EXPECT_TRUE(messages.messages().isEmpty());
    messages.queue(msg::vbYes);
    w.close();
}

// A site text box takes no character the project file cannot hold, and says
// which field refused it.
TEST_F(MainWindow, SiteTextsRefuseCharactersTheFileCannotHold)
{
    msg::ScriptedResponder messages;
    frmMainMenu w;
    testsupport::type(&w, "imTxtGenba_0", QStringLiteral("山田😀地区"));
    EXPECT_EQ(testsupport::find<ui::TextBox>(&w, "imTxtGenba_0")->text(), QStringLiteral("山田地区"));
    EXPECT_EQ(prj::project().gAncInf.strDistName, QStringLiteral("山田地区"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(QStringLiteral("「地区名」に入力された文字「😀」は"))) 
        << messages.messages()[0].text.toStdString();

    // Characters of the code page pass, "～" and "①" among them.
    messages.clear();
    testsupport::type(&w, "imTxtGenba_2", QStringLiteral("①～③　ＫＰ"));
    EXPECT_EQ(prj::project().gAncInf.strNote, QStringLiteral("①～③　ＫＰ"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Each start with a project on the command line leaves the recent-file list
// as it was: the file is already in it.
TEST_F(MainWindow, StartsWithAProjectOnTheCommandLineAddItToTheRecentFilesOnce)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    const QString first = file(QStringLiteral("first.qv13"));
    const QString path = file(QStringLiteral("again.qv13"));
    for (const QString& p : {first, path}) {
        dialogs.queue(p);
        FileSaveAs();
    }
    for (int run = 0; run < 3; ++run) {
        resetAppState();
        recentMenu() = RecentMenu();
        StartResult started = StartProgram(path, false);
        ASSERT_TRUE(started.window);
        messages.queue(msg::vbYes);
        started.window->close();
    }
    auto store = recentStore();
    EXPECT_EQ(store->value("Recent Files/RecentFile1").toString(), path);
    EXPECT_EQ(store->value("Recent Files/RecentFile2").toString(), first);
    EXPECT_FALSE(store->contains("Recent Files/RecentFile3"));
}

// Two copies of the program share the recent-file list. A file the other copy
// added after this window filled its menu is listed once when this window
// opens it, in the place the other copy gave it.
TEST_F(MainWindow, OpeningAFileAnotherCopyListedKeepsItOnceInTheRecentFiles)
{
    ScriptedFileDialogs dialogs;
    msg::ScriptedResponder messages;
    const QString a = file(QStringLiteral("a.qv13"));
    const QString x = file(QStringLiteral("x.qv13"));
    for (const QString& p : {a, x}) {
        dialogs.queue(p);
        FileSaveAs();
    }
    recentStore()->remove(QStringLiteral("Recent Files"));
    recentMenu() = RecentMenu();
    AddRecentFile(a);
    frmMainMenu w; // its menu: a
    PushRecentFile(x); // the other copy saves x

    dialogs.queue(x);
    auto* open = w.findChild<QAction*>("mnuFileX_1");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_EQ(appState().gProjectPath, x);
    auto store = recentStore();
    EXPECT_EQ(store->value("Recent Files/RecentFile1").toString(), x);
    EXPECT_EQ(store->value("Recent Files/RecentFile2").toString(), a);
    EXPECT_FALSE(store->contains("Recent Files/RecentFile3"));
    EXPECT_EQ(w.findChild<QAction*>("mnuRecentFile_1")->text(), x);
    EXPECT_EQ(w.findChild<QAction*>("mnuRecentFile_2")->text(), a);
    EXPECT_FALSE(w.findChild<QAction*>("mnuRecentFile_3")->isVisible());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The Pr box refuses the keystroke it cannot hold (a minus, a fifth whole
// digit) and says its range beside the box, rather than leaving a different
// number without a word.
// A key the Pr box does not take refuses the entry with the grids' words,
// naming the box by its caption, and the box shows its value again: "-50"
// never becomes 50, "99999" never 9999.
TEST_F(MainWindow, ThePrBoxTellsWhyItRefusesAKeystroke)
{
    msg::ScriptedResponder messages;
    frmMainMenu w;
    w.show();
    const QString range = QStringLiteral("\r0.0～9999.9の範囲で入力してください。");
    const struct {
        const char* typed;
        const char* shown;
        QString message; // empty: none
    } cases[] = {{"-", "12.5", QStringLiteral("必要抑止力 Prに「-」は入力できません。") + range},
                 {"99999", "12.5", QStringLiteral("必要抑止力 Prに「99999」は入力できません。") + range},
                 {"123.4", "123.4", {}}};
    auto* box = testsupport::find<ui::NumberBox>(&w, "imNumAnchor");
    ASSERT_NE(box, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        box->setValue(12.5);
        box->setFocus();
        box->selectAll();
        testsupport::type(&w, "imNumAnchor", QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages().isEmpty());
        } else {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages()[0].text, c.message);
        }
    }
}
