// The result list of the automatic design as a document, read back from the
// saved .docx written on the delivered templates.

#include "main/tests/report_support.h"

#include "main/autodesign/kekkacommands.h"
#include "main/report/anchorlist.h"

using namespace reporttest;
using namespace tervan;

namespace {

// table() makes the grid, a test may overwrite cells with set(), and run() writes the document and
// returns its list pages without their headings. run() also drops the header table, so the header
// tests read lastTables() instead.
class KekkaListDoc : public ReportTest {
protected:
    // A table of n patterns: every pattern has stages, spacing and the like;
    // cost columns filled.
    autodesign::KekkaPrintTable table(int n)
    {
        autodesign::KekkaPrintTable t;
        // columns and rows come before assign(), as both the size of texts and the position that
        // set() works out depend on them. Cells that the loop leaves alone stay empty strings.
        t.columns = 31;
        t.rows = n;
        t.texts.assign(size_t(t.columns + 1) * size_t(n + 1), QString());
        // The costs agree with each other: 1234 + 2345 = 3579, with the maintenance amount of 111
        // left out of that sum. The stage count runs 3, 4, 5, 6 and repeats.
        for (int i = 0; i < n; ++i) {
            set(t, 2, i, QString::number(3 + i % 4));
            set(t, 3, i, QStringLiteral("2.5"));
            set(t, 4, i, QStringLiteral("30"));
            set(t, 5, i, QStringLiteral("412.345"));
            set(t, 7, i, QStringLiteral("F-%1").arg(i + 1));
            set(t, 10, i, QStringLiteral("6.0"));
            set(t, 11, i, QStringLiteral("8.5"));
            set(t, 12, i, QStringLiteral("6.0"));
            set(t, 13, i, QStringLiteral("14.5"));
            set(t, 14, i, QStringLiteral("58.0"));
            set(t, 15, i, QStringLiteral("1234"));
            set(t, 16, i, QStringLiteral("3.456"));
            set(t, 17, i, QStringLiteral("2345"));
            set(t, 18, i, QStringLiteral("3579"));
            set(t, 20, i, QStringLiteral("2.5"));
            set(t, 21, i, QStringLiteral("3.0"));
            set(t, 22, i, QStringLiteral("400"));
            set(t, 23, i, QStringLiteral("400"));
            set(t, 26, i, QStringLiteral("111"));
        }
        return t;
    }
    // Cells lie column after column, each column rows + 1 long: with 3 patterns, column 20 of row
    // 1 is at 20 × 4 + 1 = 81. Neither index is checked here.
    static void set(autodesign::KekkaPrintTable& t, int col, int row, const QString& text)
    {
        t.texts[size_t(col) * size_t(t.rows + 1) + size_t(row)] = text;
    }

    // Runs the list and gives the data rows of every list table (the header
    // table left out), page by page.
    QList<DumpTable> run(const autodesign::KekkaPrintTable& t, tervan::report::WordOutInputs in)
    {
        // The inputs are a copy, so the caller's own stay as they were. They keep the address of
        // t, which has to live until the output call returns.
        in.cells = &t;
        in.KekkaCount = int16_t(t.rows);
        tervan::report::OutputKekkaList(QStringLiteral("のり枠"), in);
        QList<DumpTable> tables = lastTables();
        // A cancelled run leaves no tables, and removeFirst() must not be called on an empty list.
        if (!tables.isEmpty())
            tables.removeFirst();
        for (DumpTable& tb : tables)
            tb = tb.mid(5); // the five heading rows
        return tables;
    }
};

} // namespace

TEST_F(KekkaListDoc, PagesHoldTenRowsUnderTheHeaderThenTwentyFive)
{
    struct Case {
        int n;
        QList<int> rows;
    };
    // The first page shares its space with the header and holds 10 rows, later ones 25: 36
    // patterns give 10, 25 and 1. An empty list still prints one row.
    for (const Case& c : {Case{0, {1}}, Case{10, {10}}, Case{11, {10, 1}}, Case{35, {10, 25}}, Case{36, {10, 25, 1}}}) {
        const auto t = table(c.n);
        const QList<DumpTable> pages = run(t, inputs());
        ASSERT_EQ(pages.size(), c.rows.size()) << c.n;
        for (int p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pages[p].size(), c.rows[p]) << c.n << " page " << p;
        EXPECT_EQ(pageBreaks(), c.rows.size() - 1) << c.n;
        if (c.n > 0)
            EXPECT_EQ(pages.last().last().first(), QString::number(c.n)) << "numbers run on";
        EXPECT_FALSE(lastDump().contains(QLatin1Char('#'))) << c.n;
        EXPECT_TRUE(lastDump().contains(QStringLiteral("SECT"))) << lastDump().left(200).toStdString();
        EXPECT_TRUE(lastDump().contains(QStringLiteral("16840x11907 landscape"))) << "A4 landscape";
    }
}

TEST_F(KekkaListDoc, RowCellsFollowFamilyAndMaintenance)
{
    const auto t = table(1);
    struct Case {
        int16_t typeHan;
        bool iji;
        QStringList tail; // the cells after the anchor cost
    };
    // The families share source columns but not cells: frames print two spacings and a section,
    // family 5 makes two type codes from the same columns, and family 7 has one cell, blank with
    // this table. The maintenance cell 111 comes just before the total and is gone when iji is
    // false.
    const QList<Case> cases = {
        {0, true, {"2.50", "3.00", "400×400", "3.46", "2,345", "111", "3,579"}},
        {0, false, {"2.50", "3.00", "400×400", "3.46", "2,345", "3,579"}},
        {5, true, {"RC400040", "BP2503000", "3.46", "2,345", "111", "3,579"}},
        {7, false, {"", "3.46", "2,345", "3,579"}},
    };
    for (const Case& c : cases) {
        tervan::report::WordOutInputs in = inputs();
        in.TypeHan = c.typeHan;
        in.IsIjikanri = c.iji;
        const QList<DumpTable> pages = run(t, in);
        ASSERT_EQ(pages.size(), 1);
        const QStringList row = pages[0][0];
        // These twelve cells are the same for each family, with rounding and thousands commas
        // applied: 412.345 becomes 412.3 and 1234 becomes 1,234.
        EXPECT_EQ(row.mid(0, 12), (QStringList{"1", "3", "2.50", "30.0", "412.3", "F-1", "6.0", "8.5", "6.0", "14.5",
                                               "58.0", "1,234"}))
            << c.typeHan;
        EXPECT_EQ(row.mid(12), c.tail) << c.typeHan << c.iji;
    }
}

TEST_F(KekkaListDoc, ANonNumberInTheStructureCellsLeavesThemEmptyAndTheListGoesOn)
{
    auto t = table(3);
    set(t, 20, 1, QStringLiteral("abc"));
    set(t, 14, 2, QString()); // no cost result
    tervan::report::WordOutInputs in = inputs();
    in.IsIjikanri = true;
    const QList<DumpTable> pages = run(t, in);
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(pages[0].size(), 3);
    // The one bad cell in column 20 blanks the three structure cells together, though columns 21
    // to 23 still hold numbers.
    EXPECT_EQ(pages[0][1].mid(12, 3), (QStringList{"", "", ""}));
    // With column 14 empty, the quantities and costs go blank even where the table has numbers,
    // while the structure cells stay.
    EXPECT_EQ(pages[0][2].mid(10), (QStringList{"", "", "2.50", "3.00", "400×400", "", "", "", ""}));
}

TEST_F(KekkaListDoc, HeaderSetsOneMarkOfEachPair)
{
    anc_.strDistName = QStringLiteral("北地区");
    anc_.bytAssType = 1;
    anc_.usrCond[1].sngStrsFri = 0.8f;
    // 99 differs from the 0.8 of entry 1, so the expected 0.80 shows that entry 1 is printed even
    // with unitSI at 0.
    anc_.usrCond[0].sngStrsFri = 99;
    anc_.bytEffPul = 1;
    anc_.bytEffClamp = 1;
    anc_.sngAngFri = 0.5f;
    anc_.bytCalType = 1;
    anc_.bytTensType = 3;
    tervan::report::WordOutInputs in = inputs();
    in.unitSI = 0;
    in.ResultCount = 2;
    in.AutoThetaType = 0;
    // A tie that goes up here, to 25.13, unlike the stage lengths, which go to the even digit.
    in.AutoTheta = 25.125;
    const auto t = table(0);
    run(t, in);
    const QString dump = lastDump();
    for (const char* text : {"北地区", "25.13", "0.50000", "引き止め効果　+　締め付け効果", "定着地盤の許容摩擦応力度 τa",
                             "0.80"})
        EXPECT_TRUE(dump.contains(QString::fromUtf8(text))) << text;
    // "-" stands in for the planned safety factor, the bond stress, the
    // tendon type and the design safety factor; no rank is written.
    const DumpTable header = lastTables().first();
    EXPECT_EQ(header[3].mid(0, 2), (QStringList{"すべり面勾配 θ (°)", "25.13"}));
    EXPECT_EQ(header[4], (QStringList{"計画安全率 PFs", "-", "設計安全率 Fs", "-"}));
    EXPECT_EQ(header[5][1], QStringLiteral("-"));
    EXPECT_EQ(header[6], (QStringList{"テンドンタイプ", "-", "アンカーランク", ""}));
    EXPECT_FALSE(dump.contains(QLatin1Char('#')));
}

// One result: its tendon's bond stress, or "-" for a KTB tendon, which has
// none (its bond stress entry is 0 and must not read 0.00).
TEST_F(KekkaListDoc, BondStressOfOneResultAndNoneForKtb)
{
    struct Case {
        int16_t meCode;
        const char* printed;
    };
    for (const Case c : {Case{2, "1.20"}, Case{6, "-"}}) {
        anc_.usrTENDON[0].intCode = 1;
        anc_.usrTENDON[0].intMeCode = c.meCode;
        anc_.usrTENDON[0].sngStrsAdh = {c.meCode == 6 ? 0.0f : 12.0f, c.meCode == 6 ? 0.0f : 1.2f};
        tervan::report::WordOutInputs in = inputs();
        in.ResultCount = 1;
        const auto t = table(0);
        run(t, in);
        const DumpTable header = lastTables().first();
        // Named and placed as on paper, the line before the friction.
        EXPECT_EQ(header[5][0], QStringLiteral("テンドンの許容付着応力度 τb (N/mm²)"));
        EXPECT_EQ(header[5][1], QString::fromUtf8(c.printed)) << c.meCode;
    }
}

// The section total of the anchor body lengths is headed "定着長計" as on
// paper, in every family (not "la", the length of one anchor body).
TEST_F(KekkaListDoc, SectionTotalOfBodyLengthsIsHeadedAsOnPaper)
{
    for (const int16_t typeHan : {int16_t(0), int16_t(5), int16_t(6)}) {
        for (const bool iji : {false, true}) {
            tervan::report::WordOutInputs in = inputs();
            in.TypeHan = typeHan;
            in.IsIjikanri = iji;
            const auto t = table(1);
            run(t, in);
            DumpTable head;
            // The heading is found by its text, not by its place among the tables; if several
            // match, the last one is kept.
            for (const DumpTable& table : lastTables())
                if (table.size() > 4 && table[1].contains(QStringLiteral("アンカー長（断面）")))
                    head = table;
            ASSERT_FALSE(head.isEmpty()) << typeHan;
            // indexOf gives -1 for a missing heading, so the check against 8 covers both presence
            // and place.
            const int col = int(head[2].indexOf(QStringLiteral("定着長計")));
            ASSERT_EQ(col, 8) << typeHan << " " << head[2].join(u'|').toStdString();
            EXPECT_EQ(head[3][col], QString()) << typeHan;
            EXPECT_EQ(head[4][col], QStringLiteral("(m)")) << typeHan;
        }
    }
}

TEST_F(KekkaListDoc, CancelAtTheNthTemplateSavesNothingAndTheNextRunIsClean)
{
    // 40 patterns need three pages (10, 25 and 5), so the run is long enough to be stopped at its
    // third yield.
    const auto t = table(40);
    tervan::report::WordOutInputs in = inputs();
    int calls = 0;
    scrivo::WordPrintOut& out = tervan::report::WordOutObject();
    // The hook borrows calls by reference, and the output object outlives this test, so the hook
    // has to be taken off again below. The test for exactly 3 makes it fire once.
    out.setYieldHook([&] {
        if (++calls == 3)
            out.setWordOutErr(scrivo::OutCancel);
    });
    run(t, in);
    EXPECT_TRUE(tervan::report::wordOutState().WordOutCancelled);
    EXPECT_TRUE(host_.opened.isEmpty());
    // The error code is back to NonErr after the run, while the cancelled flag stays up until the
    // next run resets it.
    EXPECT_EQ(out.WordOutErr(), scrivo::NonErr);

    out.setYieldHook({});
    const QList<DumpTable> pages = run(t, in);
    EXPECT_FALSE(tervan::report::wordOutState().WordOutCancelled);
    EXPECT_EQ(pages.size(), 3);
    EXPECT_EQ(host_.opened.size(), 1);
}

TEST(AnchorListRow, LayoutsMarksAndTheMaintenanceSwitch)
{
    bool iji = false;
    // The row keeps the address of iji, so a later change of the switch moves the cells without a
    // new SetFieldText() call: cell 17 turns from the total into the maintenance amount.
    tervan::report::clsAnchorList row(&iji);
    EXPECT_EQ(row.Values(0).toString(), QString()); // flag 0 answers layout 1
    row.SetFieldText(QStringLiteral("#Td#"), 412.345);
    row.SetFieldText(QStringLiteral("#Td_SI#"), QStringLiteral("412.345"));
    row.SetFieldText(QStringLiteral("#goukei#"), 1234567);
    row.SetFieldText(QStringLiteral("#Iji_kingaku#"), 987);
    row.SetFieldText(QStringLiteral("#DANSU#"), 9); // case differs: nothing
    row.SetFieldText(QStringLiteral("#han_Tate#"), QStringLiteral("abc"));
    EXPECT_EQ(row.Values(4).toString(), QStringLiteral("412.3"));
    EXPECT_EQ(row.Values(12).toString(), QStringLiteral("abc"));
    EXPECT_EQ(row.Values(17).toString(), QStringLiteral("1,234,567"));
    iji = true;
    EXPECT_EQ(row.Values(17).toString(), QStringLiteral("987"));
    EXPECT_EQ(row.Values(19).toString(), QString());
    // Colums() counts from 1, so index 18 answers 19, and an index past the layout answers 0 with
    // an empty value.
    EXPECT_EQ(row.Colums(19).toInt(), 0);
    EXPECT_EQ(row.Colums(18).toInt(), 19);
    // This layout gives cell 0 to the stage number and cell 1 to the free length, which
    // roundStage() has already taken from 2.125 to 2.12.
    row.setUseFileFlg(3);
    row.SetFieldText(QStringLiteral("#dansu#"), 9);
    row.SetFieldText(QStringLiteral("#jiyuutyou#"), tervan::report::roundStage(2.125));
    EXPECT_EQ(row.Values(0).toString(), QStringLiteral("9"));
    EXPECT_EQ(row.Values(1).toString(), QStringLiteral("2.12"));
    row.setUseFileFlg(7); // unknown: the layout stays
    EXPECT_EQ(row.Values(0).toString(), QStringLiteral("9"));
}
