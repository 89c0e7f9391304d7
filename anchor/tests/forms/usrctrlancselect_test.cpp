// The method selection control: its grid over a method list, ticking in the
// one-standard and several-standards kinds, the explanation button; and the
// selection over all methods that hosts it.

#include "usrctrlancselect_support.h"

#include "anchor/forms/frmallanchorlist.h"
#include "anchor/forms/usrctrlancselect.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::test;

namespace {

// Two strand methods (the second without a kind change) and a bar method
// that is not a permanent one.
CSelectAncList sampleList()
{
    // The five standards become grid rows 1 to 5 in the order A1, A2, B1, C1, C2. Row 3 therefore
    // belongs to method number 2, and rows 4 and 5 to method number 5; the tests below click by
    // these rows.
    return makeList({{1, QStringLiteral("工法A"), true, {{1, QStringLiteral("A1")}, {1, QStringLiteral("A2")}}},
                     {2, QStringLiteral("工法B"), true, {{1, QStringLiteral("B1")}}},
                     {5, QStringLiteral("工法C"), false, {{3, QStringLiteral("C1")}, {3, QStringLiteral("C2")}}}});
}

// A shown control together with its list. The control is given a pointer to the list, so list is
// declared first and outlives ctrl, and an object of this type should not be copied.
struct Shown {
    CSelectAncList list = sampleList();
    UserCtrlAncSelect ctrl;
    explicit Shown(int16_t kind)
    {
        ctrl.setAncSlectList(&list);
        // Kind 0 allows one ticked standard, kind 1 several.
        ctrl.setAncSelectType(kind);
        ctrl.show();
    }
    grid::SheetModel& sheet() { return ctrl.sheet(); }
    void click(int col, int row) { testsupport::clickCell(&ctrl, QStringLiteral("SprdAncSelect"), col, row); }
};

TEST(UserCtrlAncSelect, OneRowPerStandardWithKindNameWhereTheKindChanges)
{
    Shown s(1);
    grid::SheetModel& g = s.sheet();
    ASSERT_EQ(g.rowCount(), 5);
    // Row 3 is blank because method 2 has the same material kind as the method above it. Row 5 is
    // blank because it continues method 5. The lists count from 0 and the grid rows from 1, hence
    // r - 1 below.
    const QStringList kinds = {QStringLiteral("PC鋼線より線"), "", "", QStringLiteral("PC鋼棒"), ""};
    const QStringList names = {QStringLiteral("工法A"), "", QStringLiteral("工法B"), QStringLiteral("工法C"), ""};
    const QStringList standards = {"A1", "A2", "B1", "C1", "C2"};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g.text(UserCtrlAncSelect::ColKind, r), kinds[r - 1]);
        EXPECT_EQ(g.text(UserCtrlAncSelect::ColName, r), names[r - 1]);
        EXPECT_EQ(g.text(UserCtrlAncSelect::ColStandard, r), standards[r - 1]);
        EXPECT_EQ(g.cell(UserCtrlAncSelect::ColCheck, r).type, grid::CellType::Check);
        // Permanent methods have the explanation button, the others "-".
        const bool button = r <= 3;
        EXPECT_EQ(g.cell(UserCtrlAncSelect::ColButton, r).type == grid::CellType::Button, button);
        EXPECT_EQ(g.text(UserCtrlAncSelect::ColButton, r), button ? QStringLiteral("説明") : QStringLiteral("-"));
    }
    EXPECT_EQ(s.ctrl.findChild<QWidget*>(QStringLiteral("LblComment"))->property("text").toString(),
              QStringLiteral("☆ 複数選択可能"));
}

TEST(UserCtrlAncSelect, AnEmptyListGivesNoRows)
{
    CSelectAncList empty;
    UserCtrlAncSelect ctrl;
    ctrl.setAncSlectList(&empty);
    ctrl.show();
    EXPECT_EQ(ctrl.sheet().rowCount(), 0);
}

TEST(UserCtrlAncSelect, TicksFollowTheSelectionCountKind)
{
    struct Case {
        int16_t kind;
        QList<int> rowsClicked;
        QList<std::pair<int, QString>> expected;
    };
    // The last case traced: row 1 ticks A1, row 3 ticks B1, and the second click on row 1 clears
    // A1, which leaves only B1.
    const QList<Case> cases = {
        // One standard only: a new tick replaces the old, a second click clears it.
        {0, {1}, {{1, "A1"}}},
        {0, {1, 4}, {{5, "C1"}}},
        {0, {1, 4, 4}, {}},
        // Several standards: each click changes its own standard.
        {1, {1, 4}, {{1, "A1"}, {5, "C1"}}},
        {1, {1, 3, 1}, {{2, "B1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.rowsClicked.size() << " clicks");
        Shown s(c.kind);
        int marks = 0;
        // The signal is expected once per click, including a click that clears a tick: rows 1, 4,
        // 4 give three signals and no ticked standard.
        QObject::connect(&s.ctrl, &UserCtrlAncSelect::ClickCheckMark, [&] { ++marks; });
        for (int row : c.rowsClicked)
            s.click(UserCtrlAncSelect::ColCheck, row);
        EXPECT_EQ(ticked(s.list), c.expected);
        EXPECT_EQ(marks, c.rowsClicked.size());
        // The grid shows what the list holds.
        int shown = 0;
        // A ticked cell holds the text "1", and each comparison adds 0 or 1. This catches a tick
        // that was cleared in the list but is still drawn in the grid.
        for (int r = 1; r <= s.sheet().rowCount(); ++r)
            shown += s.sheet().text(UserCtrlAncSelect::ColCheck, r) == QLatin1String("1");
        EXPECT_EQ(shown, c.expected.size());
    }
}

TEST(UserCtrlAncSelect, TheExplanationButtonReportsTheMethodAndItsPosition)
{
    Shown s(1);
    int clicks = 0;
    QObject::connect(&s.ctrl, &UserCtrlAncSelect::ClickKaisetuButton, [&] { ++clicks; });
    // The number is 0 until a button has been clicked.
    EXPECT_EQ(s.ctrl.ClickAncNo(), 0);
    s.click(UserCtrlAncSelect::ColButton, 3);
    ASSERT_EQ(clicks, 1);
    EXPECT_EQ(s.ctrl.ClickAncNo(), 2);
    EXPECT_EQ(s.ctrl.ClickAncKata(), 2);
    s.click(UserCtrlAncSelect::ColButton, 2); // the second row of the first method
    // Row 2 must give method 1 at position 1, so both values follow the method and not the grid
    // row.
    EXPECT_EQ(s.ctrl.ClickAncNo(), 1);
    EXPECT_EQ(s.ctrl.ClickAncKata(), 1);
    // A method without a button raises nothing.
    s.click(UserCtrlAncSelect::ColButton, 5);
    EXPECT_EQ(clicks, 2);
    // The click on "-" must also leave the last reported method as it was.
    EXPECT_EQ(s.ctrl.ClickAncNo(), 1);
}

TEST(UserCtrlAncSelect, ChoosingTheOneStandardOptionClearsEveryTick)
{
    Shown s(1);
    s.click(UserCtrlAncSelect::ColCheck, 1);
    s.click(UserCtrlAncSelect::ColCheck, 2);
    // Two ticks must exist first, or the empty list checked below would prove nothing.
    ASSERT_EQ(ticked(s.list).size(), 2);
    testsupport::click(&s.ctrl, QStringLiteral("OptAncSelection(0)"));
    EXPECT_EQ(s.ctrl.AncSelectType(), 0);
    // Going back to one standard drops all ticks; it does not keep the first one.
    EXPECT_TRUE(ticked(s.list).isEmpty());
    EXPECT_EQ(s.sheet().text(UserCtrlAncSelect::ColCheck, 1), QString());
}

TEST(UserCtrlAncSelect, TheGridTakesTheHostsHeight)
{
    Shown s(1);
    // This control is never given a height, so it shows the default of 8115 twips. The second
    // control gets 7100 before it is shown.
    const int designHeight = s.ctrl.view()->height();
    CSelectAncList list = sampleList();
    UserCtrlAncSelect ctrl;
    ctrl.setAncSlectList(&list);
    ctrl.setCtrlSizeHeight(7100);
    ctrl.show();
    EXPECT_EQ(designHeight, ui::twipsToPixels(8115));
    EXPECT_EQ(ctrl.view()->height(), ui::twipsToPixels(7100));
}

// --- the selection over all methods ----------------------------------------------

// A list of n one-standard methods.
CSelectAncList manyMethods(int n)
{
    // One standard per method makes grid row r the method number r, so the number of rows clicked
    // equals the number of ticked standards.
    QList<MethodRow> methods;
    for (int i = 1; i <= n; ++i)
        methods.append({int16_t(i), QStringLiteral("工法%1").arg(i), true, {{1, QStringLiteral("S%1").arg(i)}}});
    return makeList(methods);
}

TEST(frmAllAnchorList, DecideNeedsATickAndTakesAtMostThirty)
{
    // The two sides of the limit: 30 is the largest selection accepted and 31 the first one
    // refused.
    for (int count : {30, 31}) {
        SCOPED_TRACE(count);
        msg::ScriptedResponder responder;
        // One method more than is ticked, so the limit is tested on the ticks and not on the
        // length of the list.
        CSelectAncList list = manyMethods(count + 1);
        int16_t kind = 1;
        // These flags are filled inside the dialog's lambda and checked after ShowForm has
        // returned.
        bool disabledBeforeTick = false;
        bool stayedOpen = false;
        frmAllAnchorList form;
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            auto* ok = testsupport::find<QPushButton>(dlg, QStringLiteral("CmdOK"));
            disabledBeforeTick = !ok->isEnabled();
            auto* ctrl = static_cast<frmAllAnchorList*>(dlg)->control();
            for (int r = 1; r <= count; ++r)
                testsupport::clickCell(ctrl, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColCheck, r);
            testsupport::click(dlg, QStringLiteral("CmdOK"));
            stayedOpen = dlg->isVisible();
            // A refused OK leaves the modal dialog open, so it has to be cancelled here or
            // ShowForm would not return.
            if (stayedOpen)
                testsupport::click(dlg, QStringLiteral("CmdCancel"));
        });
        const bool result = form.ShowForm(list, kind);
        EXPECT_TRUE(disabledBeforeTick);
        EXPECT_EQ(result, count == 30);
        EXPECT_EQ(stayedOpen, count == 31);
        if (count == 31) {
            // Fatal because the checks below index the first message.
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text,
                      QStringLiteral("テンドンが31個選択されています。\r一度に検討できるテンドン数を30個までです。検討数を減らして下さい。"));
            EXPECT_EQ(responder.messages()[0].title, QStringLiteral("選択エラー"));
            EXPECT_EQ(responder.messages()[0].icon(), msg::vbExclamation);
        } else {
            EXPECT_TRUE(responder.messages().isEmpty());
        }
    }
}

TEST(frmAllAnchorList, DecideGivesTheKindBackAndCancelKeepsIt)
{
    for (bool decide : {true, false}) {
        SCOPED_TRACE(decide);
        CSelectAncList list = sampleList();
        // Starts at 0 and is passed by reference. The dialog switches to 1 in both runs, so only
        // the way it closes decides whether the caller sees the change.
        int16_t kind = 0;
        frmAllAnchorList form;
        testsupport::ModalAnswer answer([&](QWidget* dlg) {
            auto* ctrl = static_cast<frmAllAnchorList*>(dlg)->control();
            testsupport::click(ctrl, QStringLiteral("OptAncSelection(1)"));
            // The tick is needed for the OK run, as CmdOK is disabled while nothing is ticked.
            testsupport::clickCell(ctrl, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColCheck, 1);
            testsupport::click(dlg, decide ? QStringLiteral("CmdOK") : QStringLiteral("CmdCancel"));
        });
        EXPECT_EQ(form.ShowForm(list, kind), decide);
        EXPECT_EQ(kind, decide ? 1 : 0);
    }
}

TEST(frmAllAnchorList, TheExplanationButtonOpensTheMethodsDescription)
{
    CSelectAncList list = sampleList();
    int16_t kind = 1;
    QString caption;
    frmAllAnchorList form;
    testsupport::ModalAnswer answer([&](QWidget* dlg) {
        auto* ctrl = static_cast<frmAllAnchorList*>(dlg)->control();
        // The inner answer has to be in place before the button is clicked, because that click
        // opens a second modal dialog on top of the first and returns only when it is closed.
        testsupport::ModalAnswer description([&](QWidget* d) {
            caption = d->windowTitle();
            testsupport::click(d, QStringLiteral("OKButton"));
        });
        testsupport::clickCell(ctrl, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColButton, 3);
        // Ends the outer dialog so that ShowForm returns; its result does not matter here.
        testsupport::click(dlg, QStringLiteral("CmdCancel"));
    });
    form.ShowForm(list, kind);
    // Row 3 belongs to 工法B. If no description came up, caption would still be empty and this check
    // would fail.
    EXPECT_EQ(caption, QStringLiteral("工法Bの説明"));
}

} // namespace
