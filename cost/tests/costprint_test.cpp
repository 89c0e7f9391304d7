// The cost tables on paper: number texts, the row layout choice, and the
// pages the summary and breakdown draw, read back from the engine's pages.

#include "costprint_support.h"

#include "cost/engine/basdorered.h"
#include "cost/engine/coststate.h"
#include "cost/print/costprinttexts.h"
#include "cost/print/costtableoutputs.h"
#include "cost/print/printamount.h"

#include "common/text/mbcs.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pagepainter.h"

#include <QFile>
#include <QImage>

#include <optional>

namespace qost::costtest {
namespace {

using printtexts::Amount;
using printtexts::DayText;
using printtexts::PaperQuantity;
using printtexts::Quantity;
using printtexts::UnitPrice;

// Pairs the last value that still fits with the first that does not. A paper quantity runs from
// -999.999 to 9999.999 and a unit price from -999,999 to 9,999,999; beyond that the text turns
// into # signs. Amounts beyond their usual width are still printed in full, up to 2,147,483,647.
TEST(CostPrintTexts, NumberTextsKeepTheirInclusiveBounds)
{
    // DayText returns this caller-supplied text for -1, while the unset value gives an empty text.
    // The value 0.75 lies exactly halfway between two one-decimal results and must come out as
    // 0.8.
    const QString none = QStringLiteral("  -  ");
    const struct {
        QString got;
        QString want;
    } cases[] = {
        {PaperQuantity(1.5f), QStringLiteral("   1.500")},
        {PaperQuantity(12.5f), QStringLiteral("  12.500")},
        {PaperQuantity(9999.999f), QStringLiteral("9999.999")},
        {PaperQuantity(-999.999f), QStringLiteral("-999.999")},
        {PaperQuantity(10000.0f), QStringLiteral("####.###")},
        {PaperQuantity(-1000.0f), QStringLiteral("####.###")},
        {PaperQuantity(kSglUnset), QString()},
        {Quantity(10000.0f, QString()), QString()},
        {UnitPrice(9999999), QStringLiteral("9,999,999")},
        {UnitPrice(-999999), QStringLiteral("-999,999")},
        {UnitPrice(10000000), QStringLiteral("#,###,###")},
        {UnitPrice(-1000000), QStringLiteral("#,###,###")},
        {UnitPrice(kLngUnset), QString()},
        {Amount(999999999), QStringLiteral("999,999,999")},
        {Amount(-99999999), QStringLiteral("-99,999,999")},
        {Amount(1000000000), QStringLiteral("1,000,000,000")},
        {Amount(2147483647), QStringLiteral("2,147,483,647")},
        {Amount(-100000000), QStringLiteral("-100,000,000")},
        {Amount(0), QStringLiteral("0")},
        {Amount(kLngUnset), QString()},
        {DayText(-1.0f, QStringLiteral("0.0"), none), none},
        {DayText(kSglUnset, QStringLiteral("0.0"), none), QString()},
        {DayText(0.75f, QStringLiteral("0.0"), none), QStringLiteral("0.8")},
        {DayText(0.75f, QStringLiteral("0.000"), none), QStringLiteral("0.750")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(CostPrintTexts, ByteHelpersCountCp932)
{
    // Four full-width characters take two bytes each, and the Latin letter and the half-width kana
    // one each: 8 + 1 + 1 = 10. A cut at 4 bytes therefore keeps two full-width characters.
    EXPECT_EQ(mbcs::LenMbcs(QStringLiteral("アンカーaｱ")), 10);
    EXPECT_EQ(mbcs::LeftMbcs(QStringLiteral("アンカー"), 4), QStringLiteral("アン"));
}

TEST_F(CostPrintFixture, KindWordsFixTheSubTitleExceptForAnchorProducts)
{
    const struct {
        int16_t kind;
        QString title;
        QString subTitle;
    } cases[] = {
        {1, QStringLiteral("アンカー工 "), QStringLiteral("製品A")},
        {6, QStringLiteral("アンカー工 "), QStringLiteral("製品A")},
        {3, QStringLiteral("アンカー工 "), QStringLiteral("NMグラウンドアンカー")},
        {4, QStringLiteral("アンカー工 "), QStringLiteral("アラミドFRPグラウンドアンカー")},
        {28, QStringLiteral("維持管理工 "), QString()},
        {7, QStringLiteral("反力体工 "), basDorEred::GetFrameKindName(7)},
    };
    for (const auto& c : cases) {
        // KindTitle also writes the sub-title in the shared state, so the product name is put back
        // before each case. Kinds 1 and 6 must leave it alone; the others replace or clear it.
        state().devoSubTitle = QStringLiteral("製品A");
        EXPECT_EQ(printtexts::KindTitle(c.kind), c.title) << c.kind;
        EXPECT_EQ(state().devoSubTitle, c.subTitle) << c.kind;
    }
    // Without this check the case for kind 7 would also pass if the name were empty on both sides.
    EXPECT_FALSE(basDorEred::GetFrameKindName(7).isEmpty());
}

TEST(CostPrintRowForm, LengthsUnitAndTableTypeChooseTheLayout)
{
    // The limits are in CP932 bytes: 22 for the name, 12 for strKikaku and 20 for strBikou. Each
    // text over its limit turns its digit in the file name from 1 to 2, in that order, so 23, 13
    // and 21 bytes give 2_2_2. A unit with an exponent adds R, and table type 3 puts Day in front.
    const QString full11 = QString(11, QChar(0x540D));  // 22 bytes
    const struct {
        QString name, kikaku, bikou, tani;
        int16_t type;
        QString want;
    } cases[] = {
        {full11, QString(12, u'a'), QString(20, u'a'), QStringLiteral("m"), 1, QStringLiteral("1_1_1.jfm")},
        {full11 + u'a', QString(), QString(), QStringLiteral("m"), 1, QStringLiteral("2_1_1.jfm")},
        {QString(), QString(13, u'a'), QString(), QStringLiteral("m"), 2, QStringLiteral("1_2_1.jfm")},
        {QString(), QString(), QString(21, u'a'), QStringLiteral("m"), 4, QStringLiteral("1_1_2.jfm")},
        {QString(), QString(), QString(), QStringLiteral("m^2"), 1, QStringLiteral("R1_1_1.jfm")},
        {full11 + u'a', QString(13, u'a'), QString(21, u'a'), QStringLiteral("m^3"), 3, QStringLiteral("DayR2_2_2.jfm")},
        {QString(), QString(), QString(), QStringLiteral("本"), 3, QStringLiteral("Day1_1_1.jfm")},
    };
    for (const auto& c : cases) {
        clsAmount a;
        a.strName = c.name;
        a.strKikaku = c.kikaku;
        a.strBikou = c.bikou;
        a.strTani = c.tani;
        EXPECT_EQ(clsPrintAmount::ChooseRowForm(a, c.type), c.want) << qPrintable(c.want);
    }
}

// The blocks of a page as "form@top".
QStringList blocksOf(const ::report::Page& p)
{
    QStringList out;
    for (const ::report::PageBlock& b : p.blocks)
        out << QStringLiteral("%1@%2").arg(b.form).arg(b.top);
    return out;
}

QString fieldOf(const ::report::PageBlock& b, const QString& name)
{
    for (const ::report::BlockField& f : b.fields)
        if (f.name == name)
            return f.value;
    return QStringLiteral("<none>");
}

// Runs the whole paper path for one table: settings, lines, Indicate, then the pages are read from
// state().printSpool. The engine belongs to the test, so layouts it has loaded stay with it from
// one print to the next.
class PaperTableTest : public CostPrintFixture {
protected:
    clsPrintAmount print(int16_t type, int16_t curDan, int16_t totalDan, const AmountColPtr& col)
    {
        clsPrintAmount p;
        p.DevoKind = 1;
        p.DevoTableType = type;
        p.CurDan = curDan;
        p.TotalDan = totalDan;
        p.CurRow = 1;
        p.AncAtari = QStringLiteral("(1本");
        p.ExchangeRate = 1.4f;
        p.PrintAmountCol(col);
        p.Indicate(engine_);
        // Handed back because a test may read what Indicate leaves in the object, such as HyoDai.
        return p;
    }
    ::report::ReportEngine engine_;
};

TEST_F(PaperTableTest, StageSummaryPlacesHeadingColumnsRowsAndRule)
{
    CostLines lines(3);
    lines.general(1, 1, QStringLiteral("削孔工"), {1});
    lines.general(1, 2, QStringLiteral("注入工"), {1});
    // costLine gives this total line a unit and a quantity like any other, so their absence on the
    // page comes from the printing code.
    lines.general(1, 3, QStringLiteral("      合\u3000計"), {});
    state().devoSubTitle = QStringLiteral("製品A");
    print(1, 1, 3, lines.col);

    const QList<::report::Page>& pages = state().printSpool;
    ASSERT_EQ(pages.size(), 1);
    // Rows start at 4100 and are 700 high, so three of them put the closing rule at 4100 + 3 × 700
    // = 6200.
    EXPECT_EQ(blocksOf(pages[0]), (QStringList{"TITLE.jfm@1100", "RowTitle.jfm@3300", "1_1_1.jfm@4100",
                                               "1_1_1.jfm@4800", "1_1_1.jfm@5500", "Sen.jfm@6200"}));
    const ::report::PageBlock& head = pages[0].blocks[0];
    EXPECT_EQ(fieldOf(head, "TITLE"), QStringLiteral("アンカー工 (1段/3段)"));
    EXPECT_EQ(fieldOf(head, "SUBTITLE"), QStringLiteral("製品A"));
    // The caller passes only the opening "(1本"; the wording after it and the closing bracket
    // depend on the table type.
    EXPECT_EQ(fieldOf(head, "ATARI"), QStringLiteral("(1本当り参考工費)"));
    const ::report::PageBlock& row = pages[0].blocks[2];
    EXPECT_EQ(fieldOf(row, "NAME_1"), QStringLiteral("削孔工"));
    EXPECT_EQ(fieldOf(row, "RYO_1"), QStringLiteral("   1.500"));
    EXPECT_EQ(fieldOf(row, "TANKA_1"), QStringLiteral("1,000"));
    EXPECT_EQ(fieldOf(row, "PRICE_1"), QStringLiteral("1,500"));
    // The total row prints neither unit nor quantity.
    const ::report::PageBlock& total = pages[0].blocks[4];
    EXPECT_EQ(fieldOf(total, "TAN_1"), QString());
    EXPECT_EQ(fieldOf(total, "RYO_1"), QString());
    EXPECT_EQ(fieldOf(total, "PRICE_1"), QStringLiteral("1,500"));
}

TEST_F(PaperTableTest, AllStageSummaryBreaksAfterEvery32ndRow)
{
    for (int n : {32, 33}) {
        CostLines lines(1);
        // Stage 0 is printed here, so this line of stage 1 must not appear; the first row checked
        // below is the first roll-up line.
        lines.general(1, 1, QStringLiteral("段の行"), {});
        for (int g = 1; g <= n; ++g)
            lines.rollUp(QStringLiteral("行%1").arg(g));
        print(1, 0, 3, lines.col);
        // The second pass also expects two pages, so each print must replace the spool and not
        // append to it.
        const QList<::report::Page>& pages = state().printSpool;
        ASSERT_EQ(pages.size(), 2) << n;
        EXPECT_EQ(fieldOf(pages[0].blocks[0], "TITLE"), QStringLiteral("アンカー工  総括表"));
        // Title block and column heading, 32 rows, then the rule, which stands at 4100 + 32 × 700
        // = 26500.
        EXPECT_EQ(pages[0].blocks.size(), 2 + 32 + 1);
        EXPECT_EQ(blocksOf(pages[0]).last(), QStringLiteral("Sen.jfm@26500"));
        EXPECT_EQ(fieldOf(pages[0].blocks[2], "NAME_1"), QStringLiteral("行1"));
        if (n == 32) {
            // The break follows row 32 even when no row is left, so exactly 32 rows give a second
            // page with only the column heading and the rule. Later pages have no title block:
            // their heading is at 2200 and their rows start at 3000.
            EXPECT_EQ(blocksOf(pages[1]), (QStringList{"RowTitle.jfm@2200", "Sen.jfm@3000"}));
        } else {
            EXPECT_EQ(blocksOf(pages[1]), (QStringList{"RowTitle.jfm@2200", "1_1_1.jfm@3000", "Sen.jfm@3700"}));
            EXPECT_EQ(fieldOf(pages[1].blocks[1], "NAME_1"), QStringLiteral("行33"));
        }
    }
}

TEST_F(PaperTableTest, CalendarDaySummaryPrintsDaysAndTheRate)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {});
    AmountPtr none = lines.general(1, 2, QStringLiteral("運搬"), {});
    // The value -1 prints as a dash and the unset value as a blank; the row carries both so that
    // the two cannot be mixed up.
    none->sglDay = -1;
    none->sglConstruct = -1;
    none->sglCalendar = kSglUnset;
    none->strTani = QStringLiteral("m^2");
    state().devoSubTitle = QStringLiteral("製品A");
    print(3, 1, 1, lines.col);

    const QList<::report::Page>& pages = state().printSpool;
    ASSERT_EQ(pages.size(), 1);
    // The calendar-day summary is titled as such, not as the cost table.
    EXPECT_EQ(blocksOf(pages[0]), (QStringList{"TITLE.jfm@1100", "RowTitleCalenderDay.jfm@3300",
                                               "Day1_1_1.jfm@4100", "DayR1_1_1.jfm@4800", "Sen.jfm@5500"}));
    EXPECT_EQ(fieldOf(pages[0].blocks[0], "TITLE"), QStringLiteral("アンカー工  施工日数総括表"));
    EXPECT_EQ(fieldOf(pages[0].blocks[0], "ATARI"), QStringLiteral("(1本当り施工日数)"));
    const ::report::PageBlock& row = pages[0].blocks[2];
    // The same columns hold day values here: sglDay with three decimals, then sglConstruct and
    // sglCalendar with one, so 0.75 reads 0.8.
    EXPECT_EQ(fieldOf(row, "TANKA_1"), QStringLiteral("0.500"));
    EXPECT_EQ(fieldOf(row, "PRICE_1"), QStringLiteral("0.8"));
    EXPECT_EQ(fieldOf(row, "PRICE_2"), QStringLiteral("1.0"));
    const ::report::PageBlock& dash = pages[0].blocks[3];
    EXPECT_EQ(fieldOf(dash, "TANKA_1"), QStringLiteral("  -  "));
    EXPECT_EQ(fieldOf(dash, "PRICE_1"), QStringLiteral("  -  "));
    EXPECT_EQ(fieldOf(dash, "PRICE_2"), QString());
    // A unit with an exponent is split over two fields, "m" and the raised "2", which is why this
    // row uses the R layout.
    EXPECT_EQ(fieldOf(dash, "TAN_1"), QStringLiteral("m"));
    EXPECT_EQ(fieldOf(dash, "RUBI_1"), QStringLiteral("2"));
    // The rate is printed by the rule's own layout, so it stands below the last row wherever that
    // falls.
    EXPECT_EQ(fieldOf(pages[0].blocks[4], "Comment"), QStringLiteral("暦日換算率：1.400"));
}

TEST_F(PaperTableTest, MaintenanceSummaryTitle)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("点検"), {});
    // Filled by hand because print() fixes DevoKind at 1. AncAtari, CurRow and ExchangeRate keep
    // their defaults.
    clsPrintAmount p;
    p.DevoKind = 28;
    p.DevoTableType = 1;
    p.CurDan = 1;
    p.TotalDan = 1;
    p.PrintAmountCol(lines.col);
    p.Indicate(engine_);
    ASSERT_EQ(state().printSpool.size(), 1);
    // With a single stage in total the title carries no stage suffix.
    EXPECT_EQ(fieldOf(state().printSpool[0].blocks[0], "TITLE"), QStringLiteral("維持管理工  総括表"));
    EXPECT_EQ(fieldOf(state().printSpool[0].blocks[0], "SUBTITLE"), QString());
}

// A breakdown with one item line: the general table's rule ends at 4800, so
// an item of 27 class lines still fits (4800 + 700 × 27 + 3200 = 26900) and
// one of 28 starts a new page with the title block.
TEST_F(PaperTableTest, BreakdownStartsAnItemOnANewPageWhenItsTableWouldNotFit)
{
    for (int m : {27, 28}) {
        CostLines lines(2);
        AmountPtr g = lines.general(2, 1, QStringLiteral("削孔工"), {m});
        // The item gets a unit and quantity unlike those of its general line (m, 1.5), so the text
        // "100㎡" expected below can only come from the item.
        lines.col->SearchItem(2, 1, 1, 0)->strTani = QStringLiteral("m^2");
        lines.col->SearchItem(2, 1, 1, 0)->sglSuryo = 100.0f;
        clsPrintAmount p = print(4, 2, 3, lines.col);
        const QList<::report::Page>& pages = state().printSpool;
        ASSERT_EQ(pages.size(), m == 27 ? 1 : 2) << m;
        const QStringList first = blocksOf(pages[0]);
        EXPECT_EQ(first.mid(0, 5), (QStringList{"TITLE.jfm@700", "TITLE.jfm@1100", "RowTitleDay.jfm@3300",
                                               "R1_1_1.jfm@4100", "Sen.jfm@4800"}));
        EXPECT_EQ(fieldOf(pages[0].blocks[0], "TITLE"), QStringLiteral("アンカー工 (2段/3段)"));
        EXPECT_EQ(fieldOf(pages[0].blocks[0], "Page"), QStringLiteral("1"));
        EXPECT_EQ(fieldOf(pages[0].blocks[1], "UtiwakeTitle"), QStringLiteral("削孔工"));
        EXPECT_EQ(fieldOf(pages[0].blocks[1], "ATARI"), QStringLiteral("(100㎡当り施工日数)"));
        // Table type 4 shows sglConstruct with three decimals, where the calendar-day summary
        // rounds it to one.
        EXPECT_EQ(fieldOf(pages[0].blocks[3], "PRICE_1"), QStringLiteral("0.750"));
        const ::report::Page& itemPage = pages.last();
        const QStringList items = blocksOf(itemPage);
        if (m == 27) {
            EXPECT_EQ(items[5], QStringLiteral("TITLE.jfm@4200"));
            // Within a table the column heading lies 2200 and the first row 3000 below the title.
            // From 4200 the rows start at 7200, and 27 of them end at 7200 + 27 × 700 = 26100.
            EXPECT_EQ(items.last(), QStringLiteral("Sen.jfm@26100"));
        } else {
            EXPECT_EQ(items.mid(0, 3), (QStringList{"TITLE.jfm@700", "TITLE.jfm@1100", "RowTitleDay.jfm@3300"}));
            EXPECT_EQ(fieldOf(itemPage.blocks[0], "Page"), QStringLiteral("2"));
            EXPECT_EQ(fieldOf(itemPage.blocks[1], "UtiwakeTitle"), QStringLiteral("工種1-1"));
            // Two title blocks and the column heading, the 28 class rows and the rule.
            EXPECT_EQ(items.size(), 3 + 28 + 1);
        }
        // HyoDai keeps the title of the table drawn last, which is the item's and not the general
        // line's.
        EXPECT_EQ(p.HyoDai, QStringLiteral("工種1-1"));
        (void)g;
    }
}

TEST_F(PaperTableTest, BreakdownSplitsATableLongerThanAPage)
{
    CostLines lines(1);
    // Forty items without class lines: each is a row in the general table and none gets a table of
    // its own, so the page break comes from the general table alone.
    std::vector<int> none(40, 0);
    lines.general(1, 1, QStringLiteral("仮設工"), none);
    print(2, 1, 1, lines.col);
    const QList<::report::Page>& pages = state().printSpool;
    ASSERT_EQ(pages.size(), 2);
    // Rows at 4100 + 700 k; the 33rd (26500) would pass the page bottom.
    EXPECT_EQ(blocksOf(pages[0]).last(), QStringLiteral("Sen.jfm@26500"));
    EXPECT_EQ(fieldOf(pages[0].blocks.at(pages[0].blocks.size() - 2), "NAME_1"), QStringLiteral("工種1-32"));
    EXPECT_EQ(blocksOf(pages[1]).mid(0, 2), (QStringList{"RowTitle.jfm@2200", "1_1_1.jfm@3000"}));
    EXPECT_EQ(fieldOf(pages[1].blocks[1], "NAME_1"), QStringLiteral("工種1-33"));
    // The column heading, the remaining rows 33 to 40 and the rule.
    EXPECT_EQ(pages[1].blocks.size(), 1 + 8 + 1);
    EXPECT_EQ(fieldOf(pages[0].blocks[0], "TITLE"), QStringLiteral("アンカー工 "));
}

// A general line that is not there: title block, heading, column heading
// and rule, no rows; the stage suffix shows for any TotalDan but 1.
TEST_F(PaperTableTest, BreakdownOfAMissingGeneralLineKeepsItsFrame)
{
    CostLines lines(1);
    // Only general code 2 exists, while print() asks for row 1, so the lookup finds nothing.
    lines.general(1, 2, QStringLiteral("注入工"), {2});
    print(2, 1, 0, lines.col);
    ASSERT_EQ(state().printSpool.size(), 1);
    // The rule stands at 4100, where the first row would have been.
    EXPECT_EQ(blocksOf(state().printSpool[0]),
              (QStringList{"TITLE.jfm@700", "TITLE.jfm@1100", "RowTitle.jfm@3300", "Sen.jfm@4100"}));
    EXPECT_EQ(fieldOf(state().printSpool[0].blocks[0], "TITLE"), QStringLiteral("アンカー工 (1段/0段)"));
}

TEST_F(PaperTableTest, MissingLayoutsSkipARowOrAbandonTheOutputWithOneMessage)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {});
    AmountPtr longer = lines.general(1, 2, QStringLiteral("注入工"), {});
    // At 13 bytes this text is one over the limit, so the row needs 1_2_1.jfm, the layout removed
    // next.
    longer->strKikaku = QString(13, u'a');
    QFile::remove(tree_.path("DorEred/Form/1_2_1.jfm"));
    print(1, 1, 1, lines.col);
    ASSERT_EQ(state().printSpool.size(), 1);
    // The skipped row still takes its space: the rule is at 4100 + 2 × 700 = 5500 although one row
    // was drawn, and no message appears.
    EXPECT_EQ(blocksOf(state().printSpool[0]),
              (QStringList{"TITLE.jfm@1100", "RowTitle.jfm@3300", "1_1_1.jfm@4100", "Sen.jfm@5500"}));
    EXPECT_TRUE(msgs_->messages().isEmpty());

    QFile::remove(tree_.path("DorEred/Form/Sen.jfm"));
    // The first print has already used Sen.jfm with this engine; without clearing the cache the
    // deleted file could go unnoticed.
    engine_.clearLayoutCache();
    print(1, 1, 1, lines.col);
    // An error in the rule's layout costs the whole output: the page from the first print is gone
    // too, not left behind as a stale result.
    EXPECT_TRUE(state().printSpool.isEmpty());
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_TRUE(msgs_->messages()[0].text.contains(QStringLiteral("Sen.jfm")));
    EXPECT_TRUE(engine_.jobOpen()); // not ended after such an error
}

// The names of the estimates as the table prints them: the texts the
// estimators write on one line, the item and material names at the table's
// 9 pt (the longest half-width name a step smaller), and a name too long for
// one line on two lines at more than 7 pt, no line of it a lone character.
TEST_F(PaperTableTest, LongNamesKeepTheTableSizeOrTakeTwoLines)
{
    const QString longest = QStringLiteral("削孔工（ロータリーパーカッション二重管）");
    const QStringList oneLine = {QStringLiteral("アンカー加工・組立、挿入工"), QStringLiteral("緊張・定着・頭部処理工"),
                                 QStringLiteral("シャンクロッド(ハンマーサブ)"), QStringLiteral("インナーロッド(1.5m標準)"),
                                 QStringLiteral("ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工")};
    // The test paints nothing; placeText takes a device, and one pixel is enough for that.
    QImage device(1, 1, QImage::Format_RGB32);
    for (int16_t type : {1, 2, 3, 4}) {
        CostLines lines(1);
        // Gives the item four class lines. The loop below names classes 1 to 3 with entries 2 to 4
        // of the list, and class 4 keeps its generated name.
        lines.general(1, 1, oneLine[0], {oneLine.size() - 1});
        lines.general(1, 2, oneLine[1], {});
        lines.general(1, 3, longest, {});
        for (int c = 2; c < oneLine.size(); ++c)
            lines.col->SearchItem(1, 1, 1, int16_t(c - 1))->strName = oneLine[c];
        lines.col->SearchItem(1, 1, 1, 0)->strName = longest;
        print(type, 1, 1, lines.col);
        QStringList seen;
        for (const ::report::Page& page : state().printSpool)
            for (const ::report::PageItem& it : page.items) {
                // The same name can also stand in a heading at a larger size; limiting the size to
                // 9 pt keeps the check to the table's own texts.
                const bool table = it.style.size <= 9 && it.kind == ::report::PageItem::Text;
                if (!table || (!oneLine.contains(it.text) && it.text != longest))
                    continue;
                seen << it.text;
                const reportrender::TextPlacement placed = reportrender::placeText(it, &device);
                if (it.text == longest) {
                    EXPECT_EQ(placed.lines.size(), 2) << type;
                    EXPECT_GE(placed.pointSize, 7.2) << type;
                    // Each of the two lines needs at least three characters, which rules out a
                    // break that strands the end of the name.
                    for (const QString& l : placed.lines)
                        EXPECT_GT(l.size(), 2) << type << " " << qPrintable(l);
                } else {
                    EXPECT_EQ(placed.lines, QStringList{it.text}) << type;
                    // Only the last name, written partly in half-width kana, may shrink, to nine
                    // tenths of 9 pt. The margin of 0.01 below absorbs floating-point error.
                    const double size = it.text == oneLine.last() ? 8.1 : 9;
                    EXPECT_GE(placed.pointSize, size - 0.01) << type << " " << qPrintable(it.text);
                }
            }
        const bool summary = type == 1 || type == 3;
        // The checks in the loop run only on texts that were found, so a table that printed none
        // of them would pass. This demands the longest name and one name suited to the table: a
        // general line for summaries, a class line for breakdowns.
        EXPECT_TRUE(seen.contains(summary ? oneLine[0] : oneLine[2]) && seen.contains(longest))
            << type << " " << qPrintable(seen.join(u','));
    }
}

} // namespace
} // namespace qost::costtest

namespace qost::costtest {
namespace {

// The windows' request as the summary and breakdown windows fill it.
struct WindowRequest {
    // printCostTable accepts this local type, so it reads the members by name; they have to keep
    // the spelling the print code uses.
    AmountColPtr PrintAmountCol;
    int16_t DevoKind = 0;
    int16_t DevoTableType = 0;
    int16_t CurDan = 0;
    int16_t TotalDan = 0;
    int16_t CurRow = 0;
    QString AncAtari;
    std::optional<float> ExchangeRate;
};

TEST_F(CostPrintFixture, WindowRequestsRunThePaperTable)
{
    CostLines lines(1);
    lines.general(1, 1, QStringLiteral("削孔工"), {2});
    // The values follow the order of the members: kind 1, table type 3, stage 1 of 1, row 0, then
    // the rate. Moving a member changes their meaning here.
    WindowRequest r{lines.col, 1, 3, 1, 1, 0, QStringLiteral("(1本"), 2.0f};
    const auto pages = printCostTable(r);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 1);
    EXPECT_EQ(state().printSpool.size(), 1);
    // Type 3 puts the rate in the rule, the last block, so 2.000 shows that the optional rate
    // arrived.
    EXPECT_EQ(pages->first().blocks.last().fields.first().value, QStringLiteral("暦日換算率：2.000"));

    QFile::remove(tree_.path("DorEred/Form/TITLE.jfm"));
    ::report::ReportEngine fresh;
    // The fresh engine has loaded no layouts yet, so it must look for the deleted title file. The
    // failure gives no pages and one message; a count of one also shows that the first run raised
    // none.
    EXPECT_FALSE(printCostTableInto(r, fresh).has_value());
    EXPECT_EQ(msgs_->messages().size(), 1);
}

} // namespace
} // namespace qost::costtest
