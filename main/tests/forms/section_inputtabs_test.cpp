#include "main/forms/colorchooser.h"
#include "ui/colors.h"
#include "main/forms/sectioninputtabs.h"
#include "main/section/sectionedit.h"

#include "main/app/program.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace tervan;
using namespace tervan::section;

namespace {

// The tabs work directly on the data, range ends and colours held here, so a test can change these
// behind the widget and read its edits back. The widget is declared last and is therefore
// destroyed before the objects it refers to.
class SectionInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::InitResources();
        data = std::make_unique<SectionData>();
        colors = DoshituColorDefaults;
        w = std::make_unique<SectionInputTabs>(*data, work, colors, hooks);
        w->resize(520, 640);
        // The widget is really shown, because a child such as the soil class list only counts as
        // visible inside a visible window.
        w->show();
        QApplication::processEvents();
    }

    // Fills the stored line only. The grid does not follow by itself, so tests call this before
    // showTab, which refills it.
    void setLine(int kind, std::initializer_list<typZAHYOU> pts)
    {
        data->Lines.ZahyouCount[size_t(kind)] = int16_t(pts.size());
        int i = 0;
        for (const typZAHYOU& p : pts)
            data->Lines.Zahyou(i++, kind) = p;
    }
    int count(int kind) const { return data->Lines.ZahyouCount[size_t(kind)]; }
    // Grids have their own numbering: 0 ground, 1 slip surface, 2 anchorage ground, 3 strata. The
    // numbered buttons follow the tabs instead, so CmdDeleteLast_3 belongs to the anchorage ground
    // and CmdZahyouCopy_1 to the strata.
    grid::SheetModel& sheet(int g) const { return *w->grid(g)->sheet(); }
    // Shows a tab with its grid refilled, and forgets the calls so far.
    void showTab(int tab)
    {
        w->setCurrentTab(tab);
        w->ShowZahyouGrid();
        QApplication::processEvents();
        // Changing the tab redraws and so leaves a call behind. Dropping it here lets a test
        // compare the complete list of calls its own action causes.
        hooks.take();
        responder.clear();
    }
    QStringList texts() const
    {
        QStringList t;
        for (const msg::Message& m : responder.messages())
            t << m.text;
        return t;
    }

    msg::ScriptedResponder responder;
    RecordingSectionHooks hooks;
    std::unique_ptr<SectionData> data;
    RangeEnds work;
    SectionInputTabs::Colors colors{};
    std::unique_ptr<SectionInputTabs> w;
};

} // namespace

TEST_F(SectionInput, TypedRowsBecomePointsWithoutGaps)
{
    showTab(SectionInputTabs::TabSlip);
    ASSERT_TRUE(testsupport::typeCell(w.get(), "vaSpread3_1", 1, 1, "10.5"));
    EXPECT_EQ(count(KindSlip), 0); // Y still empty: no point yet
    ASSERT_TRUE(testsupport::typeCell(w.get(), "vaSpread3_1", 2, 1, "-3"));
    EXPECT_EQ(count(KindSlip), 1);
    // Grid rows count from 1 and stored points from 0, so row 1 becomes point 0.
    EXPECT_EQ(data->Lines.Zahyou(0, KindSlip), (typZAHYOU{10.5, -3}));
    EXPECT_EQ(sheet(1).text(3, 1), QStringLiteral("直線"));
    EXPECT_TRUE(hooks.calls.contains(QStringLiteral("DrawZahyouLine 1 255")));

    // One row past the last point may be entered, two rows are refused.
    testsupport::clickCell(w.get(), "vaSpread3_1", 1, 3);
    EXPECT_EQ(sheet(1).activeRow(), 1);
    testsupport::clickCell(w.get(), "vaSpread3_1", 1, 2);
    EXPECT_EQ(sheet(1).activeRow(), 2);

    // A typed row of a strata line goes to the line chosen in the list.
    showTab(SectionInputTabs::TabStrata);
    // Entry 4 of the list is the fifth strata line. All strata lines share grid 3, and this list
    // decides which of them a typed row goes to.
    testsupport::find<QComboBox>(w.get(), "CmbTisouNo")->setCurrentIndex(4);
    ASSERT_TRUE(testsupport::typeCell(w.get(), "vaSpread3_3", 1, 1, "1"));
    ASSERT_TRUE(testsupport::typeCell(w.get(), "vaSpread3_3", 2, 1, "2"));
    EXPECT_EQ(count(KindFirstStratum + 4), 1);
    EXPECT_EQ(w->GetCurrentLineKind(), KindFirstStratum + 4);
}

TEST_F(SectionInput, TabAndStrataLineChangesRefillAndRedraw)
{
    setLine(KindFirstStratum + 4, {{1, 2}, {3, 4}, {5, 6}});
    setLine(KindSlip, {{7, 8}});
    showTab(SectionInputTabs::TabGround);
    w->setCurrentTab(SectionInputTabs::TabSlip);
    EXPECT_EQ(sheet(1).text(1, 1), QStringLiteral("7.000"));
    EXPECT_EQ(sheet(1).text(2, 2), QString());
    // Exactly one redraw per change of tab; a second one would only repeat the work on the
    // drawing.
    EXPECT_EQ(hooks.take(), QStringList{QStringLiteral("ALL_Redraw")});

    w->setCurrentTab(SectionInputTabs::TabStrata);
    // Drops the redraw of the tab change, so that the next check sees only what the list causes.
    hooks.take();
    testsupport::find<QComboBox>(w.get(), "CmbTisouNo")->setCurrentIndex(4);
    // Cells are addressed by column, then row: column 2 of row 3 is the Y of the third point (5,
    // 6).
    EXPECT_EQ(sheet(3).text(2, 3), QStringLiteral("6.000"));
    EXPECT_EQ(hooks.take(), QStringList{QStringLiteral("ALL_Redraw")});
    EXPECT_EQ(sheet(3).activeRow(), 4); // the row after the last point
    EXPECT_EQ(sheet(3).activeColumn(), 1);
}

TEST_F(SectionInput, InsertAndDeleteAskFirstAndRenumberTheRanges)
{
    setLine(KindGround, {{0, 10}, {1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}});
    // Range ends are row numbers counted from 1. This range runs from row 2 to row 6 and has to
    // keep covering the same points when rows are put in or taken out before its ends.
    work(0, 0) = 2;
    work(1, 0) = 6;
    showTab(SectionInputTabs::TabGround);

    sheet(0).setActiveCell(1, 2);
    responder.queue(msg::vbNo);
    testsupport::click(w.get(), "CmdInsert_0");
    EXPECT_EQ(count(KindGround), 6);
    responder.queue(msg::vbYes);
    testsupport::click(w.get(), "CmdInsert_0");
    EXPECT_EQ(count(KindGround), 7);
    // The new point is the middle between its neighbours: (0, 10) and (1, 9) give (0.5, 9.5). It
    // takes row 2 and moves the old row 2 down.
    EXPECT_EQ(sheet(0).text(1, 2), QStringLiteral("0.500"));
    EXPECT_EQ(texts(), QStringList(2, QStringLiteral("2行目に座標を挿入します。")));
    // Both ends were at or after the new row, so 2 and 6 become 3 and 7. The end is also written
    // to the section's own ranges, which the test had not filled.
    EXPECT_EQ(work(0, 0), 3);
    EXPECT_EQ(data->Ranges.NoriIdx(1, 0), 7);
    // One redraw for two clicks: the insert that was refused called nothing. The mark comes after
    // the redraw, as a redraw would otherwise wipe it.
    EXPECT_EQ(hooks.take(), (QStringList{QStringLiteral("ALL_Redraw"), QStringLiteral("MarkPoint 0.5 9.5")}));

    // A block of rows 3 to 5 with the Delete key: one question, three points.
    responder.clear();
    // The selection is given as first column, first row, last column, last row. After the insert,
    // rows 3 to 5 hold the points with X = 1, 2 and 3.
    sheet(0).setSelection({1, 3, 2, 5});
    responder.queue(msg::vbNo);
    testsupport::pressKey(w.get(), "vaSpread3_0", Qt::Key_Delete);
    EXPECT_EQ(count(KindGround), 7);
    EXPECT_EQ(sheet(0).text(1, 4), QStringLiteral("2.000")); // refused: the cells stay
    responder.queue(msg::vbYes);
    testsupport::pressKey(w.get(), "vaSpread3_0", Qt::Key_Delete);
    EXPECT_EQ(texts(), QStringList(2, QStringLiteral("3～5行目の座標を削除してもいいですか？")));
    EXPECT_EQ(count(KindGround), 4);
    // The points with X = 4 and 5 move up into rows 3 and 4, which leaves row 5 empty.
    EXPECT_EQ(sheet(0).text(1, 3), QStringLiteral("4.000"));
    EXPECT_EQ(sheet(0).text(1, 5), QString());
    // The cursor goes to the row before the removed block.
    EXPECT_EQ(sheet(0).activeRow(), 2);
    // Three rows were removed before the end of the range, so 7 becomes 4.
    EXPECT_EQ(work(1, 0), 4);

    // Delete last: no question; on an empty line it only redraws.
    responder.clear();
    testsupport::click(w.get(), "CmdDeleteLast_0");
    EXPECT_EQ(count(KindGround), 3);
    EXPECT_TRUE(responder.messages().isEmpty());
    showTab(SectionInputTabs::TabAnchorage);
    testsupport::click(w.get(), "CmdDeleteLast_3");
    EXPECT_EQ(hooks.take(), QStringList{QStringLiteral("ALL_Redraw")});
    // Insert and delete on an empty line do nothing and ask nothing.
    testsupport::click(w.get(), "CmdInsert_3");
    testsupport::click(w.get(), "CmdDelete_3");
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_TRUE(hooks.calls.isEmpty());
}

TEST_F(SectionInput, PopupItemsActWithoutAsking)
{
    setLine(KindSlip, {{0, 0}, {2, 2}, {4, 4}});
    data->Lines.SuberimenKeijyou[1] = 3;
    showTab(SectionInputTabs::TabSlip);
    sheet(1).setActiveCell(1, 2);
    w->popupMenu()->findChild<QAction*>("mnuInsert")->trigger();
    EXPECT_EQ(count(KindSlip), 4);
    // Row 3 now holds the point (2, 2). It had shape code 3 before the insert and reads as a
    // straight line here.
    EXPECT_EQ(sheet(1).text(3, 3), QStringLiteral("直線"));
    sheet(1).setActiveCell(1, 1);
    w->popupMenu()->findChild<QAction*>("mnuDelete")->trigger();
    EXPECT_EQ(count(KindSlip), 3);
    // The first point is gone, so the middle point (1, 1) made by the insert is now the first.
    EXPECT_EQ(data->Lines.Zahyou(0, KindSlip), (typZAHYOU{1, 1}));
    EXPECT_TRUE(responder.messages().isEmpty());

    // Copy and paste through the clipboard: pasted rows become points.
    sheet(1).setSelection({1, 1, 2, 2});
    w->popupMenu()->findChild<QAction*>("mnuCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.000\t1.000\n2.000\t2.000\n"));
    // Row 4 is the free row after the three points. A paste starting there adds its two rows to
    // the line and makes five points.
    sheet(1).setActiveCell(1, 4);
    w->popupMenu()->findChild<QAction*>("mnuPaste")->trigger();
    EXPECT_EQ(count(KindSlip), 5);
    EXPECT_EQ(data->Lines.Zahyou(4, KindSlip), (typZAHYOU{2, 2}));
}

TEST_F(SectionInput, NoLineTakesA502ndPoint)
{
    // Fills the line to its limit with X = 0 to 500, so point 501 is the last one.
    data->Lines.ZahyouCount[KindGround] = int16_t(PointCount);
    for (int i = 0; i < PointCount; ++i)
        data->Lines.Zahyou(i, KindGround) = {double(i), 0};
    showTab(SectionInputTabs::TabGround);

    sheet(0).setActiveCell(1, 10);
    // On a full line the limit is reported at once; the usual question about inserting is not
    // asked, and so no answer is queued.
    testsupport::click(w.get(), "CmdInsert_0");
    w->popupMenu()->findChild<QAction*>("mnuInsert")->trigger();
    // A paste that would reach past row 501 is refused whole. The pasted
    // points keep the ground line running from left to right.
    QApplication::clipboard()->setText(QStringLiteral("600\t1\n601\t2\n"));
    sheet(0).setActiveCell(1, PointCount);
    testsupport::pressKey(w.get(), "vaSpread3_0", Qt::Key_V, Qt::ControlModifier);
    // Moving on past the last row of a full line.
    testsupport::pressKey(w.get(), "vaSpread3_0", Qt::Key_Down);
    // One message for each of the four attempts, in order: button, popup item, paste and cursor
    // key. That makes entry 2 the one about the paste.
    ASSERT_EQ(texts().size(), 4);
    for (const QString& t : texts())
        EXPECT_TRUE(t.endsWith(LineFullMessage())) << t.toStdString();
    EXPECT_TRUE(texts()[2].startsWith(QStringLiteral("501行目「距離 X(m)」から2行は貼り付けられません。")));
    EXPECT_EQ(count(KindGround), PointCount);
    // The paste would have fitted its first row, but nothing of it was written: the last point is
    // still the old one.
    EXPECT_EQ(data->Lines.Zahyou(PointCount - 1, KindGround), (typZAHYOU{500, 0}));
    EXPECT_EQ(sheet(0).text(1, PointCount), QStringLiteral("500.000"));

    // The same paste one row higher fits.
    responder.clear();
    // From row 500 the two pasted rows end exactly at row 501. Row 499 before them holds X = 498,
    // so 600 and 601 still run to the right.
    sheet(0).setActiveCell(1, PointCount - 1);
    testsupport::pressKey(w.get(), "vaSpread3_0", Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(data->Lines.Zahyou(PointCount - 1, KindGround), (typZAHYOU{601, 2}));
}

TEST_F(SectionInput, ShapeCellOpensTheArcTypeDialog)
{
    setLine(KindAnchorage, {{0, 0}, {2, 2}, {4, 4}});
    data->Lines.TeityakuKeijyou[1] = 1;
    showTab(SectionInputTabs::TabAnchorage);
    {
        // The answer is kept in a block of its own, so it is gone before the next dialog gets a
        // different one.
        testsupport::ModalAnswer answer([](QWidget* dlg) { testsupport::click(dlg, "CmdType_3"); });
        testsupport::clickCell(w.get(), "vaSpread3_2", 3, 2);
        EXPECT_TRUE(answer.answered());
    }
    // The code belongs to the point of the clicked row: row 2 is index 1, and its old code 1 is
    // replaced by the button's 3.
    EXPECT_EQ(data->Lines.TeityakuKeijyou[1], 3);
    EXPECT_EQ(sheet(2).text(3, 2), QStringLiteral("円B"));
    EXPECT_EQ(hooks.calls.last(), QStringLiteral("DrawTeityakuCurve 255"));
    hooks.take();
    {
        testsupport::ModalAnswer answer([](QWidget* dlg) { testsupport::click(dlg, "CmdCancel"); });
        testsupport::clickCell(w.get(), "vaSpread3_2", 3, 1);
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(data->Lines.TeityakuKeijyou[0], 0);
    // A cancelled choice changes no code, so the curve is not drawn again.
    EXPECT_FALSE(hooks.calls.contains(QStringLiteral("DrawTeityakuCurve 255")));
    // A row without a point opens nothing.
    testsupport::clickCell(w.get(), "vaSpread3_2", 3, 4);
}

TEST_F(SectionInput, SoilClassesAndTheirColours)
{
    // Two recognisable colours are set behind the widget, for class 0 and class 4. ShowTisouGrid
    // has to pick them up.
    colors[0] = 0x010203;
    colors[4] = 0x0A0B0C;
    data->Lines.TisouDoshitu[1] = 4;
    data->Lines.TisouDoshitu[2] = -3; // a damaged value shows as not set
    w->ShowTisouGrid();
    showTab(SectionInputTabs::TabSoil);
    grid::SheetModel& soils = *w->tisouGrid()->sheet();
    EXPECT_EQ(soils.text(1, 20), QStringLiteral("⑳ 層"));
    EXPECT_EQ(soils.text(2, 2), QStringLiteral("崩積土"));
    EXPECT_EQ(soils.cell(3, 2).backColor, 0x0A0B0Cu);
    // The class -3 lies outside the list and must not be used as an index into the colours; the
    // cell takes the colour of class 0.
    EXPECT_EQ(soils.cell(3, 3).backColor, 0x010203u);

    testsupport::clickCell(w.get(), "SpdTisou", 1, 5); // lands in the soil column
    EXPECT_EQ(soils.activeColumn(), 2);
    EXPECT_EQ(soils.activeRow(), 5);
    testsupport::clickCell(w.get(), "SpdTisou", 2, 5);
    auto* list = testsupport::find<QComboBox>(w.get(), "CboDoshitu");
    ASSERT_TRUE(list && list->isVisible());
    list->hidePopup();
    // The signal is sent by hand because Qt emits activated for a choice by the user only; setting
    // the index in code would not start the handler.
    emit list->activated(4);
    EXPECT_EQ(data->Lines.TisouDoshitu[4], 4);
    EXPECT_EQ(soils.text(2, 5), QStringLiteral("崩積土"));
    EXPECT_EQ(soils.cell(3, 5).backColor, 0x0A0B0Cu);
    // After a choice the cursor moves on to the colour column.
    EXPECT_EQ(soils.activeColumn(), 3);
    EXPECT_EQ(hooks.take(), QStringList{QStringLiteral("Tisou_Ninshiki")});
    // This call counts strata from 1, so it clears the second one, which had class 4.
    w->SetTisouDoshitu(2, 0);
    EXPECT_EQ(soils.cell(3, 2).backColor, 0x010203u);
    hooks.take();

    // New colours: the grid shows them and the strata are recognised again.
    ScriptedColorChooser chooser;
    chooser.queue(0x00FF00u);
    {
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            testsupport::click(dlg, "CmdDefault");
            QWidget* swatch = testsupport::find(dlg, "PicColor_4");
            // The swatch reacts to the mouse being released, so a single release event is enough
            // to open the chooser.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), swatch->mapToGlobal(QPointF(4, 4)),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(swatch, &release);
            testsupport::click(dlg, "CmdOK");
        });
        testsupport::click(w.get(), "CmdChangeColor");
    }
    EXPECT_EQ(chooser.calls, 1);
    // The chooser opened at the swatch's own colour (class 4 after "初期値に戻す").
    EXPECT_EQ(chooser.openedAt, QList<uint32_t>{ui::rgb(170, 230, 230)});
    EXPECT_EQ(colors[4], 0x00FF00);
    // The defaults were restored before the new colour was picked. Class 0 therefore loses the
    // test's colour, while class 4 has the picked one.
    EXPECT_EQ(colors[0], DoshituColorDefaults[0]);
    EXPECT_EQ(hooks.written, colors);
    EXPECT_EQ(soils.cell(3, 5).backColor, 0x00FF00u);
    // The colours are written out first, then the strata are recognised again. Each happens once
    // for the whole dialog, not once per colour.
    EXPECT_EQ(hooks.take(), (QStringList{QStringLiteral("WriteAncColorIni"), QStringLiteral("Tisou_Ninshiki")}));

    // Defaults then cancel: nothing changes, nothing is written.
    {
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            testsupport::click(dlg, "CmdDefault");
            testsupport::click(dlg, "CmdCancel");
        });
        testsupport::click(w.get(), "CmdChangeColor");
    }
    // Restoring the defaults only touches the colours inside the dialog; without OK they never
    // reach the widget.
    EXPECT_EQ(colors[4], 0x00FF00);
    EXPECT_TRUE(hooks.calls.isEmpty());
}

TEST_F(SectionInput, CopiesOfWholeLines)
{
    setLine(KindGround, {{1, 2}, {3, 4}});
    setLine(KindFirstStratum + 2, {{9, 9}, {8, 8}, {7, 7}});
    setLine(KindSlip, {{5, 5}, {6, 6}});
    data->Lines.SuberimenKeijyou[0] = 1;
    showTab(SectionInputTabs::TabStrata);
    testsupport::find<QComboBox>(w.get(), "CmbTisouNo")->setCurrentIndex(2);
    hooks.take();
    {
        testsupport::ModalAnswer answer([](QWidget* dlg) {
            EXPECT_EQ(testsupport::find<QComboBox>(dlg, "CboSource")->currentText(), QStringLiteral("地層線 ③"));
            // Entry 0 is the ground line. The list had opened on the line being edited.
            testsupport::find<QComboBox>(dlg, "CboSource")->setCurrentIndex(0);
            testsupport::click(dlg, "CmdCopy");
        });
        testsupport::click(w.get(), "CmdZahyouCopy_1");
    }
    EXPECT_EQ(count(KindFirstStratum + 2), 2);
    EXPECT_EQ(data->Lines.Zahyou(1, KindFirstStratum + 2), (typZAHYOU{3, 4}));
    // The target had three points and the source has two, so the third row must be emptied and not
    // keep the old values.
    EXPECT_EQ(sheet(3).text(1, 3), QString());
    EXPECT_EQ(hooks.take(), QStringList{QStringLiteral("ALL_Redraw")});

    // The slip surface onto the anchorage ground, codes and all, after a yes.
    showTab(SectionInputTabs::TabAnchorage);
    responder.queue(msg::vbNo);
    testsupport::click(w.get(), "CmdSuberiCopy");
    EXPECT_EQ(count(KindAnchorage), 0);
    responder.queue(msg::vbYes);
    testsupport::click(w.get(), "CmdSuberiCopy");
    EXPECT_EQ(count(KindAnchorage), 2);
    // The shape codes are copied along with the points: code 1 of the first slip point reads as 円E
    // here.
    EXPECT_EQ(sheet(2).text(3, 1), QStringLiteral("円E"));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("定着地盤をすべり面座標に変更してもいいですか？"));
    // The second button, No, is the default, so pressing Enter by reflex does not overwrite the
    // anchorage ground.
    EXPECT_EQ(responder.messages()[0].style, msg::vbYesNo | msg::vbDefaultButton2 | msg::vbExclamation);
}

TEST_F(SectionInput, ClearAllEmptiesEverythingAfterAYes)
{
    setLine(KindGround, {{1, 2}, {3, 4}});
    setLine(KindSlip, {{1, 2}, {3, 4}});
    data->Lines.TisouDoshitu[0] = 5;
    // The working copy and the section's own ranges are filled separately, since clearing has to
    // reset both.
    work(0, 1) = 1;
    data->Ranges.NoriIdx(1, 1) = 2;
    w->ShowTisouGrid();
    showTab(SectionInputTabs::TabSlip);

    responder.queue(msg::vbNo);
    w->CmdAllDelete_Click();
    EXPECT_EQ(count(KindGround), 2);
    responder.queue(msg::vbYes);
    w->CmdAllDelete_Click();
    // The comparison with fresh lines covers points, shape codes and soil classes together.
    EXPECT_EQ(data->Lines, SectionLines{});
    EXPECT_EQ(work, RangeEnds{});
    EXPECT_EQ(data->Ranges.NoriIdx, RangeEnds{});
    EXPECT_EQ(w->currentTab(), SectionInputTabs::TabGround);
    EXPECT_EQ(sheet(1).text(1, 1), QString());
    EXPECT_EQ(w->tisouGrid()->sheet()->text(2, 1), QStringLiteral("未設定"));
    // The calculated results are cleared before anything is redrawn, so no drawing is made from
    // old results. A change of tab redraws by itself, which accounts for one of the two redraws
    // when the view moves from the slip surface to the ground line.
    EXPECT_EQ(hooks.take(),
              (QStringList{"ClearKekkaList", "InitListRows", "InitAutoCalcData", "ResetRealArray", "ALL_Redraw",
                           "ALL_Redraw"}));
}

// These buttons do no work in the tabs themselves; each is passed on to the window around them as
// a single call.
TEST_F(SectionInput, ButtonsServedByTheWindow)
{
    showTab(SectionInputTabs::TabGround);
    testsupport::click(w.get(), "CmdZahyou");
    testsupport::click(w.get(), "CmdZahyouWord");
    EXPECT_EQ(hooks.take(), (QStringList{"CmdZahyou_Click", "CmdZahyouWord_Click"}));
    showTab(SectionInputTabs::TabSlip);
    testsupport::click(w.get(), "CmdTanenko");
    EXPECT_EQ(hooks.take(), QStringList{QStringLiteral("CmdTanenko_Click")});
    w->GotoNextRow();
    // The slip surface is empty, so row 1 is already the free row and the cursor cannot go
    // further.
    EXPECT_EQ(sheet(1).activeRow(), 1);
}
