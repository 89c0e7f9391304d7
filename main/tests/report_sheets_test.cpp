// The selection conditions and the installation-range sheets as documents,
// read back from the saved .docx written on the delivered templates.

#include "main/tests/report_support.h"

#include "main/autodesign/hanrept.h"

using namespace reporttest;
using namespace tervan;

namespace {

// Each test gets a fresh fixture, so selections set on check_ in one test don't reach the next.
// The tests hand it over by address through WordOutInputs::dataCheck.
class SheetDocs : public ReportTest {
protected:
    lumo::CDataCheck check_;
};

} // namespace

// Covers both forms a group can take: a group with at least one flag set yields a table, and one
// with all flags false yields the "none" sentence instead.
TEST_F(SheetDocs, SelectionGroupsTakeTheirTemplateOrItsNoneForm)
{
    // All flags are false here and in setSyoumeisyoType below; these two groups account for the
    // two "none" sentences counted later.
    check_.setZairyouType({false, false, false});
    check_.setKataType({false, true, false, true});
    check_.setTeityakuguType({true, false, false});
    check_.setSyoumeisyoType({false, false});
    // The count reaches past the three entries filled below, so the list has to cope with entries
    // that hold no tendon.
    anc_.intTendonNum = 5;
    for (int k = 0; k < 3; ++k) {
        // Gives codes 10, 11 and 0. The third entry has names but code 0, and its cell is expected
        // to stay empty, so the code decides whether a tendon is listed, not the name.
        anc_.usrTENDON[size_t(k)].intMeCode = int16_t(k < 2 ? 10 + k : 0);
        anc_.usrTENDON[size_t(k)].strAncName = QStringLiteral("工法%1").arg(k + 1);
        anc_.usrTENDON[size_t(k)].strStaName = QStringLiteral("S-%1").arg(k + 1);
    }
    tervan::report::WordOutInputs in = inputs();
    in.dataCheck = &check_;
    tervan::report::OutputSenteiJyouken(in);
    const QString dump = lastDump();
    ASSERT_FALSE(dump.isEmpty());
    // The templates' marks contain '#', so one left in the dump means a mark was not replaced.
    EXPECT_FALSE(dump.contains(QLatin1Char('#')));
    EXPECT_EQ(dump.count(QStringLiteral("条件の指定なし")), 2) << dump.toStdString(); // groups 1 and 5
    const QList<DumpTable> tables = lastTables();
    ASSERT_EQ(tables.size(), 3); // types, anchorage devices, the tendon list
    // Rows follow the order of the flags given to setKataType: {false, true, false, true} puts the
    // circle on rows 2 and 4, and unselected types are still listed with an empty mark.
    EXPECT_EQ(tables[0], (DumpTable{{"", "摩擦型（引張力）"}, {"○", "摩擦型（圧縮力）"},
                                     {"", "摩擦型（圧縮力・荷重分散型）"}, {"○", "拡孔支圧型"}}));
    EXPECT_EQ(tables[1][0], (QStringList{"○", "くさび"}));
    EXPECT_EQ(tables[2][0][0], QStringLiteral("・工法1 [S-1]"));
    EXPECT_EQ(tables[2][1][0], QStringLiteral("・工法2 [S-2]"));
    EXPECT_EQ(tables[2][2][0], QString());
    // A4 portrait in twentieths of a point; two roundings of the same size are accepted.
    EXPECT_TRUE(dump.contains(QStringLiteral("11906x16838")) || dump.contains(QStringLiteral("11907x16840")));
}

TEST_F(SheetDocs, ATendonCountBeyondTheRecordEndsTheRun)
{
    // Every entry of the record is filled below, so the count of 40 is what ends the run, not a
    // blank entry.
    anc_.intTendonNum = 40;
    for (auto& t : anc_.usrTENDON) {
        t.intMeCode = 1;
        t.strAncName = QStringLiteral("A");
    }
    tervan::report::WordOutInputs in = inputs();
    in.dataCheck = &check_;
    tervan::report::OutputSenteiJyouken(in);
    EXPECT_TRUE(lastDump().isEmpty()); // closed unsaved
    EXPECT_TRUE(host_.opened.isEmpty());
    // Ending this way must stay distinct from a cancelled output, so the flag is expected to
    // remain false.
    EXPECT_FALSE(tervan::report::wordOutState().WordOutCancelled);
}

TEST_F(SheetDocs, RangeSheetsPerKindWithAndWithoutMaintenance)
{
    autodesign::SettiSheetData d;
    d.title = QStringLiteral("(のり枠)");
    d.pattern = {QStringLiteral("2.50"), QStringLiteral("2.50"), QStringLiteral("400.0"), QStringLiteral("30.0")};
    // With -1 the limit line is expected in the document; semiSquare45 at 0 goes with the absence
    // of any "45°" text.
    d.limitOn = -1;
    d.limitText = QStringLiteral("30.0");
    d.semiSquare45 = 0;
    // Ranges and positions count from 1. Each text names its own place, e.g. "v2.5" is range 2,
    // position 5, so a value in the wrong column shows up by its text.
    for (int i = 1; i <= 3; ++i)
        for (int pos = 1; pos <= 18; ++pos)
            d.rows[size_t(i)][size_t(pos)] = QStringLiteral("v%1.%2").arg(i).arg(pos);
    d.totals = {QStringLiteral("A11"), QStringLiteral("H11"), QStringLiteral("M11"), QStringLiteral("T11")};
    struct Case {
        int16_t kind;
        bool iji;
        QStringList row1; // range 1 after its number
        QStringList heads; // captions the heading row shows besides the costs
    };
    // Each kind prints its own subset of the 18 positions: kind 1 leaves out 4, 5 and 12, for
    // example. Position 17 appears only where iji is true.
    const QList<Case> cases = {
        {1, true, {"v1.1", "v1.2", "v1.3", "v1.6", "v1.7", "v1.8", "v1.9", "v1.10", "v1.11", "v1.13", "v1.14", "v1.15",
                   "v1.16", "v1.17", "v1.18"},
         {"上張出し長", "下張出し長", "梁幅", "梁高", "スター", "間隔"}},
        {2, false, {"v1.1", "v1.4", "v1.5", "v1.6", "v1.7", "v1.8", "v1.9", "v1.10", "v1.11", "v1.13", "v1.14", "v1.15",
                    "v1.16", "v1.18"},
         {"縦長", "横長", "梁幅", "梁高"}},
        {3, true, {"v1.1", "v1.4", "v1.5", "v1.12", "v1.13", "v1.14", "v1.15", "v1.16", "v1.17", "v1.18"},
         {"縦長", "横長", "規格名"}},
        {4, false, {"v1.1", "v1.2", "v1.3", "v1.6", "v1.7", "v1.8", "v1.9", "v1.13", "v1.14", "v1.15", "v1.16", "v1.18"},
         {"受圧板辺長", "受圧板厚", "台座辺長", "台座厚"}},
    };
    // The same sheet data serves all four kinds, so differences between the documents come from
    // the kind and the maintenance flag alone.
    for (const Case& c : cases) {
        tervan::report::WordOutInputs in = inputs();
        in.sheet = &d;
        in.IsIjikanri = c.iji;
        tervan::report::OutputSettiHanni(c.kind, in);
        const QString dump = lastDump();
        EXPECT_FALSE(dump.contains(QLatin1Char('#'))) << c.kind;
        EXPECT_TRUE(dump.contains(QStringLiteral("アンカー取付角の制限値 =　± 30.0  (°)"))) << c.kind;
        EXPECT_FALSE(dump.contains(QStringLiteral("45°"))) << c.kind;
        const QList<DumpTable> tables = lastTables();
        ASSERT_EQ(tables.size(), 2) << c.kind;
        const DumpTable& ranges = tables[1];
        // Row 0 is the heading, so ranges[i] is range i; mid(1) drops the number cell in front.
        EXPECT_EQ(ranges[1].mid(1), c.row1) << c.kind;
        // The captions name what the sheet's kind holds (the GRASP plate and
        // its base, not a frame's overhangs and beam), and every cost column
        // its unit.
        const QString heads = ranges[0].join(u'|');
        for (const QString& h : c.heads)
            EXPECT_TRUE(heads.contains(h)) << c.kind << " " << h.toStdString() << " in " << heads.toStdString();
        if (c.kind == 4)
            EXPECT_FALSE(heads.contains(QStringLiteral("張出"))) << heads.toStdString();
        // The width of a block is captioned as the range window captions it.
        EXPECT_FALSE(heads.contains(QStringLiteral("横幅"))) << heads.toStdString();
        // Overhangs and beam height in the range window's words.
        EXPECT_FALSE(heads.contains(QStringLiteral("部材高"))) << heads.toStdString();
        EXPECT_FALSE(heads.contains(QStringLiteral("張出長"))) << heads.toStdString();
        // Without maintenance one cost column goes, leaving three captions with the yen unit
        // instead of four.
        EXPECT_EQ(heads.count(QStringLiteral("(円)")), c.iji ? 4 : 3) << heads.toStdString();
        EXPECT_EQ(ranges[3][1], QStringLiteral("v3.1"));
        // Range 4 was never filled in d.rows, yet its row still exists in the table and must be
        // blank.
        EXPECT_EQ(ranges[4][1], QString()) << "range 4 has no span count";
        // The third total, "M11", belongs to maintenance and drops out together with its column.
        const QStringList totals = c.iji ? QStringList{"A11", "H11", "M11", "T11"} : QStringList{"A11", "H11", "T11"};
        EXPECT_EQ(ranges.last().mid(1), totals) << c.kind;
    }
    // The sheet data is still the filled one, so the missing tables result from kind 0 and not
    // from empty input.
    tervan::report::WordOutInputs in = inputs();
    in.sheet = &d;
    tervan::report::OutputSettiHanni(0, in);
    EXPECT_TRUE(lastTables().isEmpty()); // kind 0: an empty document
}
