// The slope-frame report's first sheet and list reports: layouts, positions
// and breaks per case, the basic data in both unit systems, the section
// forces and the stresses per page shape with the stirrup rule, the field
// helpers; the bar-size list (rows, numbering, stirrup texts, comment,
// labels) and the limit-state list (twelve rows, range, placeholders).

#include "report_nori_support.h"

#include "reaction/report/content/nori_chapters.h"

#include "section_fixture.h"

#include <gtest/gtest.h>

namespace kovo {
namespace {

using namespace noritest;

// Feeds hand-made report values to the slope-frame printing code and compares the script it
// records, that is the layouts placed, the page breaks and the field texts, with literal
// expectations. A test picks the report kind and the frame method with setContext, builds or
// alters its values, runs the paper or the document route, and reads the result back through
// placements() and fills(). Both fixtures reset the module state before and after every test,
// because that state is shared by the whole process. The first-sheet tests also hold an object
// that keeps the later chapters out of the script; the list tests put the bar table back after the
// reset.
class NoriFirstSheet : public ::testing::Test {
protected:
    // The first sheet alone: the chapters that follow it add nothing.
    void SetUp() override
    {
        // The reset comes before the chapters are silenced and TearDown undoes the two in reverse,
        // so the silencing object is made and dropped on one and the same module state.
        mSubHanryoku::resetState();
        silenced_ = std::make_unique<ChaptersSilenced>();
    }
    void TearDown() override
    {
        silenced_.reset();
        mSubHanryoku::resetState();
    }
    sectiontest::BarTableScope bars;
    // Held by pointer so that its lifetime can start and end inside SetUp and TearDown; a plain
    // member would be built before the reset.
    std::unique_ptr<ChaptersSilenced> silenced_;
};

// One row of the layout table: the frame options and context going in, and the expected placements
// coming out as one string. A null document string means that the case is checked on paper alone.
struct SheetCase {
    const char* name;
    Options o;
    int16_t kind, waku;
    const char* paper;
    const char* document;
};

TEST_F(NoriFirstSheet, LayoutsPositionsAndBreaks)
{
    // Each word is a layout stem with its vertical position after "@", and "|" is a page break.
    // Positions add up from the blocks above: F100_2 takes 3800 and F100_3 takes 3200, so with
    // F100_1T_2 ending at 11800 the next blocks start at 15600 and 18800. A taller first block
    // shifts all the later ones. The suffixes of F100_1T and F100_4 run alike: 1 and 2 for single
    // bars per direction and for one section, 3 and 4 for the same with double bars.
    const SheetCase cases[] = {
        {"supported, single, one section, full", {}, 1, 1,
         "Title F100_1T_2@4800 F100_2@11800 F100_3_2@15600 F100_4_2@18800 |",
         "Title TableHeader F100_1T_2@4800 F100_2@11800 F100_3_2@15600 F100_4_2@18800 |"},
        {"supported, single, per direction", {.danmen = 1}, 1, 1,
         "Title F100_1T_1@4800 F100_2@13050 F100_3_1@16850 F100_4_1@20050 |", nullptr},
        {"supported, double, one section", {.haikin = 1}, 1, 1,
         "Title F100_1T_4@4800 F100_2@12450 F100_3_2@16250 F100_4_4@19450 |", nullptr},
        {"supported, double, per direction", {.danmen = 1, .haikin = 1}, 1, 1,
         "Title F100_1T_3@4800 F100_2@14350 F100_3_1@18150 F100_4_3@21350 |", nullptr},
        {"elastic, single", {.kouzou = 1, .danmen = 1}, 1, 1,
         "Title F100_1S_1@4800 F100_2@10550 F100_3_1@14350 F100_4_1@17550 |", nullptr},
        {"elastic, double", {.kouzou = 1, .haikin = 1}, 1, 1,
         "Title F100_1S_2@4800 F100_2@11150 F100_3_2@14950 F100_4_4@18150 |", nullptr},
        {"list: no stresses page, the list on its own sheet", {}, 2, 1,
         "Title F100_1T_2@4800 F100_2@11800 F100_3_2@15600 | I_3 |",
         "Title TableHeader F100_1T_2@4800 F100_2@11800 F100_3_2@15600 | I_3"},
        {"limit states, full", {}, 1, 0,
         "Title F100_1T_2@4800 F100_5_1@11800 | F100_5_2 F100_5_3Title@12000 F100_5_3Row@13900 "
         "F100_5_3Range@14530 |",
         "Title TableHeader F100_1T_2@4800 F100_5_1@11800 | F100_5_2 F100_5_3 |"},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        setContext(c.kind, c.waku);
        ReportValues v = values(c.o);
        // Set in every case to keep the table simple, although just the last case runs with the
        // limit-state method (waku 0).
        v.objSeinouItem = candidate(1, 3, 150);
        QStringList paper = placements(run(v, Route::Paper));
        EXPECT_EQ(paper.join(QLatin1Char(' ')).toStdString(), std::string(c.paper));
        if (c.document)
            EXPECT_EQ(placements(run(v, Route::Document)).join(QLatin1Char(' ')).toStdString(), std::string(c.document));
    }
}

TEST_F(NoriFirstSheet, TitleTexts)
{
    // The title follows the report kind and the bracketed frame text follows typeHan. Both change
    // between the two halves of the test, so each half checks one text of either choice.
    setContext(1, 1);
    ReportScript s = run(values({.typeHan = 1}), Route::Paper);
    auto f = fills(s, QStringLiteral("Title"));
    EXPECT_EQ(f.value(QStringLiteral("タイトル")), QStringLiteral("のり枠工の設計計算報告書"));
    EXPECT_EQ(f.value(QStringLiteral("枠")), QStringLiteral("(吹　付　枠　工)"));
    EXPECT_EQ(f.value(QStringLiteral("地区名")), QStringLiteral("北地区"));
    setContext(2, 1);
    s = run(values(), Route::Document);
    f = fills(s, QStringLiteral("Title"));
    EXPECT_EQ(f.value(QStringLiteral("タイトル")), QStringLiteral("のり枠工の設計計算一覧表"));
    EXPECT_EQ(f.value(QStringLiteral("枠")), QStringLiteral("(現場打コンクリート枠工)"));
    // The document writes the frame kind into the numbered marks only.
    for (const ScriptOp& op : s.ops())
        if (op.kind == ScriptOp::Fill && op.field == QStringLiteral("枠"))
            EXPECT_EQ(op.mode, DocMode::All);
}

TEST_F(NoriFirstSheet, BasicDataInBothUnitSystems)
{
    setContext(1, 1);
    // Supported frame: spans, arms and lengths; no K or E.
    auto f = fills(run(values(), Route::Paper, 1), QStringLiteral("F100_1T_2"));
    // The trailing blanks belong to the expected text: the paper format pads numbers to align them
    // in the cell, so trimming them in the code would fail here.
    EXPECT_EQ(f.value(QStringLiteral("Td")), QStringLiteral("30.50  "));
    EXPECT_EQ(f.value(QStringLiteral("（tf／本）")), QStringLiteral("(tf/本)"));
    EXPECT_EQ(f.value(QStringLiteral("l1n")), QStringLiteral("4     "));
    EXPECT_EQ(f.value(QStringLiteral("下")), QStringLiteral("0.60  "));
    EXPECT_EQ(f.value(QStringLiteral("l2")), QStringLiteral("2.50  "));
    EXPECT_EQ(f.value(QStringLiteral("h")), QStringLiteral("300"));
    // contains() is needed for a field that must not be written, because value() gives the same
    // empty string for a missing key as for a field written blank.
    EXPECT_FALSE(f.contains(QStringLiteral("K")));
    EXPECT_FALSE(f.contains(QStringLiteral("ddash")));

    // Elastic model, double bars, section per direction: l from the overall
    // lengths, the exponent texts by unit system.
    const ReportValues e = values({.kouzou = 1, .danmen = 1, .haikin = 1});
    // Expected texts by unit system and route, unit 1 being gravitational and 2 SI. The same load
    // prints as 30.50 in gravitational units and as 30.5 in SI. Padding is dropped in one
    // combination alone, the SI document; the gravitational document keeps the paper's blanks.
    struct U {
        int16_t unit;
        Route route;
        const char *td, *field, *power, *epower;
    } units[] = {{1, Route::Paper, "30.50  ", "", "", "5"},
                 {2, Route::Paper, "30.5   ", "×10", "4", "7"},
                 {1, Route::Document, "30.50  ", "", "", "5"},
                 {2, Route::Document, "30.5", "×10", "4", "7"}};
    for (const U& u : units) {
        SCOPED_TRACE(u.unit * 10 + int(u.route));
        f = fills(run(e, u.route, u.unit), QStringLiteral("F100_1S_2"));
        EXPECT_EQ(f.value(QStringLiteral("Td")), QString::fromUtf8(u.td));
        EXPECT_EQ(f.value(QStringLiteral("l1")), u.route == Route::Paper || u.unit == 1 ? QStringLiteral("9.00  ")
                                                                                   : QStringLiteral("9.00"));
        EXPECT_EQ(f.value(QStringLiteral("フィールド")), QString::fromUtf8(u.field));
        EXPECT_EQ(f.value(QStringLiteral("乗")), QString::fromUtf8(u.power));
        EXPECT_EQ(f.value(QStringLiteral("Eべき乗")), QString::fromUtf8(u.epower));
        EXPECT_EQ(f.value(QStringLiteral("K")), QStringLiteral("5.0"));
        EXPECT_EQ(f.value(QStringLiteral("h2")), QStringLiteral("250"));
        EXPECT_EQ(f.value(QStringLiteral("d2dash")), QStringLiteral("60"));
        // Fields of the supported frame or of a single common section: the elastic layout with a
        // section per direction has no place for them, so writing one would name a field that the
        // layout lacks.
        for (const char* unwritten : {"l1n", "上", "右", "h", "ddash"})
            EXPECT_FALSE(f.contains(QString::fromUtf8(unwritten))) << unwritten;
    }
}

TEST_F(NoriFirstSheet, SectionForcesPerShape)
{
    setContext(1, 1);
    // Which direction's forces go into which field names. With one common section the plain Mmax
    // is the vertical 10.50. With a section per direction but buntan 2 the layout stays F100_3_1,
    // yet the plain names now carry the horizontal 8.25. When both directions are designed, the
    // names take the 縦 and 横 prefixes and the plain ones stay unwritten. The compression bars
    // (Asdashbar) appear with double bars.
    struct C {
        Options o;
        const char* stem;
        QMap<QString, QString> expected;
        QStringList absent;
    } cases[] = {
        {{}, "F100_3_2",
         {{"Mmax", "10.50"}, {"Smax", "20.00"}, {"Asbar", "500.0"}}, {"Asdashbar", "縦Mmax"}},
        {{.buntan = 2, .danmen = 1, .haikin = 1}, "F100_3_1",
         {{"Mmax", "8.25"}, {"Asbar", "400.0"}, {"Asdashbar", "200.0"}}, {"縦Mmax", "横Mmax"}},
        {{.danmen = 1, .haikin = 1}, "F100_3_1",
         {{"縦Mmax", "10.50"}, {"横Mmax", "8.25"}, {"横Smax", "16.00"}, {"縦Asdashbar", "250.0"}},
         {"Mmax", "Asbar"}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.stem);
        const auto f = fills(run(values(c.o), Route::Document), QString::fromUtf8(c.stem));
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(f.value(it.key()), it.value()) << it.key().toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(f.contains(a)) << a.toStdString();
    }
    // Gravitational paper: the paper format with its blanks, the labels.
    const auto g = fills(run(values(), Route::Paper, 1), QStringLiteral("F100_3_2"));
    // The same moment that the document cases above show as 10.50 has three decimals and a blank
    // here.
    EXPECT_EQ(g.value(QStringLiteral("Mmax")), QStringLiteral("10.500 "));
    EXPECT_EQ(g.value(QStringLiteral("（tf・m）")), QStringLiteral("(tf･m)"));
    const auto z = fills(run(values(), Route::Paper, 1), QStringLiteral("F100_2"));
    EXPECT_EQ(z.value(QStringLiteral("σck")), QStringLiteral("18     "));
    const auto zs = fills(run(values(), Route::Paper, 2), QStringLiteral("F100_2"));
    EXPECT_EQ(zs.value(QStringLiteral("σck")), QStringLiteral("18.0   "));
    // The field keeps its gravitational name as the key in both unit systems; what changes in SI
    // is the text written into it.
    EXPECT_EQ(zs.value(QStringLiteral("（kgf／cm")), QStringLiteral("(N/mm"));
}

// The selected bars of both directions with stirrups.
void selected(ReportValues& v)
{
    // Slot 1 is the vertical beam and slot 2 the horizontal; slot 0 repeats the vertical values.
    // The horizontal differs in every number, so a test that reads the wrong slot shows it.
    v.strSelTekkin = {QStringLiteral("D13"), QStringLiteral("D13"), QStringLiteral("D10")};
    v.dblSelHonsu = {3, 3, 2};
    v.dblSelAs = {380.1, 380.1, 142.7};
    v.dblSelSigmas = {150.25, 150.25, 120.5};
    v.dblSelSigmac = {5.1, 5.1, 4.2};
    v.dblSelTauc = {0.25, 0.25, 0.2};
    v.dblSelTauo = {0.9, 0.9, 0.8};
    v.strSelStirrup = {QStringLiteral("D10"), QStringLiteral("D10"), QStringLiteral("D10")};
    v.dblSelStirrupNum = {2, 2, 2};
    v.dblSelStirrupPitch = {150, 150, 200};
    // Flags are -1 for true and 0 for false. The horizontal beam fails on purpose: a one-column
    // page must still read OK, while a two-column page reads OK for 縦 and OUT for 横.
    v.intSelJudgeOK = {-1, -1, 0};
    v.intSelJudgeMark = {0, 0, 0};
}

TEST_F(NoriFirstSheet, GroundBearingOutMakesTheSummaryOut)
{
    // q against qa as the ground-bearing page judges it (equal passes): a
    // section that passes is still OUT in the summary when the ground fails,
    // and the ground is not judged when its check is off.
    setContext(1, 1);
    // With an allowable value of 200, a pressure of 252 turns the passing section to OUT and
    // exactly 200 still passes. In the third case 252 exceeds the limit again, but the check is
    // off and the section's own OK stands.
    struct Case {
        bool isSiji;
        double q;
        const char* verdict;
    } cases[] = {{true, 252, "OUT"}, {true, 200, "OK"}, {false, 252, "OK"}};
    for (const Case& c : cases) {
        ReportValues v = values();
        selected(v);
        v.bolIsSiji = c.isSiji;
        v.dblSiji = 200;
        v.dblQ = c.q;
        for (Route route : {Route::Paper, Route::Document}) {
            const auto f = fills(run(v, route), QStringLiteral("F100_4_2"));
            EXPECT_EQ(f.value(QStringLiteral("判定")), QString::fromUtf8(c.verdict)) << c.q << " " << c.isSiji;
        }
    }
}

TEST_F(NoriFirstSheet, StressesAndTheStirrupRule)
{
    const QString note = QStringLiteral("※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。");
    setContext(1, 1);
    ReportValues v = values();
    selected(v);
    // One column, stirrups, mark set: spacing, mark and note.
    v.intSelJudgeMark = {-1, -1, 0};
    auto f = fills(run(v, Route::Paper), QStringLiteral("F100_4_2"));
    // 150.25 is exact in binary, so this also pins the rounding of a tie: it goes up to 150.3,
    // where rounding to even would give 150.2.
    EXPECT_EQ(f.value(QStringLiteral("σs")), QStringLiteral("150.3"));
    EXPECT_EQ(f.value(QStringLiteral("本数")), QStringLiteral("3"));
    EXPECT_EQ(f.value(QStringLiteral("ス鉄筋径")), QStringLiteral("D10"));
    EXPECT_EQ(f.value(QStringLiteral("ス間隔")), QStringLiteral("150"));
    EXPECT_EQ(f.value(QStringLiteral("米印")), QStringLiteral("※"));
    EXPECT_EQ(f.value(QStringLiteral("コメント")), note);
    EXPECT_EQ(f.value(QStringLiteral("判定")), QStringLiteral("OK"));
    // The one-column document writes the note before the mark.
    {
        // The order has to be read from the recorded operations, since fills() returns a map
        // sorted by field name and loses the sequence of writing.
        const ReportScript d = run(v, Route::Document);
        QStringList order;
        for (const ScriptOp& op : d.ops())
            if (op.kind == ScriptOp::Fill && (op.field == QStringLiteral("米印") || op.field == QStringLiteral("コメント")))
                order << op.field;
        EXPECT_EQ(order, (QStringList{QStringLiteral("コメント"), QStringLiteral("米印")}));
    }
    // Shear bars 0: "不可", no mark.
    v.dblSelStirrupNum = {0, 0, 0};
    // The spacing is still 150 and the mark flag still set from before, so both the "不可" text and
    // the missing mark and note must come from the zero count of shear bars.
    f = fills(run(v, Route::Paper), QStringLiteral("F100_4_2"));
    EXPECT_EQ(f.value(QStringLiteral("ス間隔")), QStringLiteral("不可"));
    EXPECT_FALSE(f.contains(QStringLiteral("米印")));
    EXPECT_FALSE(f.contains(QStringLiteral("コメント")));

    // Two columns, the vertical beam's stirrup blank: "－" on paper, nothing
    // in the document; both marks set on the horizontal only.
    ReportValues t = values({.danmen = 1, .haikin = 1});
    selected(t);
    // A name of one blank counts as no stirrup. All three mark flags are set below, yet the
    // vertical beam gets no mark: a mark needs both the flag and a stirrup in its own direction.
    t.strSelStirrup = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("D13")};
    t.intSelJudgeMark = {-1, -1, -1};
    t.strSelTekkinDash = {QStringLiteral("D10"), QStringLiteral("D10"), QStringLiteral("D10")};
    t.dblSelHonsuDash = {2, 2, 2};
    t.dblSelSigmasDash = {50.123, 50.123, 40};
    f = fills(ouryokudo(t, Route::Paper, 1), QStringLiteral("F100_4_3"));
    EXPECT_EQ(f.value(QStringLiteral("縦ス鉄筋径")), QStringLiteral("－"));
    EXPECT_EQ(f.value(QStringLiteral("縦ス間隔")), QStringLiteral("－"));
    EXPECT_EQ(f.value(QStringLiteral("横ス鉄筋径")), QStringLiteral("D13"));
    EXPECT_EQ(f.value(QStringLiteral("横ス間隔")), QStringLiteral("200"));
    EXPECT_EQ(f.value(QStringLiteral("米印_横")), QStringLiteral("※"));
    EXPECT_FALSE(f.contains(QStringLiteral("米印_縦")));
    // The two-column page prints this stress with two decimals, 50.123 becoming 50.12.
    EXPECT_EQ(f.value(QStringLiteral("縦σsdash")), QStringLiteral("50.12"));
    EXPECT_EQ(f.value(QStringLiteral("横引張本数")), QStringLiteral("2"));
    EXPECT_EQ(f.value(QStringLiteral("判定縦")), QStringLiteral("OK"));
    EXPECT_EQ(f.value(QStringLiteral("判定横")), QStringLiteral("OUT"));
    f = fills(ouryokudo(t, Route::Document, 1), QStringLiteral("F100_4_3"));
    EXPECT_FALSE(f.contains(QStringLiteral("縦ス鉄筋径")));
    EXPECT_FALSE(f.contains(QStringLiteral("縦ス間隔")));

    // Stirrup flag 0 (full report, designed direction without stirrups).
    ReportValues n = values();
    // selected() leaves the bar count and the spacing of 150 in place and just the stirrup names
    // are cleared afterwards, so the dash for the spacing does not come from a zero spacing.
    selected(n);
    n.strSelStirrup = {};
    f = fills(run(n, Route::Paper), QStringLiteral("F100_4_2"));
    EXPECT_EQ(f.value(QStringLiteral("ス鉄筋径")), QStringLiteral("－"));
    EXPECT_EQ(f.value(QStringLiteral("ス間隔")), QStringLiteral("－"));
}

TEST_F(NoriFirstSheet, FieldHelpers)
{
    // Fractions expected for the moment and shear coefficients, by number of spans and option.
    // Option 0 goes by the span count: 1/8 for two spans, 1/10 for three, 1/9 for four. Option 1
    // gives 1/10 and 3/5 for one span as for two. Option 2 depends on the spans again, for example
    // 3/28 and 17/28 for four. Null stands for no text at all.
    struct C {
        double n;
        int16_t mmax, smax; // stored options
        const char *mnume, *mdeno, *snume, *sdeno;
    } cases[] = {
        {2, 0, 0, "1", "8", "5", "8"},   {2, 1, 1, "1", "10", "3", "5"},  {2, 2, 2, "1", "8", "5", "8"},
        {3, 0, 2, "1", "10", "3", "5"},  {4, 0, 0, "1", "9", "3", "5"},   {4, 2, 2, "3", "28", "17", "28"},
        {1, 1, 1, "1", "10", "3", "5"},  {4, 3, -1, nullptr, nullptr, nullptr, nullptr},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.n * 100 + c.mmax * 10 + c.smax);
        // k picks the direction whose span count is read. The other direction keeps the count from
        // values(), so reading the wrong one shows up in rows where the two counts lead to
        // different fractions.
        for (int16_t k : {1, 2}) {
            ReportValues v = values();
            (k == 1 ? v.dblL1n : v.dblL2n) = c.n;
            // The report values hold an option as its number plus one. The last row, with 3 and
            // -1, therefore becomes 4 and 0, both outside the known options 1 to 3, and neither
            // coefficient is written.
            v.intType_Mmax = int16_t(c.mmax + 1);
            v.intType_Smax = int16_t(c.smax + 1);
            ReportScript s(Route::Paper, 1);
            s.place(QStringLiteral("X"));
            PrnNori::SetMSKeisuu(v, s, k);
            const auto f = fills(s, QStringLiteral("X"));
            EXPECT_EQ(f.value(QStringLiteral("Mnume")), c.mnume ? QString::fromUtf8(c.mnume) : QString());
            EXPECT_EQ(f.value(QStringLiteral("Mdeno")), c.mdeno ? QString::fromUtf8(c.mdeno) : QString());
            EXPECT_EQ(f.value(QStringLiteral("Snume")), c.snume ? QString::fromUtf8(c.snume) : QString());
            EXPECT_EQ(f.contains(QStringLiteral("Sdeno")), c.sdeno != nullptr);
        }
    }
    ReportValues v = values();
    ReportScript s(Route::Paper, 1);
    s.place(QStringLiteral("X"));
    v.intMmaxHosei = 1;
    // This field is also one above its option, so 1 means no correction and 2 adds the apostrophe
    // to Td. intMmaxHosei has no such offset: 0 is the plain name and 1 the marked one.
    v.intHosei = 1; // Hosei 0
    PrnNori::SetMmaxName(v, s);
    PrnNori::SetTdName(v, s);
    auto f = fills(s, QStringLiteral("X"));
    EXPECT_EQ(f.value(QStringLiteral("Mmax名")), QStringLiteral("M'max"));
    EXPECT_EQ(f.value(QStringLiteral("Td名")), QStringLiteral("Td"));
    v.intMmaxHosei = 0;
    v.intHosei = 2;
    // The script is not cleared between the two rounds, so both sets of texts lie under the same
    // placement; the checks below rely on fills() giving the later one.
    PrnNori::SetMmaxName(v, s);
    PrnNori::SetTdName(v, s);
    f = fills(s, QStringLiteral("X"));
    EXPECT_EQ(f.value(QStringLiteral("Mmax名")), QStringLiteral("Mmax"));
    EXPECT_EQ(f.value(QStringLiteral("Td名")), QStringLiteral("Td'"));
}

// --- list reports ---------------------------------------------------------------

class NoriLists : public ::testing::Test {
protected:
    // A fresh library state registers its own (empty) bar table: put the
    // test's table back in place after it.
    void SetUp() override
    {
        mSubHanryoku::resetState();
        // The table is handed over by address. That holds because the fixture member outlives the
        // test body and TearDown, and is destroyed after both.
        section::SetTekkinTable(&bars.table);
    }
    void TearDown() override { mSubHanryoku::resetState(); }
    sectiontest::BarTableScope bars;
};

// Candidate i of slot k as a designed single-bar row.
void row(ReportValues& v, int i, size_t k, double sigma, const QString& stirrup = {}, double pitch = 0,
         bool mark = false, bool ok = true)
{
    // The diameter is made from the candidate number (candidate 2 is D12), so a printed row shows
    // which candidate it came from even after renumbering. Candidates count from 1.
    v.strRowTekkin[i][k] = QStringLiteral("D%1").arg(10 + i);
    v.dblRowA[i][k] = 4;
    v.dblRowB[i][k] = 3.5;
    v.strRowTekkinT[i][k] = QStringLiteral("D%1").arg(10 + i);
    v.dblRowTA[i][k] = 4;
    v.strRowTekkinC[i][k] = QStringLiteral("D10");
    v.dblRowD[i][k] = sigma;
    v.dblRowE[i][k] = 4.5;
    v.strRowStirrup[i][k] = stirrup;
    v.dblRowPitch[i][k] = pitch;
    // Flag A puts the ※ on the row and calls for the note; flag B is the verdict, OK or OUT. They
    // are independent, and a failing row can carry the mark.
    v.bolRowFlagA[i][k] = mark;
    v.bolRowFlagB[i][k] = ok;
}

QString rowsOf(const QMap<QString, QString>& f, const QString& column)
{
    // Collects a numbered column as "number:text" pairs. Numbers without a field are skipped, not
    // closed up, so gaps in the numbering stay visible; 24 leaves room for twelve rows of each
    // direction.
    QStringList out;
    for (int n = 1; n <= 24; ++n)
        if (f.contains(column + QString::number(n)))
            out << QStringLiteral("%1:%2").arg(n).arg(f[column + QString::number(n)]);
    return out.join(QLatin1Char(' '));
}

TEST_F(NoriLists, TwoDirectionRowsAreNumberedOneAfterTheOther)
{
    setContext(2, 1);
    ReportValues v = values({.danmen = 1});
    // Five vertical candidates take rows 1 to 5, so the first horizontal one lands on row 6 with
    // its stress of 201.
    for (int i : {1, 2, 3, 4, 5})
        row(v, i, 1, 100 + i);
    for (int i : {1, 2, 3, 4})
        row(v, i, 2, 200 + i);
    for (Route route : {Route::Paper, Route::Document}) {
        const auto f = fills(run(v, route), QStringLiteral("I_1"));
        EXPECT_EQ(rowsOf(f, QStringLiteral("梁_")),
                  QStringLiteral("1:縦 2:縦 3:縦 4:縦 5:縦 6:横 7:横 8:横 9:横"));
        EXPECT_EQ(f.value(QStringLiteral("σs_6")), QStringLiteral("201.0"));
    }
    // Candidates not contiguous from 1 (vertical 2, 5; horizontal 1, 3, 7):
    // no two rows share a number.
    ReportValues g = values({.danmen = 1, .haikin = 1});
    // Rows are numbered by what is printed and not by candidate: vertical 2 and 5 become rows 1
    // and 2, horizontal 1, 3 and 7 become rows 3 to 5. Had the candidate numbers been used with an
    // offset for the second direction, there would be gaps or clashes.
    row(g, 2, 1, 102);
    row(g, 5, 1, 105);
    for (int i : {1, 3, 7})
        row(g, i, 2, 200 + i);
    for (Route route : {Route::Paper, Route::Document}) {
        const auto f = fills(run(g, route), QStringLiteral("I_5"));
        EXPECT_EQ(rowsOf(f, QStringLiteral("梁_")), QStringLiteral("1:縦 2:縦 3:横 4:横 5:横"));
        EXPECT_EQ(rowsOf(f, QStringLiteral("鉄筋径1_")), QStringLiteral("1:D12 2:D15 3:D11 4:D13 5:D17"));
        // Vertical rows of the two-direction list carry one more digit.
        EXPECT_EQ(f.value(QStringLiteral("σs_1")), route == Route::Paper ? QStringLiteral("102.0") : QStringLiteral("102.0"));
    }
}

TEST_F(NoriLists, OneDirectionRowsStirrupsAndComment)
{
    const QString note = QStringLiteral("※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。");
    setContext(2, 1);
    // The slot is the direction that the options leave to be listed: 2 for buntan 2, otherwise 1
    // in these cases. The text for a spacing of zero depends on the bars: "配置不可" in the single-bar
    // layouts, the shorter "不可" in the double-bar ones.
    struct C {
        Options o;
        const char* stem;
        size_t slot;
        const char* zeroSpacing;
    } cases[] = {{{}, "I_3", 1, "配置不可"},
                 {{.buntan = 2, .danmen = 1}, "I_1", 2, "配置不可"},
                 {{.haikin = 1}, "I_7", 1, "不可"},
                 {{.buntan = 1, .danmen = 1, .haikin = 1}, "I_5", 1, "不可"}};
    for (const C& c : cases) {
        for (Route route : {Route::Paper, Route::Document}) {
            SCOPED_TRACE(std::string(c.stem) + (route == Route::Paper ? " paper" : " document"));
            ReportValues v = values(c.o);
            // Three kinds of row: no stirrup (a dash in both columns), a stirrup with spacing 0
            // (the text for bars that cannot be placed), and a stirrup at 200 with a failing
            // verdict.
            row(v, 1, c.slot, 150.25);
            row(v, 3, c.slot, 140, QStringLiteral("D10"), 0);
            row(v, 4, c.slot, 130, QStringLiteral("D13"), 200, false, false);
            const size_t other = c.slot == 1 ? 2 : 1;
            row(v, 2, other, 999); // the other direction is not listed
            auto f = fills(run(v, route), QString::fromUtf8(c.stem));
            // Unlike the two-direction list, a list of one direction keeps the candidate's own
            // number as its row, so candidate 2, absent in this direction, leaves row 2 empty.
            EXPECT_EQ(rowsOf(f, QStringLiteral("判定_")), QStringLiteral("1:OK 3:OK 4:OUT"));
            EXPECT_EQ(rowsOf(f, QStringLiteral("鉄筋径3_")), QStringLiteral("1:－ 3:D10 4:D13"));
            EXPECT_EQ(rowsOf(f, QStringLiteral("間隔_")),
                      QStringLiteral("1:－ 3:%1 4:200").arg(QString::fromUtf8(c.zeroSpacing)));
            EXPECT_EQ(rowsOf(f, QStringLiteral("印_")), QString());
            EXPECT_EQ(f.value(QStringLiteral("コメント")), QString());
            // I_1 and I_5 also serve the two-direction lists, where this column names the beam;
            // with a single direction listed it stays unwritten.
            EXPECT_FALSE(f.contains(QStringLiteral("梁_1")));
            // A row whose shear is left to the stirrups: its mark and the note once.
            v.bolRowFlagA[4][c.slot] = true;
            f = fills(run(v, route), QString::fromUtf8(c.stem));
            EXPECT_EQ(rowsOf(f, QStringLiteral("印_")), QStringLiteral("4:※"));
            EXPECT_EQ(f.value(QStringLiteral("コメント")), note);
        }
    }
    // Labels and the paper's apostrophe column of double bars.
    ReportValues v = values({.haikin = 1});
    row(v, 1, 1, 150);
    v.dblRowC[1][1] = 12.345;
    auto f = fills(run(v, Route::Paper, 1), QStringLiteral("I_7"));
    // The paper layout spells this field with a typographic apostrophe and the document with a
    // straight one, so the two names are not interchangeable. 12.345 shows one decimal on this
    // gravitational paper and two in the SI document below.
    EXPECT_EQ(f.value(QStringLiteral("σs’_1")), QStringLiteral("12.3"));
    EXPECT_EQ(f.value(QStringLiteral("（kgf／cm")), QStringLiteral("(kgf/cm"));
    EXPECT_EQ(f.value(QStringLiteral("（cm）")), QStringLiteral("(cm)"));
    f = fills(run(v, Route::Document, 2), QStringLiteral("I_7"));
    EXPECT_EQ(f.value(QStringLiteral("σs'_1")), QStringLiteral("12.35"));
    EXPECT_EQ(f.value(QStringLiteral("（cm")), QStringLiteral("(mm"));
}

TEST_F(NoriLists, AShorterListAfterALongerOne)
{
    // Through the library state: the result window clears the twelve rows
    // before it copies a list, and the snapshot keeps nothing of the longer
    // list.
    setContext(2, 1);
    auto& st = mSubHanryoku::state();
    // Each call writes into the same PrintValues of the module state, as successive reports in the
    // program would. A row that the second snapshot failed to overwrite would therefore survive
    // from the seven-row list and appear after row 3.
    auto fill = [&](int count) {
        st.DanmenKekka[0].ClearList();
        for (int r = 1; r <= count; ++r) {
            st.DanmenKekka[0].ListText1[r] = QStringLiteral("D%1").arg(10 + r);
            st.DanmenKekka[0].ListFlag2[r] = true;
        }
        SetPrintValues(st, st.PrintValues);
        ReportValues v = st.PrintValues;
        return rowsOf(fills(run(v, Route::Paper), QStringLiteral("I_3")), QStringLiteral("鉄筋径1_"));
    };
    EXPECT_EQ(fill(7).count(QLatin1Char(':')), 7);
    EXPECT_EQ(fill(3), QStringLiteral("1:D11 2:D12 3:D13"));
}

TEST_F(NoriLists, LimitStateListOnPaper)
{
    setContext(2, 0);
    ReportValues v = values();
    v.objSeinouList = std::make_shared<CResSeinouList>();
    v.objSeinouList->Add(candidate(1, 3, 150));
    v.objSeinouList->Add(candidate(2, 4, 0));
    auto third = candidate(3, 5, 200);
    // Each setting drives one cell of the third row: no moment check gives a dash, the shear
    // verdict 7 leaves the shear ratio unwritten, no crack check gives "省略", and the failed
    // overall verdict gives OUT.
    third->ResMoment->Syousa_p_Hantei = 0;
    third->ResSendan->SyousaVwcdHantei = 7;
    third->ResSendanHibi->Vcd7Hantei = 0;
    third->IsSougouHantei = false;
    v.objSeinouList->Add(third);
    const ReportScript s = run(v, Route::Paper);
    QStringList p = placements(s);
    const QString joined = p.join(QLatin1Char(' '));
    // Twelve rows are placed for three candidates, 630 apart from 13900, so the range row stands
    // at 13900 + 12 × 630 = 21460 whatever the length of the list. Rows past the candidates are
    // placed but get no texts.
    EXPECT_TRUE(joined.endsWith(QStringLiteral("| F100_5_2 F100_5_3Title@12000 F100_5_3Row@13900 F100_5_3Row@14530 "
                                               "F100_5_3Row@15160 F100_5_3Row@15790 F100_5_3Row@16420 "
                                               "F100_5_3Row@17050 F100_5_3Row@17680 F100_5_3Row@18310 "
                                               "F100_5_3Row@18940 F100_5_3Row@19570 F100_5_3Row@20200 "
                                               "F100_5_3Row@20830 F100_5_3Range@21460 |")))
        << joined.toStdString();
    auto r1 = fills(s, QStringLiteral("F100_5_3Row"), 1);
    EXPECT_EQ(r1.value(QStringLiteral("TekkinKei")), QStringLiteral("D10"));
    EXPECT_EQ(r1.value(QStringLiteral("Kankaku")), QStringLiteral("150"));
    EXPECT_EQ(r1.value(QStringLiteral("Moment")), QStringLiteral("0.51"));
    EXPECT_EQ(r1.value(QStringLiteral("SendanHibi")), QStringLiteral("0.50"));
    EXPECT_EQ(r1.value(QStringLiteral("Hantei")), QStringLiteral("OK"));
    // Spacing 0: bars, stirrups, judgement and an empty crack text only.
    auto r2 = fills(s, QStringLiteral("F100_5_3Row"), 2);
    // The whole key list is compared, so an extra field fails as well as a missing one; the names
    // are in the map's sorted order.
    EXPECT_EQ(r2.keys(), (QStringList{QStringLiteral("Hantei"), QStringLiteral("Kankaku"), QStringLiteral("SendanHibi"),
                                      QStringLiteral("StirrupKei"), QStringLiteral("TekkinHonsuu"),
                                      QStringLiteral("TekkinKei")}));
    EXPECT_EQ(r2.value(QStringLiteral("Kankaku")), QStringLiteral("配置不可"));
    EXPECT_EQ(r2.value(QStringLiteral("SendanHibi")), QString());
    auto r3 = fills(s, QStringLiteral("F100_5_3Row"), 3);
    EXPECT_EQ(r3.value(QStringLiteral("Moment")), QStringLiteral("-  "));
    EXPECT_FALSE(r3.contains(QStringLiteral("Sendan")));
    EXPECT_EQ(r3.value(QStringLiteral("SendanHibi")), QStringLiteral("省略"));
    EXPECT_EQ(r3.value(QStringLiteral("Hantei")), QStringLiteral("OUT"));
    EXPECT_TRUE(fills(s, QStringLiteral("F100_5_3Row"), 4).isEmpty());
    auto range = fills(s, QStringLiteral("F100_5_3Range"));
    EXPECT_EQ(range.value(QStringLiteral("TekkinHiRange")), QStringLiteral("≦0.04560"));
    EXPECT_EQ(range.value(QStringLiteral("AssykuHakaiRange")), QStringLiteral("≦456.25"));
    // The row carries every limit of the result window's row of judgement
    // conditions: the ratios of the checks to 1.00, no limit for the verdict.
    for (const char* ratio : {"MomentRange", "SendanRange", "MageHibiRange", "SendanHibiRange"})
        EXPECT_EQ(range.value(QLatin1String(ratio)), QStringLiteral("≦1.00")) << ratio;
    EXPECT_EQ(range.value(QStringLiteral("HanteiRange")), QStringLiteral("-"));

    // Stirrups not selected; an empty list has no range row.
    setContext(2, 0, false, {}, false);
    // The candidates are the same as before, stirrups included. The context alone turns the
    // stirrup columns and their limit to dashes and the crack ratio of 0.50 to "要検討".
    auto noStirrups = fills(run(v, Route::Paper), QStringLiteral("F100_5_3Row"), 1);
    EXPECT_EQ(noStirrups.value(QStringLiteral("StirrupKei")), QStringLiteral("-"));
    EXPECT_EQ(noStirrups.value(QStringLiteral("AssykuHakai")), QStringLiteral("-   "));
    EXPECT_EQ(noStirrups.value(QStringLiteral("SendanHibi")), QStringLiteral("要検討"));
    EXPECT_EQ(fills(run(v, Route::Paper), QStringLiteral("F100_5_3Range"))[QStringLiteral("AssykuHakaiRange")],
              QStringLiteral("-   "));
    v.objSeinouList = std::make_shared<CResSeinouList>();
    EXPECT_FALSE(placements(run(v, Route::Paper)).contains(QStringLiteral("F100_5_3Range@21460")));
}

// A candidate whose bars do not fit keeps its designed spacing; the list
// still reads "配置不可" with OUT for it, also from the copy the result
// window hands to the report.
TEST_F(NoriLists, LimitStateListMarksUnplaceableStirrups)
{
    setContext(2, 0);
    ReportValues v = values();
    auto unplaced = candidate(1, 3, 150);
    // Unlike the candidate with spacing 0 in the test above, this one keeps 150, so the text must
    // come from the flag.
    unplaced->ResStirrupInf->HaitiFuka = true;
    unplaced->IsSougouHantei = false;
    auto copy = std::make_shared<CResSeinouItem>();
    // The report prints the copy, so the flag has to survive Copy(); the comparison below must
    // then find no difference between the two items.
    copy->Copy(*unplaced);
    EXPECT_FALSE(copy->CheckModify(*unplaced));
    v.objSeinouList = std::make_shared<CResSeinouList>();
    v.objSeinouList->Add(copy);
    auto row = fills(run(v, Route::Paper), QStringLiteral("F100_5_3Row"), 1);
    EXPECT_EQ(row.value(QStringLiteral("Kankaku")), QStringLiteral("配置不可"));
    EXPECT_EQ(row.value(QStringLiteral("Hantei")), QStringLiteral("OUT"));
    EXPECT_FALSE(row.contains(QStringLiteral("Moment")));
    EXPECT_EQ(row.value(QStringLiteral("SendanHibi")), QString());
}

TEST_F(NoriLists, LimitStateListAsDocument)
{
    setContext(2, 0, true);
    ReportValues v = values();
    v.objSeinouList = std::make_shared<CResSeinouList>();
    v.objSeinouList->Add(candidate(1, 3, 150));
    auto second = candidate(2, 4, 100);
    second->ResMoment->Syousa_p_Hantei = 0;
    // This value is the source of the bar-ratio limit and differs from the other two candidates,
    // so the recorded texts show which candidate wrote each one.
    second->ResMoment->pb75 = 0.9f;
    v.objSeinouList->Add(second);
    v.objSeinouList->Add(candidate(3, 5, 0));
    const ReportScript s = run(v, Route::Document);
    // The document places one layout for the whole list and tells rows apart by a numbered suffix
    // on the field names, where the paper places a layout per row.
    EXPECT_TRUE(placements(s).join(QLatin1Char(' ')).endsWith(QStringLiteral("| F100_5_2 F100_5_4")));
    EXPECT_EQ(s.ops().last().kind, ScriptOp::PageNumbers);
    const auto f = fills(s, QStringLiteral("F100_5_4"));
    EXPECT_EQ(f.value(QStringLiteral("TekkinKei_2")), QStringLiteral("D13"));
    EXPECT_EQ(f.value(QStringLiteral("Moment_2")), QStringLiteral("-　　"));
    EXPECT_EQ(f.value(QStringLiteral("Kankaku_3")), QStringLiteral("配置不可"));
    // For a candidate without spacing the document leaves the crack field unwritten, while the
    // paper row writes an empty text into it.
    for (const char* unwritten : {"Tekkinhi_3", "SendanHibi_3", "Moment_3"})
        EXPECT_FALSE(f.contains(QString::fromUtf8(unwritten))) << unwritten;
    // The range marks are written on every pass; the first replacement stays
    // in the document (the first item's plain values).
    QStringList ranges;
    // fills() keeps one text per field and would hide the repeated writes, so the operations are
    // walked directly. The third candidate writes its limit too, although its results are left
    // out. The number is plain here, 0.0456, where the paper pads it to 0.04560, and the float
    // 0.9f must read as 0.9 without the digits of its binary value.
    for (const ScriptOp& op : s.ops())
        if (op.kind == ScriptOp::Fill && op.field == QStringLiteral("TekkinHiRange"))
            ranges << op.text;
    EXPECT_EQ(ranges, (QStringList{QStringLiteral("≦0.0456"), QStringLiteral("≦0.9"), QStringLiteral("≦0.0456")}));
}

} // namespace
} // namespace kovo
