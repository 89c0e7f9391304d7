// The section window while a document is written (locked, the close refused,
// no second run on the shared document writer) and the hint of mouse input.

#include "main/forms/coordinate_input.h"
#include "main/forms/sectioninputtabs.h"
#include "main/forms/sectionresultpanel.h"
#include "main/report/wordout.h"

#include "docout/output/documenthost.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/drivers.h"
#include "ui/drawingview.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tervan;
using namespace tervan::section;

namespace {

// Saves documents into a folder of the test's own; while one is opened, the
// test looks at the window.
struct WatchingDocumentHost : scrivo::HeadlessDocumentHost {
    QString folder;
    QStringList opened;
    std::function<void()> whileOpening;
    QString documentsFolder() override { return folder; }
    // The path is stored before the callback runs, so a document opened from inside the callback
    // would show up as a further entry in opened. Returning true reports the document as opened.
    bool openDocument(const QString& path) override
    {
        opened << path;
        if (whileOpening)
            whileOpening();
        return true;
    }
};

// Runs the real window against a document host kept by the fixture. The window is declared last,
// so it is destroyed first, while closed, docs and the folder its callbacks and documents use
// still exist.
struct SectionBusy : ::testing::Test {
    prj::ProjectData p;
    std::array<int32_t, 11> colors = DoshituColorDefaults;
    msg::ScriptedResponder boxes;
    QTemporaryDir dir;
    WatchingDocumentHost docs;
    scrivo::DocumentHost* previous = nullptr;
    QStringList closed;
    std::unique_ptr<coordinate_INPUT> w;

    void SetUp() override
    {
        docs.folder = dir.path();
        // The document host is shared by the whole process. The one found here is kept so that
        // TearDown can put it back; otherwise the process would go on pointing at docs after the
        // fixture is gone.
        previous = scrivo::setDocumentHost(&docs);
        paths::setProgramFolderForTests(testsupport::deliveredFolder());
        SectionWindowHost host;
        host.Closed = [this](int returnTo) { closed << QString::number(returnTo); };
        host.DocumentInputs = [](tervan::report::WordOutInputs& in) {
            in.programFolder = testsupport::deliveredFolder() + QLatin1Char('/');
        };
        w = std::make_unique<coordinate_INPUT>(p, colors, std::move(host));
        p.Section.Lines.ZahyouCount[KindGround] = 2;
        p.Section.Lines.Zahyou(0, KindGround) = {0, 18};
        p.Section.Lines.Zahyou(1, KindGround) = {40, 6};
        p.Section.DrawRange = typDRAWRANGE{0, 40, 0, 20, 1, 1, 10, 10, 20, 20};
        w->Open(false, false, false);
    }

    void TearDown() override
    {
        scrivo::setDocumentHost(previous);
        paths::setProgramFolderForTests(QString());
        tervan::report::resetWordOutState();
    }
};

} // namespace

TEST_F(SectionBusy, TheWindowIsLockedWhileADocumentIsWrittenAndReleasedAfter)
{
    // Each flag starts at the opposite of what is expected below, so the test also fails if the
    // callback never runs.
    struct Seen {
        bool busy = false;
        bool panel = true, drawing = true, input = true, closeButton = true;
        bool stillShown = false;
    } seen;
    // Runs inside the click on CmdZahyouWord, while the window is still writing. It only records
    // what it sees; the checks follow once the click has returned.
    docs.whileOpening = [&] {
        seen.busy = w->BusyFlag();
        seen.panel = w->resultPanel()->isEnabled();
        seen.drawing = w->drawingView()->isEnabled();
        seen.input = w->inputTabs()->isEnabled();
        seen.closeButton = testsupport::find<QPushButton>(w.get(), "CmdClose")->isEnabled();
        // The close box while the document is written.
        w->close();
        // A close that had been accepted would have hidden the window by now.
        seen.stillShown = w->isVisible();
    };
    ASSERT_TRUE(testsupport::click(w.get(), "CmdZahyouWord"));
    EXPECT_TRUE(boxes.messages().isEmpty());
    ASSERT_EQ(docs.opened.size(), 1) << "a second run started inside the first";
    EXPECT_TRUE(seen.busy);
    EXPECT_FALSE(seen.panel);
    EXPECT_FALSE(seen.drawing);
    EXPECT_FALSE(seen.input);
    EXPECT_FALSE(seen.closeButton);
    EXPECT_TRUE(seen.stillShown);
    // The refused close must not reach the host's Closed callback either, or the program around
    // the window would take it as gone.
    EXPECT_TRUE(closed.isEmpty());

    // Released afterwards: enabled again, and the window closes.
    EXPECT_FALSE(w->BusyFlag());
    EXPECT_TRUE(w->drawingView()->isEnabled());
    EXPECT_TRUE(w->inputTabs()->isEnabled());
    EXPECT_TRUE(testsupport::find<QPushButton>(w.get(), "CmdClose")->isEnabled());
    ASSERT_TRUE(testsupport::click(w.get(), "CmdClose"));
    // The same close request now goes through and is reported exactly once, with return value 0.
    EXPECT_EQ(closed, QStringList{QStringLiteral("0")});
}

TEST_F(SectionBusy, TheMouseInputHintShowsOnTheInputSideWhileMouseInputIsOn)
{
    auto* hint = testsupport::find<QWidget>(w.get(), "FrameMouseHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(testsupport::find<QLabel>(w.get(), "LblMouseHint")->text(),
              QStringLiteral("Shiftキーを押しながらクリックすると一番近い点を取得します"));
    auto* mouse = testsupport::find<QCheckBox>(w.get(), "Check2");
    // isVisibleTo asks whether the hint would show if the window were shown, so the answer does
    // not depend on the window being on screen.
    EXPECT_FALSE(hint->isVisibleTo(w.get()));
    mouse->setChecked(true);
    EXPECT_TRUE(hint->isVisibleTo(w.get()));
    // Leaving the input side hides the hint although the check box stays ticked; coming back shows
    // it again without another tick. Both conditions have to hold.
    w->ShowInputSide(false);
    EXPECT_FALSE(hint->isVisibleTo(w.get()));
    w->ShowInputSide(true);
    EXPECT_TRUE(hint->isVisibleTo(w.get()));
    mouse->setChecked(false);
    EXPECT_FALSE(hint->isVisibleTo(w.get()));
}
