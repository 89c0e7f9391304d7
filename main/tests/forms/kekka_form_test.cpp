// The result list window offscreen: its loading right after a run and on a
// later visit, choosing a row with the check boxes, the shared scrolling of
// the three grids, the refusals of the commands with their messages, the copy
// to the clipboard, closing, the way into the detailed calculation and the
// busy state of a document output.

#include "main/autodesign/kekkacommands.h"
#include "main/forms/frmkekka.h"
#include "main/forms/frmkekkaout.h"
#include "main/forms/wordoutrun.h"
#include "main/report/wordout.h"
#include "main/project/projectdata.h"

#include "main/app/program.h"
#include "main/glue/gluestate.h"
#include "cost/engine/coststate.h"
#include "platform/msg/messagebox.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"
#include "testsupport/drivers.h"
#include "docout/output/documenthost.h"
#include "platform/paths/programfolder.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QPaintEvent>
#include <QRegion>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace tervan;
using namespace tervan::autodesign;

namespace {

// A run of n result rows: row k costs 100 + 7 * ((k * 5) % n) thousand yen in
// total, so a sort by the total puts them in another order than the run's.
// Row 2 has no design force (an anchor that could not be placed).
// Keeps the documents of a run in a folder of the test and records what
// would open; the delivered base document and templates are used.
struct reporttestHost {
    // Two calls of the headless host are replaced: documents go to `folder`, and a path that would
    // be opened is appended to `opened` instead. The order of `opened` follows the order of the
    // outputs, which is how a test tells one document from the next.
    struct Host : scrivo::HeadlessDocumentHost {
        QString folder;
        QStringList opened;
        QString documentsFolder() override { return folder; }
        bool openDocument(const QString& path) override
        {
            opened.append(path);
            // The caller is told that the document was opened, although no viewer is started.
            return true;
        }
    } host;
    // The host that was installed before; two of these objects alive at once must end in reverse
    // order, or the wrong host is put back.
    scrivo::DocumentHost* previous;
    // Registers the address of the member `host`, so the object has to stay where it was built
    // while it is installed: a copy would leave the registration pointing at the first object. The
    // folder is filled in before the registration.
    explicit reporttestHost(const QString& folder)
    {
        host.folder = folder;
        previous = scrivo::setDocumentHost(&host);
        paths::setProgramFolderForTests(testsupport::deliveredFolder());
    }
    ~reporttestHost()
    {
        scrivo::setDocumentHost(previous);
        paths::setProgramFolderForTests(QString());
    }
};

// The total is AncKingaku plus HanKingaku: for n = 40, k = 1 gives 60 + 7 * 5 + 40 = 135 and k = 2
// gives 170. Because 5 divides 40, there are just eight different totals, 100 to 345 in steps of
// 35, each shared by five rows; k = 0, 8, 16, 24 and 32 all cost 100. A test that needs a certain
// result row therefore looks up its grid row through ResultIndexOf.
void kekkaFormRun(prj::ProjectData& p, int n)
{
    AutoResultStore& s = p.AutoResults;
    // The tables get n + 1 entries while the loop fills 0 to n - 1, so a default entry stays
    // behind the last row.
    s.AutoKekka.assign(size_t(n + 1), {});
    s.AutoPatternSum.assign(size_t(n + 1), {});
    for (int k = 0; k < n; ++k) {
        lumo::TypKekka& r = s.AutoKekka[size_t(k)];
        // The stage count cycles through 2, 3 and 4: k = 0 gives 2, k = 1 gives 3, k = 2 gives 4
        // and k = 3 gives 2 again.
        r.Dansuu = int16_t(2 + k % 3);
        r.Kankaku = 2.5f;
        r.Anckeikaku = 30;
        r.AncRyoku = 350.5f;
        r.Syubetu = QStringLiteral("標準");
        r.Tendon = QStringLiteral("T-%1").arg(k);
        r.Tei_lsa = 2.1f;
        r.Tei_la = 3.2f;
        r.Kettei_La = 4.5f;
        typPatternSum& sum = s.AutoPatternSum[size_t(k)];
        sum.SumJiyuutyou = 10;
        sum.SumTaityou = 9;
        sum.SumZentyou = 19;
        sum.Zentyou10m = 76;
        sum.AncKingaku = 60 + 7 * ((k * 5) % n);
        sum.HanKingaku = 40;
        sum.HanSuuryou = 12;
        sum.IjiKingaku = -1;
        s.AutoHanSize[size_t(k)] = {2.0f, 2.0f, 300, 300, QStringLiteral("300×300"), true};
    }
    lumo::TypKekka& failed = s.AutoKekka[2];
    failed.AncRyoku = 0;
    failed.Kettei_La = 0;
    failed.ErrNo = 4;
    failed.Tendon = QStringLiteral("配置不可1");
    // Copied after row 2 has been changed, so that the tables and their copies agree when a window
    // is opened.
    s.AutoKekkaCopy = s.AutoKekka;
    s.AutoPatternSumCopy = s.AutoPatternSum;
    s.AutoKekkaNum = int16_t(n);
    s.AutoKekkaSaveNum = int16_t(n);
    s.KekkaPriceFlag = 0;
    p.gSortKeys = {0, 18, 99, 99};
    p.gSortOrders = {0, 0, 0, 0};
}

// A test adjusts the project, calls open(), acts on the window and reads the recorders below. The
// host's callbacks write into this object, so a window must be gone before the fixture is; the
// tests hold their windows as locals for that. Message boxes are answered and kept by `boxes`.
class KekkaForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::InitResources();
        p = std::make_unique<prj::ProjectData>();
        kekkaFormRun(*p, 40);
    }

    // The window loaded (not shown modally), with a host that records.
    std::unique_ptr<frmKekka> open(bool afterRun)
    {
        // Has to be set before Form_Load: with 1 the window chooses and shows row 1, with 0 it
        // opens with nothing chosen.
        p->AutoResults.KekkaAfterCalc = afterRun ? 1 : 0;
        KekkaHost host;
        // SkipDorEred is sampled inside the callback because it is 1 just while the row is being
        // shown. By the time a click returns it is 0 again, so a check made afterwards could not
        // tell whether it had been set.
        host.IndexSet = [this](int& k) {
            shown.push_back(k);
            skipWhileShown.push_back(p->AutoResults.SkipDorEred);
        };
        // The window gets the address, not a number: closing writes the height there and the next
        // window opened by the same test reads it.
        host.KekkaFormHeight = &formHeight;
        host.AncSuuryouList = [this](int k) { handedOver.push_back(k); };
        host.LeaveForAnchorSettings = [this] { ++left; };
        host.CancelDocument = [this] { ++cancels; };
        // Without this callback the report buttons stay disabled, so a test that wants them sets
        // withReport before it calls open().
        if (withReport)
            host.AnchorReport = [this](int k, int j) { reports.emplace_back(k, j); };
        auto w = std::make_unique<frmKekka>(*p, host);
        w->Form_Load();
        w->show();
        // Works off the pending layout and paint events, so that positions and sizes are settled
        // when a test measures them.
        QApplication::processEvents();
        p->AutoResults.KekkaAfterCalc = 0;
        return w;
    }

    // Columns and rows of the sheets count from 1, and a ticked check box holds the text "1".
    // Going through all rows shows that choosing one row has also taken the tick off the one
    // before.
    int ticked(const frmKekka& w) const
    {
        int count = 0;
        for (int r = 1; r <= w.list().rowCount(); ++r)
            count += w.list().SpreadBaseList.text(kekkacol::Check, r) == QLatin1String("1") ? 1 : 0;
        return count;
    }

    // Column 1 stands for the row in the middle and the totals grid, and both have to carry the
    // colour. The base list is not looked at.
    static bool highlighted(const frmKekka& w, int row)
    {
        return w.list().SpreadKekka.cell(1, row).backColor == kKekkaHighlight
               && w.list().SpreadTotal.cell(1, row).backColor == kKekkaHighlight;
    }

    std::unique_ptr<prj::ProjectData> p;
    msg::ScriptedResponder boxes;
    // Result indices counted from 0, in the order the rows were shown. They are not grid rows: the
    // sort puts the two in different orders.
    std::vector<int> shown;
    // Gains one entry with each entry of `shown`. Where a test clears just `shown`, the two no
    // longer line up and only the last entry can be compared.
    std::vector<int> skipWhileShown;
    std::vector<int> handedOver;
    // Counted in fifteenths of a pixel, so a window 600 pixels high is kept as 9000; 0 means that
    // no height is remembered.
    int32_t formHeight = 0;
    int left = 0;
    int cancels = 0;
    bool withReport = false;
    // Result index first, then the number at the end of the pressed button's name.
    std::vector<std::pair<int, int>> reports;
};

} // namespace

TEST_F(KekkaForm, RightAfterARunRowOneIsChosenShownAndInViewLaterNone)
{
    auto w = open(true);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("自動計算結果"));
    ASSERT_EQ(w->list().rowCount(), 40);
    EXPECT_EQ(w->list().SelectedRow, 1);
    EXPECT_EQ(ticked(*w), 1);
    EXPECT_EQ(w->list().SpreadBaseList.text(kekkacol::Check, 1), QStringLiteral("1"));
    EXPECT_TRUE(highlighted(*w, 1));
    // Row 1 of the list sorted by the total is the cheapest row, k = 0; it is
    // shown on the section with the cost list left alone.
    EXPECT_EQ(w->list().ResultIndexOf(1), 0);
    // Five rows share the lowest total of 100, so this also fixes which of the equal rows comes
    // first: the one with the lowest index.
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(skipWhileShown, std::vector<int>{1});
    EXPECT_EQ(p->AutoResults.SkipDorEred, 0);
    auto* base = testsupport::find<ui::SheetView>(w.get(), QStringLiteral("SpreadBaseList"));
    ASSERT_NE(base, nullptr);
    // The check is made in pixels: the cell's rectangle has to overlap the visible part of the
    // grid, which a row scrolled out of view would not do.
    EXPECT_TRUE(base->viewport()->rect().intersects(base->cellRect(1, 1)));
    // The top line.
    EXPECT_TRUE(testsupport::find<QWidget>(w.get(), QStringLiteral("LblPr")) != nullptr);

    // `base` belongs to this window and must not be used from here on. The recorder is emptied so
    // that the second opening is judged by its own calls.
    w.reset();
    shown.clear();
    w = open(false);
    EXPECT_EQ(w->list().SelectedRow, 0);
    EXPECT_EQ(ticked(*w), 0);
    EXPECT_FALSE(highlighted(*w, 1));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(boxes.messages().isEmpty());
}

// The two "解説" buttons stand above the columns they explain, apart from
// each other and with their own tooltips: the anchor errors' over the tendon
// column, the reaction structure's over its designation column, also after
// the columns are resized.
TEST_F(KekkaForm, EachExplanationButtonStandsAboveItsColumn)
{
    auto w = open(true);
    w->show();
    QApplication::processEvents();
    auto* base = testsupport::find<ui::SheetView>(w.get(), QStringLiteral("SpreadBaseList"));
    auto* anchor = testsupport::find<QWidget>(w.get(), QStringLiteral("VmFlatBtn1"));
    auto* han = testsupport::find<QWidget>(w.get(), QStringLiteral("VmFlatBtn2"));
    ASSERT_TRUE(base && anchor && han);
    EXPECT_EQ(anchor->toolTip(), QStringLiteral("アンカーのエラーメッセージについて"));
    EXPECT_EQ(han->toolTip(), QStringLiteral("反力体のエラーメッセージについて"));
    // Measures everything anew on each call, so the same conditions can be checked before and
    // after the columns move.
    const auto check = [&](const char* when) {
        const auto span = [&](int col) {
            // The heading's rectangle is in the coordinates of the header's viewport; mapping its
            // corner to the window makes it comparable with the button positions, whatever the
            // grid's own offset and scrolling.
            const QRect r = base->headingRect(col, 0);
            const int left = base->horizontalHeader()->viewport()->mapTo(w.get(), r.topLeft()).x();
            return std::pair{left, left + r.width()};
        };
        // The x is the middle of the button and the y its top edge, so the comparison with the
        // grid below says that the button begins above the grid.
        const auto centre = [&](QWidget* b) { return b->mapTo(w.get(), QPoint(b->width() / 2, 0)); };
        const auto [tendonFrom, tendonTo] = span(kekkacol::Tendon);
        const auto [hanFrom, hanTo] = span(kekkacol::HanKikaku);
        EXPECT_TRUE(centre(anchor).x() >= tendonFrom && centre(anchor).x() <= tendonTo) << when;
        EXPECT_TRUE(centre(han).x() >= hanFrom && centre(han).x() <= hanTo) << when;
        EXPECT_LT(centre(anchor).y(), base->mapTo(w.get(), QPoint(0, 0)).y()) << when << ": above the grid";
        EXPECT_FALSE(anchor->geometry().intersects(han->geometry())) << when;
        EXPECT_TRUE(anchor->isVisible() && han->isVisible()) << when;
    };
    check("opened");
    // The header counts its sections from 0 and kekkacol from 1, hence the - 1. Widening this
    // column by 60 pixels pushes the ones after it along, and buttons placed just once at loading
    // would be left behind.
    base->horizontalHeader()->resizeSection(kekkacol::Tendon - 1, base->horizontalHeader()->sectionSize(kekkacol::Tendon - 1) + 60);
    QApplication::processEvents();
    check("tendon column widened");
}

TEST_F(KekkaForm, TickingARowMovesTheHighlightAndASecondTickKeepsIt)
{
    auto w = open(true);
    // Opening after a run has already shown row 1, so both recorders are emptied before the click
    // under test.
    shown.clear();
    skipWhileShown.clear();
    // The arguments are column, then row: this is the check box of row 3.
    ASSERT_TRUE(testsupport::clickCell(w.get(), QStringLiteral("SpreadBaseList"), 1, 3));
    EXPECT_EQ(w->list().SelectedRow, 3);
    EXPECT_EQ(ticked(*w), 1);
    // The section follows the chosen row, the cost list untouched.
    EXPECT_EQ(shown, std::vector<int>{w->list().ResultIndexOf(3)});
    EXPECT_EQ(skipWhileShown, std::vector<int>{1});
    EXPECT_EQ(w->list().GetCheckedRow(), 3);
    EXPECT_TRUE(highlighted(*w, 3));
    EXPECT_FALSE(highlighted(*w, 1));
    // The chosen row clicked again stays ticked and highlighted.
    ASSERT_TRUE(testsupport::clickCell(w.get(), QStringLiteral("SpreadBaseList"), 1, 3));
    EXPECT_EQ(w->list().GetCheckedRow(), 3);
    EXPECT_EQ(ticked(*w), 1);
    EXPECT_TRUE(highlighted(*w, 3));
    // Still one entry: clicking the row that is already chosen does not show it a second time.
    EXPECT_EQ(shown.size(), 1u);
    // Other columns are locked and choose nothing.
    ASSERT_TRUE(testsupport::clickCell(w.get(), QStringLiteral("SpreadBaseList"), 2, 5));
    EXPECT_EQ(w->list().SelectedRow, 3);
}

TEST_F(KekkaForm, TheThreeGridsScrollTogether)
{
    auto w = open(false);
    // At the design height the forty rows do not fit, which gives each grid something to scroll.
    w->resize(w->width(), w->designHeight());
    QApplication::processEvents();
    const char* names[] = {"SpreadBaseList", "SpreadKekka", "SpreadTotal"};
    for (const char* from : names) {
        auto* view = testsupport::find<ui::SheetView>(w.get(), QLatin1String(from));
        ASSERT_NE(view, nullptr);
        // The range has to reach beyond 5, because a scroll bar cuts a larger value down to its
        // maximum and the positions compared below would then not be 5.
        ASSERT_GT(view->verticalScrollBar()->maximum(), 5) << from;
        view->verticalScrollBar()->setValue(5);
        for (const char* to : names) {
            EXPECT_EQ(testsupport::find<ui::SheetView>(w.get(), QLatin1String(to))->verticalScrollBar()->value(), 5)
                << from << " -> " << to;
        }
        // Back to the top before the next grid takes the lead. A scroll bar set to the value it
        // already has signals no change, so from 5 to 5 the next round would pass even if that
        // grid moved nothing.
        view->verticalScrollBar()->setValue(0);
    }
}

TEST_F(KekkaForm, CommandsOnTheChosenRowAreRefusedWithTheirMessages)
{
    auto w = open(false);
    struct Case {
        const char* command;
        int tick;            // grid row ticked first (0 none)
        const char* message; // "" none
        const char* title;
    };
    // Grid row of result row 2 (no design force) after the sort.
    int failedRow = 0;
    // k = 2 costs 170, as do k = 10, 18, 26 and 34, so its grid row is searched for instead of
    // being written down.
    for (int r = 1; r <= w->list().rowCount(); ++r)
        failedRow = w->list().ResultIndexOf(r) == 2 ? r : failedRow;
    ASSERT_GT(failedRow, 0);
    // The cases without a tick have to come first: clicking a chosen row again does not clear it,
    // so once a row is ticked the window cannot go back to having none.
    const Case cases[] = {
        {"CmdHanryokutai", 0, "選択対象がチェックされていません。１つ選択してください。", "選択エラー"},
        {"CmdSettingAnchor", 0, "選択対象がチェックされていません。１つ選択してください。", "選択エラー"},
        {"CmdAncSuuryouList", 0, "選択対象がチェックされていません。１つ選択してください。", "選択エラー"},
        {"CmdHanryokutai", failedRow, "計算不能なデータのため、[反力体範囲別計算]には進めません｡ ", ""},
        {"CmdSettingAnchor", failedRow, "計算不能なデータのため、[アンカー設定へ(詳細計算)]には進めません。", ""},
    };
    for (const Case& c : cases) {
        boxes.clear();
        // The second case on the failed row finds it chosen already and skips the click.
        if (c.tick > 0 && w->list().SelectedRow != c.tick) {
            ASSERT_TRUE(testsupport::clickCell(w.get(), QStringLiteral("SpreadBaseList"), 1, c.tick));
        }
        // Ticking shows the row by itself, so the recorder is emptied after the tick; what it
        // holds afterwards comes from the command.
        shown.clear();
        ASSERT_TRUE(testsupport::click(w.get(), QLatin1String(c.command)));
        ASSERT_EQ(boxes.messages().size(), 1) << c.command;
        EXPECT_EQ(boxes.messages()[0].text, QString::fromUtf8(c.message)) << c.command;
        // An empty title in the table means that the title is not compared.
        if (*c.title) {
            EXPECT_EQ(boxes.messages()[0].title, QString::fromUtf8(c.title));
        }
        EXPECT_TRUE(shown.empty()) << c.command;
        EXPECT_EQ(p->AutoResults.SkipDorEred, 0) << c.command;
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(p->gAncInf.IsFixTd);
    // The quantity take-off takes a ticked row as it is.
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdAncSuuryouList")));
    EXPECT_EQ(handedOver, std::vector<int>{2});
}

TEST_F(KekkaForm, QuantityTakeOffStaysDisabledWithoutItsWindows)
{
    // The host is left empty: there is no AncSuuryouList callback that the button could call.
    KekkaHost host;
    frmKekka w(*p, host);
    w.Form_Load();
    auto* cmd = testsupport::find<QPushButton>(&w, QStringLiteral("CmdAncSuuryouList"));
    ASSERT_NE(cmd, nullptr);
    EXPECT_FALSE(cmd->isEnabled());
    // Switching the commands on as a group must not bring this button back, since the missing
    // callback still decides.
    w.EnableCommands(true);
    EXPECT_FALSE(cmd->isEnabled());
}

TEST_F(KekkaForm, CopyPutsTheCoreTextOnTheClipboardAndSaysSo)
{
    auto w = open(true);
    // A known text goes in first, so that a copy that did nothing would be noticed.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdCopy")));
    EXPECT_EQ(QApplication::clipboard()->text(), kekkaClipboardText(w->list()));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("No.\t")));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("クリップボードにコピーしました。"));

    // An empty list leaves the clipboard and says nothing.
    kekkaFormRun(*p, 0);
    boxes.clear();
    auto empty = open(false);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    ASSERT_TRUE(testsupport::click(empty.get(), QStringLiteral("CmdCopy")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(KekkaForm, CloseShowsTheChosenRowWithoutTouchingTheCostListAndKeepsTheHeight)
{
    auto w = open(false);
    ASSERT_TRUE(testsupport::clickCell(w.get(), QStringLiteral("SpreadBaseList"), 1, 4));
    // Taken before closing, to compare with what the closing window shows. Ticking row 4 has
    // recorded the same index already, hence the emptied recorders below.
    const int k = w->list().ResultIndexOf(4);
    shown.clear();
    skipWhileShown.clear();
    // The 60 extra pixels make the remembered height differ from the design height, so the two
    // cannot be confused when the next window opens.
    w->resize(w->width(), w->designHeight() + 60);
    QApplication::processEvents();
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdClose")));
    EXPECT_EQ(shown, std::vector<int>{k});
    EXPECT_EQ(skipWhileShown, std::vector<int>{1});
    EXPECT_EQ(p->AutoResults.SkipDorEred, 0);
    EXPECT_FALSE(w->isVisible());
    // 15 units make one pixel, and the tolerance of 15 allows for one pixel of rounding.
    EXPECT_NEAR(formHeight, (w->designHeight() + 60) * 15, 15);

    // The remembered height opens the next window; 0 gives the design height.
    auto tall = open(false);
    // The first window is closed but still exists, so its design height can be asked for.
    EXPECT_EQ(tall->height(), w->designHeight() + 60);
    formHeight = 0;
    auto small = open(false);
    EXPECT_EQ(small->height(), small->designHeight());
}

TEST_F(KekkaForm, TheDetailedCalculationLeavesAfterTheListHasClosed)
{
    // With the limit switched on at 400, accepting the question below has to turn it into the
    // fixed value: IsFixTd set and sngFixTd at 400.
    p->gAncInf.IsTdLimit = true;
    p->gAncInf.sngTdLimit = 400;
    auto w = open(true);
    // "No" keeps everything as it was.
    boxes.queue(msg::vbNo);
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdSettingAnchor")));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(p->gAncInf.IsFixTd);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].style, msg::vbYesNo | msg::vbInformation);

    shown.clear();
    boxes.queue(msg::vbYes);
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdSettingAnchor")));
    // An error inside the command would come out as a message box with this title and not as a
    // failed click, so the messages are searched for it. The box answered with "No" is still among
    // them.
    for (const auto& m : boxes.messages())
        EXPECT_NE(m.title, QStringLiteral("実行時エラー")) << m.text.toStdString();
    EXPECT_EQ(shown, std::vector<int>{w->list().ResultIndexOf(1)});
    // Only `shown` was emptied above, so this recorder still begins with the entry from opening;
    // the last one belongs to the "Yes".
    EXPECT_EQ(skipWhileShown.back(), 1);
    EXPECT_EQ(p->AutoResults.SkipDorEred, 0);
    EXPECT_TRUE(p->gAncInf.IsFixTd);
    EXPECT_FLOAT_EQ(p->gAncInf.sngFixTd, 400);
    EXPECT_FALSE(w->isVisible());
    // The section window is left only once the handler has returned.
    EXPECT_EQ(left, 0);
    // The call that leaves the section window is waiting in the event queue; running the queue
    // once carries it out.
    QApplication::processEvents();
    EXPECT_EQ(left, 1);
}

TEST_F(KekkaForm, AFailedOrCancelledOutputLeavesTheWindowUsable)
{
    auto w = open(true);
    auto* frame = testsupport::find<QWidget>(w.get(), QStringLiteral("Frame"));
    ASSERT_NE(frame, nullptr);
    // While the output runs: busy, commands off, closing refused.
    bool sawBusy = false;
    // The exception has to come through to the caller, and the window must be put in order on the
    // way. The busy state is read inside the callback because it is gone when the call returns.
    EXPECT_THROW(w->RunDocumentOutput([&]() -> bool {
        sawBusy = w->list().IsBusy && !frame->isEnabled() && w->waitWindow() && w->waitWindow()->isVisible();
        // Closing is asked for in the middle of the output and has to be ignored: the window still
        // has the output's clean-up to do.
        w->close();
        EXPECT_TRUE(w->isVisible());
        throw std::runtime_error("output failed");
    }),
                 std::runtime_error);
    EXPECT_TRUE(sawBusy);
    EXPECT_FALSE(w->list().IsBusy);
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_TRUE(testsupport::find<QWidget>(w.get(), QStringLiteral("CmdClose"))->isEnabled());
    EXPECT_EQ(w->waitWindow(), nullptr);
    // The wait cursor sits on the application's stack of override cursors, so one left behind by
    // the exception would stay over all windows.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The wait window's cancel reaches the document output.
    const bool ran = true;
    w->RunDocumentOutput([&]() -> bool {
        // The click on cancel is passed on to the host's CancelDocument, which counts it. The
        // output itself returns normally here, and the window must recover in this case too.
        w->waitWindow()->cancel();
        return ran;
    });
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(w->list().IsBusy);
    EXPECT_TRUE(frame->isEnabled());
}

TEST_F(KekkaForm, ExplanationsOpenOverTheListAndTheOutputButtonsWaitForTheirWork)
{
    auto w = open(true);
    // Kept for comparison: opening the explanations must not change the list behind them.
    const QString list = kekkaClipboardText(w->list());
    const std::pair<const char*, const char*> windows[] = {
        {"VmFlatBtn1", "アンカーのエラーメッセージについて"},
        {"VmFlatBtn2", "反力体のエラーメッセージについて"},
    };
    for (const auto& [button, caption] : windows) {
        QString title;
        // Set up before the click, because the click does not return until the dialog is closed,
        // and it is this callback that closes it.
        testsupport::ModalAnswer answer([&title](QWidget* dlg) {
            title = dlg->windowTitle();
            testsupport::click(dlg, QStringLiteral("cmdOK"));
        });
        ASSERT_TRUE(testsupport::click(w.get(), QLatin1String(button)));
        EXPECT_TRUE(answer.answered()) << button;
        EXPECT_EQ(title, QString::fromUtf8(caption));
    }
    EXPECT_EQ(kekkaClipboardText(w->list()), list);

    // Records the path while it is in scope, so that no browser is started by the test.
    ui::ShellOpenRecorder opened;
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("VmFlatBtnIjikanri")));
    ASSERT_EQ(opened.opened().size(), 1);
    EXPECT_TRUE(opened.opened()[0].endsWith(QStringLiteral("/Manual/ijikanri.html")));

    // The fixture's host offers neither AnchorReport nor DocumentInputs, and the buttons that
    // depend on them have to be off.
    for (const char* name : {"CmdAnchorReport_0", "CmdAnchorReport_1",
                             "CmdAnchorReport_2", "CmdIchiranWord", "CmdAncJyouken_0"})
        EXPECT_FALSE(testsupport::find<QWidget>(w.get(), QLatin1String(name))->isEnabled()) << name;
    // The paper reports are connected.
    for (const char* name : {"CmdIchiranPrinter", "CmdIchiranPreview", "CmdAncJyouken_1", "CmdAncJyouken_2"})
        EXPECT_TRUE(testsupport::find<QWidget>(w.get(), QLatin1String(name))->isEnabled()) << name;
}

TEST_F(KekkaForm, AnchorReportOfTheChosenRowPrintsAndPreviews)
{
    withReport = true;
    auto w = open(false);
    EXPECT_TRUE(testsupport::find<QWidget>(w.get(), QStringLiteral("CmdAnchorReport_2"))->isEnabled());
    // No row is chosen yet: the button is enabled but the command refuses, and no report is
    // requested.
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdAnchorReport_0")));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("選択対象がチェックされていません。１つ選択してください。"));
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(testsupport::clickCell(w.get(), QStringLiteral("SpreadBaseList"), 1, 1));
    const int k = w->list().ResultIndexOf(1);
    shown.clear();
    skipWhileShown.clear();
    // The buttons are pressed in the order 1, 0, 2, so the recorded numbers can come from the
    // buttons themselves and not from a count of the clicks.
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdAnchorReport_1")));
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdAnchorReport_0")));
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdAnchorReport_2")));
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{k, 1}, {k, 0}, {k, 2}}));
    // Each report shows the chosen row once before the next button is pressed, three entries for
    // three clicks.
    EXPECT_EQ(shown, (std::vector<int>{k, k, k}));
    EXPECT_EQ(skipWhileShown, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(p->AutoResults.SkipDorEred, 0);
}

namespace {

// The cost glue's summary of a case, recorded with the state it runs in.
struct SummaryRecorder : bas_Gaisan::HeadlessGaisanHost {
    struct Seen {
        int kind, formType, ancTarget, skip;
    };
    explicit SummaryRecorder(const prj::ProjectData& p) : p_(p) {}
    void ShowSummary(qost::clsFrmOut&, const qost::typCOND_CHOICE&, qost::typCOND_COMM& comm, qost::AncRows&,
                     qost::FrameRows&) override
    {
        seen.push_back({comm.bytBroadKind, qost::state().ownerFormType, qost::state().ancTarget,
                        p_.AutoResults.SkipDorEred});
    }
    std::vector<Seen> seen;
    const prj::ProjectData& p_;
};

} // namespace

TEST_F(KekkaForm, CostButtonsShowTheSummaryOfTheChosenRowAsTheReadOnlyList)
{
    // The cost state is shared by the whole program, so it is reset here; the values recorded
    // below then stem from these clicks.
    qost::resetState();
    SummaryRecorder host(*p);
    bas_Gaisan::GaisanHost* before = bas_Gaisan::setGaisanHost(&host);
    auto w = open(true);
    EXPECT_TRUE(testsupport::find<QWidget>(w.get(), QStringLiteral("CmdGaisan_0"))->isEnabled());
    EXPECT_TRUE(testsupport::find<QWidget>(w.get(), QStringLiteral("CmdGaisan_1"))->isEnabled());
    // Maintenance only when it is part of the estimate.
    EXPECT_FALSE(testsupport::find<QWidget>(w.get(), QStringLiteral("CmdGaisan_2"))->isEnabled());
    shown.clear();
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdGaisan_0")));
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdGaisan_1")));
    // `host` is a local, so the earlier host goes back before the recorded calls are examined.
    bas_Gaisan::setGaisanHost(before);
    for (const auto& m : boxes.messages())
        EXPECT_NE(m.title, QStringLiteral("実行時エラー")) << m.text.toStdString();
    ASSERT_EQ(host.seen.size(), 2u);
    // The kind follows the button pressed: CmdGaisan_0 gives 0 and CmdGaisan_1 gives 1.
    EXPECT_EQ(host.seen[0].kind, 0);
    EXPECT_EQ(host.seen[1].kind, 1);
    for (const auto& s : host.seen) {
        EXPECT_EQ(s.formType, 1);  // the drilling lengths as the read-only list
        EXPECT_EQ(s.ancTarget, 1); // of all stages
        EXPECT_EQ(s.skip, 1);      // the run's cost list stays as it is
    }
    EXPECT_EQ(p->AutoResults.SkipDorEred, 0);
    const int k = w->list().ResultIndexOf(1);
    EXPECT_EQ(shown, (std::vector<int>{k, k}));
    EXPECT_FALSE(glue::state().Gaisan.gGaisanFrmOut); // released after each summary
}

TEST(KekkaOutWindows, TheCheckTableHoldsTheItemsOfEachStructure)
{
    // This test has no fixture, so it prepares the resources itself.
    app::InitResources();
    frmKekkaOUT2 w;
    const grid::SheetModel& t = w.table();
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.text(1, 1), QStringLiteral("現場打ちコンクリート枠、吹付枠"));
    // Cells are named by column, then row. Asking for row 2 of column 1 returns the whole joined
    // block, rows 1 and 2 of that column.
    EXPECT_EQ(t.joinedBlock(1, 2), (grid::CellBlock{1, 1, 1, 2}));
    EXPECT_EQ(t.text(3, 1), QStringLiteral("釣合い\n鉄筋比"));
    EXPECT_EQ(t.text(9, 1), QStringLiteral("支圧応力\n(※2）"));
    EXPECT_EQ(t.text(8, 3), QString());
    EXPECT_EQ(t.text(9, 4), QStringLiteral("押抜せん断\n応力"));
}

TEST_F(KekkaForm, DocumentButtonsWriteTheListAndConditionsAndACancelOpensNothing)
{
    QTemporaryDir docs;
    // Declared after the folder and before the windows, so the windows go first, then the host is
    // taken out, and the folder is deleted last.
    reporttestHost saving(docs.path());
    auto w = std::make_unique<frmKekka>(*p, KekkaHost{});
    // Without the program's inputs the buttons stay off.
    EXPECT_FALSE(testsupport::find<QPushButton>(w.get(), QStringLiteral("CmdIchiranWord"))->isEnabled());

    KekkaHost host;
    bool cancelNow = false;
    // `w` is captured by reference and read when the output runs, so the callback finds the second
    // window although the first one is in `w` at this point. It is called while the wait window is
    // up, which makes it the place to cancel from.
    host.DocumentInputs = [&](tervan::report::WordOutInputs& in) {
        in.programFolder = testsupport::deliveredFolder() + QLatin1Char('/');
        in.anc = &p->gAncInf;
        if (cancelNow && w->waitWindow())
            w->waitWindow()->cancel();
    };
    host.CancelDocument = [] { CancelWordOut(); };
    w = std::make_unique<frmKekka>(*p, host);
    w->Form_Load();
    w->show();
    for (const char* button : {"CmdIchiranWord", "CmdAncJyouken_0"}) {
        ASSERT_TRUE(testsupport::click(w.get(), QString::fromLatin1(button))) << button;
        EXPECT_TRUE(w->isEnabled());
    }
    // One document for each button, in the order of the loop: the list first, then the conditions.
    ASSERT_EQ(saving.host.opened.size(), 2);
    const QString list = testsupport::dumpDocxFile(saving.host.opened[0]);
    EXPECT_EQ(list.count(QStringLiteral("⟨page⟩")), 2); // 40 patterns: pages of 10, 25 and 5
    EXPECT_TRUE(testsupport::dumpDocxFile(saving.host.opened[1]).contains(QStringLiteral("アンカー選定条件")));

    cancelNow = true;
    ASSERT_TRUE(testsupport::click(w.get(), QStringLiteral("CmdIchiranWord")));
    EXPECT_TRUE(tervan::report::wordOutState().WordOutCancelled);
    // Still the two documents from before: the cancelled run has opened no third one.
    EXPECT_EQ(saving.host.opened.size(), 2);
    EXPECT_EQ(w->waitWindow(), nullptr);
    EXPECT_TRUE(testsupport::find<QPushButton>(w.get(), QStringLiteral("CmdClose"))->isEnabled());
    // The cancelled flag is global and would otherwise still be set for the tests that follow.
    tervan::report::resetWordOutState();
}

// Designations longer than the columns' design widths (a ten-character
// tendon, a plate-and-base-plate name) are shown whole, not cut short.
TEST_F(KekkaForm, LongDesignationsAreShownWhole)
{
    const QString tendons[] = {QStringLiteral("KTB15.2-12"), QStringLiteral("SEEE F270TA"), QStringLiteral("T-1")};
    // Result rows 4, 5 and 6 get the three names, which leaves the failed row 2 as it is.
    for (std::size_t k = 0; k < 3; ++k)
        p->AutoResults.AutoKekka[k + 4].Tendon = tendons[k];
    p->AutoResults.AutoHanSize[5].HanName = QStringLiteral("RC2030,BP200250");
    // Brings the copy back into step after the names were changed; kekkaFormRun had taken it with
    // the old ones.
    p->AutoResults.AutoKekkaCopy = p->AutoResults.AutoKekka;
    auto w = open(false);
    auto* base = testsupport::find<ui::SheetView>(w.get(), QStringLiteral("SpreadBaseList"));
    ASSERT_NE(base, nullptr);
    const QFontMetrics fm = base->fontMetrics();
    for (int col : {kekkacol::Tendon, kekkacol::HanKikaku}) {
        for (int r = 1; r <= w->list().rowCount(); ++r) {
            const QString text = w->list().SpreadBaseList.text(col, r);
            // The text is measured in the grid's own font, with 6 pixels added for the cell's
            // margins. The view counts columns from 0 and the sheet from 1, hence col - 1.
            EXPECT_GE(base->columnWidth(col - 1), fm.horizontalAdvance(text) + 6) << col << " " << r << " " << text.toStdString();
        }
    }
}

// The middle grid, scrolled to its active cell at the right, opens with the
// joined heading over its left edge whole: its first column at the edge.
TEST_F(KekkaForm, TheMiddleGridOpensWithItsFirstJoinedHeadingWhole)
{
    p->gHanInf.Type_Han = 5;
    auto w = open(true);
    QApplication::processEvents();
    auto* middle = testsupport::find<ui::SheetView>(w.get(), QStringLiteral("SpreadKekka"));
    ASSERT_NE(middle, nullptr);
    const QHeaderView* head = middle->horizontalHeader();
    // The column lying under the left edge of the visible heading, counted from 0.
    const int first = head->logicalIndexAt(0);
    ASSERT_GE(first, 0);
    // The sheet counts from 1, so 1 is added on the way in and taken off on the way out. If column
    // 7 stood at the edge inside a heading over 5 to 8, the start would be 4, counted from 0; its
    // position would be negative, and the check would fail.
    const int start = w->list().SpreadKekka.joinedBlock(first + 1, grid::SheetModel::HeadingRow).normalized().col1 - 1;
    EXPECT_GE(head->sectionViewportPosition(start), 0) << "column " << first << " at the edge, its heading from column " << start;
}

// Amounts of a thousand and more carry their thousands separator; the grids
// show them as the copy, the paper list and the document do, and so does a
// design force of a thousand kN and more.
TEST_F(KekkaForm, ValuesOfAThousandAndMoreAreShownInTheGrids)
{
    // Makes maintenance part of the estimate, so its 1200 enters the total: 5048 + 1653 + 1200 =
    // 7901.
    p->gCondChoice.IsIjikanri = true;
    typPatternSum& sum = p->AutoResults.AutoPatternSum[0];
    sum.AncKingaku = 5048;
    sum.HanKingaku = 1653;
    sum.IjiKingaku = 1200;
    p->AutoResults.AutoKekka[0].AncRyoku = 1050;
    auto w = open(false);
    int row = 0;
    // The new amounts move k = 0 away from the cheapest rows, so its grid row has to be looked up.
    for (int r = 1; r <= w->list().rowCount(); ++r)
        row = w->list().ResultIndexOf(r) == 0 ? r : row;
    ASSERT_GT(row, 0);
    // Reads the display text from the view's model, which is what the grid paints, and not the
    // value in the sheet. A grid that is not found gives "?", which fails the comparison instead
    // of crashing.
    const auto shownIn = [&](const char* grid, int col) {
        auto* view = testsupport::find<ui::SheetView>(w.get(), QLatin1String(grid));
        return view ? view->model()->index(row - 1, col - 1).data(Qt::DisplayRole).toString() : QStringLiteral("?");
    };
    EXPECT_EQ(shownIn("SpreadBaseList", kekkacol::AncRyoku), QStringLiteral("1,050.0"));
    EXPECT_EQ(shownIn("SpreadKekka", 8), QStringLiteral("5,048"));
    EXPECT_EQ(shownIn("SpreadKekka", 11), QStringLiteral("1,653"));
    EXPECT_EQ(shownIn("SpreadKekka", 13), QStringLiteral("1,200"));
    EXPECT_EQ(shownIn("SpreadTotal", 1), QStringLiteral("7,901"));
}

// The totals grid sets its amount and days against the right edge, as the
// cost grid beside it does.
TEST_F(KekkaForm, TheTotalsAreRightAlignedAsTheOtherNumbers)
{
    // The days in column 2 of the totals need this setting; the check for empty text below makes
    // sure that there is something to align.
    p->gCondChoice.IsDayConstruct = true;
    auto w = open(false);
    int row = 0;
    for (int r = 1; r <= w->list().rowCount(); ++r)
        row = w->list().ResultIndexOf(r) == 0 ? r : row;
    ASSERT_GT(row, 0);
    const auto alignIn = [&](const char* grid, int col) {
        auto* view = testsupport::find<ui::SheetView>(w.get(), QLatin1String(grid));
        const QVariant a = view ? view->model()->index(row - 1, col - 1).data(Qt::TextAlignmentRole) : QVariant();
        // The vertical flags are masked out before the comparison. A missing grid gives 0, which
        // is not right-aligned and so fails.
        return Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask;
    };
    // The cost grid is the yardstick: unless its amounts are right-aligned, comparing the totals
    // with them means nothing.
    ASSERT_EQ(alignIn("SpreadKekka", 8), Qt::AlignRight);
    for (int col : {1, 2}) {
        EXPECT_FALSE(w->list().SpreadTotal.text(col, row).isEmpty()) << "column " << col;
        EXPECT_EQ(alignIn("SpreadTotal", col), Qt::AlignRight) << "column " << col;
    }
}

// A joined heading writes its text over the part of it that is in view, so
// its drawing changes as the grid scrolls: every scroll step repaints the
// whole heading strip instead of shifting the old picture along, which left
// pieces of the earlier texts behind.
TEST_F(KekkaForm, ScrollingTheMiddleGridRepaintsItsWholeHeading)
{
    struct PaintedRegion : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(e)->region();
            // The filter only watches: returning false lets the strip go on and paint itself.
            return false;
        }
    };
    auto w = open(false);
    auto* middle = testsupport::find<ui::SheetView>(w.get(), QStringLiteral("SpreadKekka"));
    ASSERT_NE(middle, nullptr);
    QScrollBar* bar = middle->horizontalScrollBar();
    bar->setValue(bar->minimum());
    QApplication::processEvents();
    // Without room to scroll the loop below would not run once and the test would pass without
    // checking anything.
    ASSERT_GT(bar->maximum(), bar->minimum());
    // The heading is painted on the header's viewport, so the filter has to sit there and not on
    // the header itself.
    QWidget* strip = middle->horizontalHeader()->viewport();
    PaintedRegion painted;
    strip->installEventFilter(&painted);
    // Stops at the end of the range, where setting the bar would change nothing and no repaint
    // could be expected.
    for (int step = 1; step <= 3 && bar->value() < bar->maximum(); ++step) {
        painted.region = QRegion();
        bar->setValue(bar->value() + bar->singleStep());
        QApplication::processEvents();
        // What is left of the strip after taking away the painted parts has to be empty. Several
        // paint events may share the work, since their regions are added up during the step.
        EXPECT_TRUE((QRegion(strip->rect()) - painted.region).isEmpty()) << "step " << step << ": repainted " << painted.region.boundingRect().width() << " of " << strip->width() << " px";
    }
    strip->removeEventFilter(&painted);
}
