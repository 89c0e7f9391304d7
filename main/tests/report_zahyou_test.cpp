// The coordinate and strata tables of the slope section as a document: rows
// per line, segments over pages, the strata table and the cancel.

#include "main/tests/report_support.h"

#include "main/report/zahyouword.h"

using namespace reporttest;
using namespace tervan;

namespace {

class ZahyouDoc : public ReportTest {
protected:
    // Gives point p the coordinates (p + 1, 100 + p / 2), so the second point is (2, 100.5) and
    // each cell can be traced to its point. Points beyond count keep their old values; only the
    // stored count marks the end of the line.
    void setLine(int kind, int count)
    {
        lines_.ZahyouCount[size_t(kind)] = int16_t(count);
        for (int p = 0; p < count; ++p)
            lines_.Zahyou(p, kind) = {p + 1.0, 100.0 + p * 0.5};
    }

    // Runs the whole document; the tables of the dump.
    QList<DumpTable> run()
    {
        tervan::report::ZahyouInputs in;
        in.programFolder = inputs().programFolder;
        in.lines = &lines_;
        tervan::report::WordOutZahyou(in);
        return lastTables();
    }

    // The point numbers of the data rows of a table (heading row left out).
    static QList<QStringList> numbers(const DumpTable& t, int columns)
    {
        // columns is the width of one group of cells: with 3, the numbers come from cells 0, 3 and
        // 6. value() gives an empty string past the end of a row, so a short row still yields
        // three entries.
        QList<QStringList> out;
        for (const QStringList& row : t.mid(1)) {
            QStringList n;
            for (int c = 0; c < 3; ++c)
                n.append(row.value(c * columns));
            out.append(n);
        }
        return out;
    }

    section::SectionLines lines_;
};

} // namespace

TEST_F(ZahyouDoc, RowsRunDownTheColumnsAndJoinIntoOneTable)
{
    struct Case {
        int points;
        QList<QStringList> rows;
    };
    // Five points stay one to a row. From six on they run down three columns: 7 points need 3
    // rows, so the columns start at 1, 4 and 7 and the last one is left with a single point.
    const QList<Case> cases = {
        {5, {{"1", "", ""}, {"2", "", ""}, {"3", "", ""}, {"4", "", ""}, {"5", "", ""}}},
        {6, {{"1", "3", "5"}, {"2", "4", "6"}}},
        {7, {{"1", "4", "7"}, {"2", "5", ""}, {"3", "6", ""}}},
    };
    for (const Case& c : cases) {
        // Fresh lines for each case, so that no count or point of the case before is left in the
        // document.
        lines_ = section::SectionLines();
        setLine(section::KindGround, c.points);
        const QList<DumpTable> tables = run();
        ASSERT_EQ(tables.size(), 1) << c.points;
        EXPECT_EQ(numbers(tables[0], 3), c.rows) << c.points;
        EXPECT_EQ(tables[0][1].mid(1, 2), (QStringList{"1.000", "100.000"}));
        EXPECT_FALSE(lastDump().contains(QLatin1Char('#')));
    }
}

TEST_F(ZahyouDoc, TablesAreNamedByKindAndCurvesCarryTheirShapes)
{
    setLine(section::KindGround, 2);
    setLine(section::KindFirstStratum + 2, 2); // the third strata line, the second empty
    setLine(section::KindSlip, 2);
    lines_.SuberimenKeijyou[1] = 2;
    setLine(section::KindAnchorage, 1);
    lines_.TisouDoshitu[0] = 2;
    lines_.TisouDoshitu[3] = 11;
    lines_.TisouDoshitu[20] = 10;
    const QList<DumpTable> tables = run();
    const QString dump = lastDump();
    const int ground = int(dump.indexOf(QStringLiteral("P 地表面")));
    const int third = int(dump.indexOf(QStringLiteral("P ③地層線")));
    const int slip = int(dump.indexOf(QStringLiteral("P すべり面")));
    const int anchorage = int(dump.indexOf(QStringLiteral("P 定着地盤")));
    EXPECT_TRUE(ground >= 0 && ground < third && third < slip && slip < anchorage) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("②地層線")));
    // One table for each of the four filled lines, then the strata table; the empty second stratum
    // gets neither a name nor a table. Index 2 is therefore the slip line and index 4 the strata.
    ASSERT_EQ(tables.size(), 5);
    // The slip table has groups of four cells, the fourth being the shape. Code 2 was set for the
    // second point only, so the first point shows the shape of an untouched entry.
    EXPECT_EQ(tables[2][2], (QStringList{"2", "2.000", "100.500", "円A", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(tables[2][1][3], QStringLiteral("直線"));
    EXPECT_EQ(tables[4][1], (QStringList{"①層", "粘性土", "", "", "", "", "", ""}));
    EXPECT_EQ(tables[4][2][1], QStringLiteral("未設定"));
    EXPECT_EQ(tables[4][3][0], QStringLiteral("Ⅰ層"));
}

TEST_F(ZahyouDoc, SegmentsFollowTheLineCounter)
{
    scrivo::WordPrintOut& out = tervan::report::WordOutObject();
    // The table function is called directly here, so the test itself has to start the output and
    // name the form before the first table, and end the output before the dump is read.
    out.WordStart();
    out.setFormPath(inputs().programFolder + QStringLiteral("ZudoviRude/"));
    out.setFormName(QStringLiteral("Zahyou2_Header.doc"));
    struct Case {
        int points;
        int16_t counter;
        int16_t breaks;
        int16_t after;
    };
    // 3 and 12 points fit at counter 30; 16 points start a new page; 200
    // points from a fresh page fill 32 rows, 34 rows and one.
    for (const Case& c : {Case{3, 30, 0, 36}, Case{12, 30, 1, 2}, Case{16, 30, 1, 11}, Case{200, 2, 2, 6}}) {
        lines_ = section::SectionLines();
        setLine(section::KindGround, c.points);
        // r is handed over as the running line counter and comes back changed. For 3 points it
        // goes from 30 to 36, which is 3 rows and 3 more lines.
        int16_t r = c.counter;
        EXPECT_EQ(tervan::report::WordOutZahyouTable(out, lines_, section::KindGround, QStringLiteral("地表面"), r), c.breaks)
            << c.points;
        EXPECT_EQ(r, c.after) << c.points;
    }
    out.WordEnd();
    const QList<DumpTable> tables = lastTables();
    ASSERT_EQ(tables.size(), 6); // one segment each for 3, 12 and 16 points, three for 200
    const DumpTable& last = tables.last();
    ASSERT_EQ(last.size(), 2);
    // The 200 points split into 96 (32 rows of three), 102 (34 rows) and 2. The middle segment
    // starts at 97, so its last row holds 97 + 33 = 130, then 164 and 198, leaving 199 and 200 for
    // the last one.
    EXPECT_EQ(numbers(last, 3)[0], (QStringList{"199", "200", ""}));
    EXPECT_EQ(numbers(tables[tables.size() - 2], 3).last(), (QStringList{"130", "164", "198"}));
    EXPECT_EQ(tables[tables.size() - 3].size(), 33);
}

TEST_F(ZahyouDoc, CancelReturnsWithNothingSavedAndTheNextRunIsClean)
{
    setLine(section::KindGround, 30);
    scrivo::WordPrintOut& out = tervan::report::WordOutObject();
    int calls = 0;
    // The hook cancels on its fourth call, while the run is under way. It refers to locals of this
    // test, so it is taken off again before the second run.
    out.setYieldHook([&] {
        if (++calls == 4)
            out.setWordOutErr(scrivo::OutCancel);
    });
    run();
    EXPECT_TRUE(tervan::report::wordOutState().WordOutCancelled);
    EXPECT_TRUE(host_.opened.isEmpty());
    out.setYieldHook({});
    const QList<DumpTable> tables = run();
    EXPECT_FALSE(tervan::report::wordOutState().WordOutCancelled);
    ASSERT_EQ(tables.size(), 1);
    // 30 points make 10 rows of three, and the heading row is the eleventh.
    EXPECT_EQ(tables[0].size(), 11);
}
