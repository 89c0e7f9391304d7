// The section list: what it shows of its data under each switch, and what it
// gives back.

#include "ui/danmenlistview.h"
#include "ui/sheetview.h"

#include <gtest/gtest.h>

#include <limits>

using ui::UCtrlDanmenList;

namespace {

// Two rows for the tests below. The first is selected and has its sizes filled in; the second
// repeats it except for the selection, d and HaitiLen. The extreme values, such as -32768 and the
// smallest int32, stand in fields without an entry: StirrupIndex and d are expected to show as
// empty cells.
danmenlist::DanmenListData listTwoRows()
{
    danmenlist::DanmenListData d;
    danmenlist::DanmenRowData r;
    r.IsSelect = true;
    r.b = 300;
    r.h = 400;
    r.d = 330;
    r.HaitiLen = 150.5f;
    r.ShinKaburi = 70;
    r.TekkinIndexMin = 1;
    r.TekkinIndexMax = 3;
    r.TekkinMaxNum = -32768;
    r.StirrupIndex = -32768;
    r.StirrupNum = r.StirrupMinSpan = r.StirrupMaxSpan = -32768;
    d.Rows.Add(r);
    // r is changed and added again, so the second row keeps width 300, height 400 and bar indexes
    // 1 and 3 from the first.
    r.IsSelect = false;
    r.d = std::numeric_limits<int32_t>::min();
    r.HaitiLen = -1E+38f;
    d.Rows.Add(r);
    d.MinKaburi = 40;
    d.SuiheiAki = 25;
    d.StirrupMarume = 50;
    return d;
}

} // namespace

TEST(SectionList, ShowsRowsWithBarNamesAndGivesThemBackUnchanged)
{
    UCtrlDanmenList list;
    // Names are separated by tabs and counted from 1, so TekkinIndexMax = 3 shows as D16.
    list.SetTekkinNameList(QStringLiteral("D10\tD13\tD16"));
    const auto data = listTwoRows();
    list.setData(data);
    list.Redisplay();
    EXPECT_EQ(list.sheet().rowCount(), 2);
    EXPECT_EQ(list.sheet().text(UCtrlDanmenList::ColTekkinMax, 1), QStringLiteral("D16"));
    EXPECT_EQ(list.sheet().text(UCtrlDanmenList::ColD, 2), QString()) << "an unset size is an empty cell";
    EXPECT_EQ(list.sheet().text(UCtrlDanmenList::ColStirrupIndex, 1), QString());
    // The round trip must also restore the fields shown as empty: the blank d of row 2 has to come
    // back as the smallest int32, not as 0.
    EXPECT_EQ(list.data(), data);

    // A bar typed by name or number; an unknown bar keeps the one before.
    list.sheet().setText(UCtrlDanmenList::ColTekkinMin, 1, QStringLiteral("D13"));
    list.sheet().setText(UCtrlDanmenList::ColTekkinMax, 2, QStringLiteral("D99"));
    const auto back = list.data();
    // D13 is second in the name list, so index 1 becomes 2. D99 is not in the list, so row 2 keeps
    // its 3.
    EXPECT_EQ(back.Rows.Item(1).TekkinIndexMin, 2);
    EXPECT_EQ(back.Rows.Item(2).TekkinIndexMax, 3);
}

// In the editable rows, rule 0 locks the cover, rule 1 the length and -1 neither. Without the beam
// kind the width column is hidden. The last case also has rule -1, yet all three cells are locked,
// so there the locks come from the switches and not from the rule. It turns editing off and single
// selection on together, so it does not tell which of the two hides the select column.
TEST(SectionList, SwitchesHideAndLockColumns)
{
    struct {
        bool beam;
        bool edit;
        bool single;
        int16_t rule;
        bool widthHidden;
        bool selectHidden;
        bool lengthLocked;
        bool coverLocked;
        bool heightLocked;
    } rows[] = {
        {true, true, false, 0, false, false, false, true, false},
        {true, true, false, 1, false, false, true, false, false},
        {true, true, false, -1, false, false, false, false, false},
        {false, true, false, 0, true, false, false, true, false},
        {true, false, true, -1, false, true, true, true, true},
    };
    for (const auto& r : rows) {
        UCtrlDanmenList list;
        int16_t rule = r.rule;
        list.setIsBeamKind(r.beam);
        list.setIsEdit(r.edit);
        list.setIsSingleSelect(r.single);
        // The rule is handed over by address; the local stays in scope until the checks are done.
        list.setHaitiLenType(&rule);
        list.setData(listTwoRows());
        list.Redisplay();
        const grid::SheetModel& s = list.sheet();
        EXPECT_EQ(s.isColumnHidden(UCtrlDanmenList::ColB), r.widthHidden);
        EXPECT_EQ(s.isColumnHidden(UCtrlDanmenList::ColSelect), r.selectHidden);
        EXPECT_EQ(s.cell(UCtrlDanmenList::ColHaitiLen, 1).locked, r.lengthLocked) << r.rule;
        EXPECT_EQ(s.cell(UCtrlDanmenList::ColShinKaburi, 1).locked, r.coverLocked) << r.rule;
        EXPECT_EQ(s.cell(UCtrlDanmenList::ColH, 1).locked, r.heightLocked);
    }
}

// A size given with more decimals than its column keeps, typed or pasted, is
// refused naming the row: 12.7 in the whole-millimetre width would be worked
// as 13 mm without a word.
TEST(SectionList, RefusesSizesWithMoreDecimalsThanKept)
{
    UCtrlDanmenList list;
    list.SetTekkinNameList(QStringLiteral("D10\tD13\tD16"));
    list.setData(listTwoRows());
    list.Redisplay();
    grid::SheetModel& s = list.sheet();
    // The decimals count by value, not by characters typed: "150.50" is taken because its last
    // zero adds nothing to 150.5, while "150.55" needs a second decimal.
    const struct {
        int col;
        const char* text;
        const char* reason; // "": taken
    } cases[] = {
        {UCtrlDanmenList::ColB, "12.7", "0～99999の範囲の整数で入力してください。"},
        {UCtrlDanmenList::ColB, "320", ""},
        {UCtrlDanmenList::ColHaitiLen, "150.55", "0.0～9999.9の範囲で、小数点以下 1 桁までで入力してください。"},
        {UCtrlDanmenList::ColHaitiLen, "150.50", ""},
        {UCtrlDanmenList::ColTekkinMaxNum, "2.5", "0～99の範囲の整数で入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const grid::CellInput typed = s.acceptInput(c.col, 1, QString::fromLatin1(c.text));
        const QString reason = QString::fromUtf8(c.reason);
        EXPECT_EQ(typed.accepted, reason.isEmpty());
        if (!reason.isEmpty()) {
            EXPECT_TRUE(typed.reason.startsWith(QStringLiteral("1行目"))) << typed.reason.toStdString();
            // The reason has two parts split by a carriage return: first the row, then the rule
            // that was broken. section(..., 1) takes everything after the first return.
            EXPECT_EQ(typed.reason.section(QLatin1Char('\r'), 1), reason);
            const QString before = s.text(c.col, 1);
            QString refusal;
            EXPECT_FALSE(s.pasteText(c.col, 1, QString::fromLatin1(c.text), &refusal));
            // For a paste just the rule's words are looked for, so the text around them may differ
            // from that for typing.
            EXPECT_TRUE(refusal.contains(reason)) << refusal.toStdString();
            EXPECT_EQ(s.text(c.col, 1), before);
        }
    }
    // "320" was accepted above, yet the width is still 300: acceptInput judges a text without
    // storing it.
    EXPECT_EQ(list.data().Rows.Item(1).b, 300);
}
