// The quantity conditions window receiving the terrain product's hand-overs
// on a temporary runtime folder: a path that names no usable file is boxed
// once and the next message is still handled, a hand-over fills the working
// copy and the grid, reaches the caller only through OK, a second window
// cannot take the slot and keeps retrying, and a separate process sends to
// the window's slot.

#include "main/forms/frmsuuryoujyouken.h"
#include "main/quantity/anctypegrid.h"
#include "main/quantity/suuryoureception.h"

#include "common/text/cp932.h"
#include "platform/grid/sheetmodel.h"
#include "platform/ipc/mailslot.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"
#include "testsupport/patience.h"
#include "testsupport/runprogram.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tervan;
using quantity::CDataSuuryouJyouken;
using Tick = quantity::SuuryouReception::Tick;

namespace {

// A quantity file of the terrain product with the given anchor types.
QString receptionXml(const QString& folder, const QString& fileName, const QStringList& types, const QString& load)
{
    // Each type name becomes one SURYOU_LIST block. The names go in unescaped, so a caller must
    // pass text without XML markup characters such as & or <.
    QString lists;
    for (const QString& t : types)
        lists += QStringLiteral("<SURYOU_LIST><ANCTYPE>%1</ANCTYPE><ANCNUM>4</ANCNUM><HANRYOKUATUSA>0.3</HANRYOKUATUSA>"
                                "<NENSEIDO_SASHITUDO>1.5</NENSEIDO_SASHITUDO><REKISHITUDO>2</REKISHITUDO>"
                                "<TAMAISHI></TAMAISHI><NANGAN>0</NANGAN><KOUGAN>1</KOUGAN></SURYOU_LIST>")
                     .arg(t);
    // The declared shift_jis has to agree with the cp932 bytes written below, or the Japanese
    // material names would not read back. The two-argument arg() fills both places in one pass, so
    // a percent sign inside the lists is not taken for another placeholder.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"shift_jis\"?>\n<MORVA5><ANCINFO>"
                                        "<YOTYOU>1.5</YOTYOU><ANCTAITYOU>4</ANCTAITYOU><KAJYUU>%1</KAJYUU>"
                                        "<SAKUKOUKEI>135</SAKUKOUKEI><KOUZAI>PC鋼より線</KOUZAI><KOUHOU>工法A</KOUHOU>"
                                        "<KIKAKU>規格B</KIKAKU><YOBINA>呼び名C</YOBINA></ANCINFO>%2</MORVA5>")
                             .arg(load, lists);
    const QString path = folder + QLatin1Char('/') + fileName;
    QFile f(path);
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
    // returns void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(cp932::encode(text));
    // The file object is destroyed on return, which flushes and closes the file, so a caller can
    // send the path at once.
    return path;
}

// The starting state every test compares against. The load of 412.5 differs from the loads the
// tests hand over (300, 350, 500 and 250), so a changed Td shows that a hand-over arrived. It is
// also exact in a float, which lets the tests compare with EXPECT_EQ.
CDataSuuryouJyouken receptionConditions()
{
    CDataSuuryouJyouken q;
    q.Td = 412.5f;
    q.AnctyouList->AddNew()->AncName = QStringLiteral("元のタイプ");
    return q;
}

// Takes the names from the grid and not from the working copy, so the tests see whether a
// hand-over was really displayed. Sheet rows count from 1, and text() takes the column before the
// row.
QStringList receptionGridNames(frmSuuryouJyouken& w)
{
    QStringList names;
    const grid::SheetModel& s = w.anchorGrid().sheet();
    for (int r = 1; r <= s.rowCount(); ++r)
        names << s.text(quantity::AncCol::Name, r);
    return names;
}

// Passes on the result of the send, which the tests use both ways: true while a window holds the
// slot, false once it is gone.
bool receptionSend(const QString& path)
{
    const QByteArray m = ipc::EncodeMailslotMessage(QStringLiteral("MORVA5"), path);
    return ipc::clsMailslot::SendData(ipc::MailslotName(), m, int32_t(m.size()));
}

class SuuryouReceptionForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("AnchorData/Default"), QStringLiteral("AnchorData/AncDB01")));
        paths::setProgramFolderForTests(tree.root().chopped(1));
        // The slot lives under the runtime folder, so a private one keeps these tests apart from a
        // program running in the same session. It is readable by its owner alone, as
        // XDG_RUNTIME_DIR requires, and the old value is saved before it is overwritten.
        runtime = files.path() + QStringLiteral("/xdg");
        ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    void TearDown() override
    {
        // The environment and the program folder belong to the whole process, so both are put back
        // for the tests that follow. Windows local to a test body are already destroyed by now.
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        paths::setProgramFolderForTests(QString());
    }

    testsupport::DataTree tree;
    QTemporaryDir files;
    QString runtime;
    QByteArray oldRuntime;
    msg::ScriptedResponder boxes;
};

} // namespace

TEST_F(SuuryouReceptionForm, UnusablePathsAreBoxedOnceEachAndTheNextMessageIsHandled)
{
    frmSuuryouJyouken w(receptionConditions());
    // Calling the tick directly needs no event loop and gives its outcome as a return value. After
    // this one the slot is open, so the sends below have a receiver.
    EXPECT_EQ(w.Timer1_Timer(), Tick::Nothing);
    EXPECT_TRUE(w.IsSlotOpen());
    EXPECT_TRUE(testsupport::find<QPlainTextEdit>(&w, QStringLiteral("txtMessage"))->toPlainText().isEmpty());
    EXPECT_TRUE(boxes.messages().isEmpty());

    // Missing, a folder, and a pipe (which would block a reader).
    const QString fifo = files.path() + QStringLiteral("/pipe.xml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& bad : {files.path() + QStringLiteral("/missing.xml"), files.path(), fifo, QString()}) {
        // Cleared for each path, so that the count of 1 below belongs to this path alone.
        boxes.clear();
        ASSERT_TRUE(receptionSend(bad));
        EXPECT_EQ(w.Timer1_Timer(), Tick::Failed) << bad.toStdString();
        ASSERT_EQ(boxes.messages().size(), 1) << bad.toStdString();
        EXPECT_EQ(boxes.messages()[0].text, quantity::MsgHandOverFailed);
        // Masked, because the style may carry further flags beside the icon.
        EXPECT_EQ(boxes.messages()[0].style & msg::vbInformation, msg::vbInformation);
        // A second tick finds nothing, which shows that the failed message was consumed; left in
        // the slot, it would raise the same box on every tick.
        EXPECT_EQ(w.Timer1_Timer(), Tick::Nothing);
        EXPECT_EQ(boxes.messages().size(), 1);
        // A failed hand-over leaves the working copy as it was.
        EXPECT_EQ(w.EditJyouken().Td, 412.5f);
    }

    // Two back to back: one per tick, the later one overwriting the earlier.
    boxes.clear();
    ASSERT_TRUE(receptionSend(receptionXml(files.path(), QStringLiteral("a.xml"), {QStringLiteral("A1")}, QStringLiteral("300"))));
    ASSERT_TRUE(receptionSend(receptionXml(files.path(), QStringLiteral("b.xml"),
                                           {QStringLiteral("B1"), QStringLiteral("B2")}, QStringLiteral("350"))));
    EXPECT_EQ(w.Timer1_Timer(), Tick::Received);
    EXPECT_EQ(w.EditJyouken().Td, 300.0f);
    EXPECT_EQ(receptionGridNames(w), QStringList{QStringLiteral("A1")});
    EXPECT_EQ(w.Timer1_Timer(), Tick::Received);
    EXPECT_EQ(w.EditJyouken().Td, 350.0f);
    // A1 is gone: a hand-over replaces the anchor types and does not append to them.
    EXPECT_EQ(receptionGridNames(w), (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
    EXPECT_EQ(w.Timer1_Timer(), Tick::Nothing);
    EXPECT_TRUE(boxes.messages().isEmpty());

    // A message that does not decode is dropped without a word.
    ASSERT_TRUE(ipc::clsMailslot::SendData(ipc::MailslotName(), QByteArray("\x10\x00\x00\x00", 4), 4));
    // Nothing and not Failed: only a message that decodes but names an unusable file counts as a
    // failure.
    EXPECT_EQ(w.Timer1_Timer(), Tick::Nothing);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(SuuryouReceptionForm, AHandOverReachesTheCallerOnlyThroughOK)
{
    // Both rounds send this one file, so reading a hand-over must leave it in place.
    const QString file =
        receptionXml(files.path(), QStringLiteral("q.xml"), {QStringLiteral("X1"), QStringLiteral("X2")}, QStringLiteral("500"));
    for (const char* end : {"CmdCancel", "CmdOK"}) {
        CDataSuuryouJyouken q = receptionConditions();
        const CDataSuuryouJyouken before = q;
        QStringList shown;
        // Set up before ShowForm, which does not return until the window closes; the lambda runs
        // while the window is open.
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            auto* w = qobject_cast<frmSuuryouJyouken*>(dlg);
            ASSERT_TRUE(w);
            // The window's own timer takes the message.
            testsupport::waitUntil([w] { return w->IsSlotOpen(); });
            ASSERT_TRUE(receptionSend(file));
            testsupport::waitUntil([w] { return w->EditJyouken().Td == 500.0f; });
            // Read before the click, since the window is gone once ShowForm returns.
            shown = receptionGridNames(*w);
            testsupport::click(w, QLatin1String(end));
        });
        frmSuuryouJyouken::ShowForm(q);
        ASSERT_TRUE(answer.answered()) << end;
        EXPECT_EQ(shown, (QStringList{QStringLiteral("X1"), QStringLiteral("X2")})) << end;
        if (QLatin1String(end) == QLatin1String("CmdCancel")) {
            EXPECT_TRUE(q == before);
        } else {
            EXPECT_EQ(q.Td, 500.0f);
            // Two and not three: the type the conditions started with was replaced.
            ASSERT_EQ(q.AnctyouList->count(), 2);
        }
        // The slot went with the window.
        EXPECT_FALSE(receptionSend(file)) << end;
    }
}

TEST_F(SuuryouReceptionForm, ASecondWindowCannotTakeTheSlotAndRetriesEveryTick)
{
    // Held by pointer so that it can be destroyed while the second window lives on.
    auto first = std::make_unique<frmSuuryouJyouken>(receptionConditions());
    frmSuuryouJyouken second(receptionConditions());
    auto* status = testsupport::find<QPlainTextEdit>(&second, QStringLiteral("txtMessage"));
    // The first window has to tick first, as this is what gives it the slot.
    EXPECT_EQ(first->Timer1_Timer(), Tick::Nothing);
    // Two rounds show that a refusal is not final: the second tick tries again and reports the
    // same.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(second.Timer1_Timer(), Tick::Refused);
        EXPECT_FALSE(second.IsSlotOpen());
        EXPECT_EQ(status->toPlainText(), QStringLiteral("[MORVA5からの受信不可]"));
        EXPECT_TRUE(status->isHidden());
    }
    first->reject(); // the window unloads and lets the slot go
    // Checked while the object still exists, so it is closing the window, not destroying it, that
    // frees the slot.
    EXPECT_FALSE(first->IsSlotOpen());
    first.reset();
    // The next tick takes the freed slot and clears the refusal text, with no other call needed.
    EXPECT_EQ(second.Timer1_Timer(), Tick::Nothing);
    EXPECT_TRUE(second.IsSlotOpen());
    EXPECT_TRUE(status->toPlainText().isEmpty());
}

TEST_F(SuuryouReceptionForm, AnotherProcessSendsToTheWindowsSlot)
{
    frmSuuryouJyouken w(receptionConditions());
    w.show();
    // Nothing here calls the tick, so the window's own timer must open the slot. The tool may
    // start only after that, or its message would find no receiver.
    ASSERT_TRUE(testsupport::waitUntil([&w] { return w.IsSlotOpen(); }));
    const QString file =
        receptionXml(files.path(), QStringLiteral("qty.xml"), {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")},
                     QStringLiteral("250"));

    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both processes must see the same runtime folder to meet at the same slot.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    tool.setProcessEnvironment(env);
    // The tool is given the bare name qty.xml, which is relative to this folder.
    tool.setWorkingDirectory(files.path());
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tervan-ddeclient"),
               {QStringLiteral("mailslot-send"), QStringLiteral("qty.xml")});
    ASSERT_TRUE(testsupport::processEnded(tool));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    // The grid starts with one row, so three rows mean the hand-over has arrived. If the wait runs
    // out, the comparison below reports the names actually shown.
    testsupport::waitUntil([&w] { return receptionGridNames(w).size() == 3; });
    EXPECT_EQ(receptionGridNames(w), (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));
    EXPECT_EQ(w.EditJyouken().Td, 250.0f);
    EXPECT_TRUE(boxes.messages().isEmpty());
}
