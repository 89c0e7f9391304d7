// The section-force and stress-check chapters of the frame reports on both
// routes: layouts by direction, span count and shear position, the arm
// order, the headings, the elastic pages by index and correction, the
// summary, the stress pages of single and double bars with and without
// stirrups and their comparison boundaries, and the harness over every
// layout and template of these chapters.

#include "report_nori_support.h"
#include "report_support.h"

#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_checkchoices.h"
#include "reaction/report/content/nori_stress.h"

#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kovo {
namespace {

using namespace noritest;

// Every test starts and ends with the module state of mSubHanryoku reset, so a frame set up by one
// test cannot leak into the next, whatever order they run in.
class NoriChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before setContext so that it cannot undo what the context call puts in
        // place.
        mSubHanryoku::resetState();
        setContext(1, 1);
    }
    void TearDown() override { mSubHanryoku::resetState(); }
};

// Runs one chapter on a fresh script and returns the script, so each call sees only the pages and
// fills of that one walk. The section number defaults to 4, which is the 4 the tests expect in the
// 節 field and in headings such as 1.4.2.
ReportScript checkRun(ChapterWalk walk, const ReportValues& v, Route route, int16_t unit, int16_t section = 4)
{
    ReportScript s(route, unit);
    s.ReportStructName = QStringLiteral("のり枠");
    s.ReportFrameWord = QStringLiteral("のり枠");
    s.ReportSectionNo = section;
    walk(v, route, unit, s);
    return s;
}

// Turns the placements into one string to compare whole. In the expected texts a template stem may
// carry its position after @, and a bar closes each page: "N152_3 N15X_1@8500 |" is one page with
// two templates, the second placed at 8500.
QString checkPages(const ReportScript& s)
{
    return placements(s).join(QLatin1Char(' '));
}

// Fills with their padding blanks trimmed.
QMap<QString, QString> trimmedFills(const QMap<QString, QString>& f)
{
    // Keys are kept even when the trimmed text is empty, so contains() on the result still tells
    // whether a field was written at all.
    QMap<QString, QString> out;
    for (auto it = f.cbegin(); it != f.cend(); ++it)
        out.insert(it.key(), it.value().trimmed());
    return out;
}

// Forces for a frame on supports. In each array slot 1 is the vertical beam, slot 2 the horizontal
// one and slot 0 the shared entry. The values at C and at A differ by 0.25 throughout, so a page
// that takes the wrong one shows a different number.
ReportValues forceValues(int16_t buntan = 0)
{
    ReportValues v = values({.buntan = buntan});
    v.dblW = {0, 12.5, 8.25};
    v.dblMmaxc = {1.5, 1.5, 2.5};
    v.dblMmaxa = {1.25, 1.25, 2.25};
    v.dblSmaxc = {3.5, 3.5, 4.5};
    v.dblSmaxa = {3.25, 3.25, 4.25};
    v.dblSmaxX = {0, 0, 0};
    v.intType_Mmax = 1;
    v.intType_Smax = 1;
    return v;
}

TEST_F(NoriChecks, SupportPagesByDirectionCountAndPosition)
{
    // One row per layout. The first digit after the underscore is 1 or 2 for the vertical beam and
    // 3 or 4 for the horizontal one, the higher of each pair when the shear position x is not 0.
    // The last digit is n + 1 for counts 0 to 3; the other counts tried, 4, 5 and the fractional
    // 1.5, all end in 6. So d = 2, n = 4, x = 0.2 gives N142_46.
    struct Case {
        int d;
        double n;
        double x;
        const char* stem;
        std::vector<const char*> written;
        std::vector<const char*> absent;
    } const cases[] = {
        {1, 0, 0, "N142_11", {"MmaxA", "SmaxA"}, {"MmaxC", "SmaxC", "SmaxAdash", "x"}},
        {1, 1, 0, "N142_12", {"MmaxC", "MmaxA", "SmaxA", "SmaxAdash"}, {"SmaxC", "x"}},
        {1, 2, 0.35, "N142_23", {"MmaxC", "MmaxA", "SmaxC", "SmaxA", "x"}, {"SmaxAdash"}},
        {1, 3, 0, "N142_14", {"SmaxC"}, {"SmaxAdash"}},
        {1, 5, 0, "N142_16", {"SmaxC"}, {"SmaxAdash"}},
        {1, 1.5, 0, "N142_16", {"SmaxC"}, {"SmaxAdash"}},
        {2, 0, 0, "N142_31", {"MmaxA"}, {"MmaxC"}},
        {2, 4, 0.2, "N142_46", {"x", "SmaxC"}, {"SmaxAdash"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        ReportValues v = forceValues();
        (c.d == 1 ? v.dblL1n : v.dblL2n) = c.n;
        // Only the slot of the tested direction is moved; the other stays at 0, so a page chosen
        // by the wrong direction's position would get the wrong stem.
        v.dblSmaxX[size_t(c.d)] = c.x;
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = checkRun(c.d == 1 ? &PrnNori::PrintDanmenryokuTate : &PrnNori::PrintDanmenryokuYoko, v,
                                       route, 2);
            // Comparing the whole string also proves that the walk places this one page and
            // nothing else.
            EXPECT_EQ(checkPages(s), QStringLiteral("%1 |").arg(QLatin1String(c.stem)));
            const auto f = trimmedFills(fills(s, QLatin1String(c.stem)));
            for (const char* w : c.written)
                EXPECT_TRUE(f.contains(QString::fromUtf8(w))) << w;
            // The field must be missing, not just blank: a key filled with an empty text would
            // fail here.
            for (const char* a : c.absent)
                EXPECT_FALSE(f.contains(QString::fromUtf8(a))) << a;
            // The horizontal beam is the next item of the vertical beam's
            // sub-section: only the vertical page carries its number.
            if (c.d == 1)
                EXPECT_EQ(f.value(QStringLiteral("節")), route == Route::Paper ? QStringLiteral("４") : QStringLiteral("4"));
            else
                EXPECT_FALSE(f.contains(QStringLiteral("節")));
        }
    }
    // The scheme values by count: n = 0 prints the values at C under A.
    ReportValues v = forceValues();
    v.dblL1n = 0;
    // The expected 1.50 can only be dblMmaxc[1]; dblMmaxa[1] would print as 1.25. The same goes
    // for 3.50 against 3.25 in the shear.
    auto f = trimmedFills(fills(checkRun(&PrnNori::PrintDanmenryokuTate, v, Route::Paper, 2), QStringLiteral("N142_11")));
    EXPECT_EQ(f.value(QStringLiteral("MmaxA")), QStringLiteral("1.50"));
    EXPECT_EQ(f.value(QStringLiteral("SmaxA")), QStringLiteral("3.50"));
    v.dblL1n = 1;
    // With one span the shear at C (3.5) goes under SmaxA and the one at A (3.25) under SmaxAdash.
    // Unit 1 prints three decimals where unit 2 above prints two, and the document route swaps the
    // full-width brackets of the unit labels for narrow ones.
    f = trimmedFills(fills(checkRun(&PrnNori::PrintDanmenryokuTate, v, Route::Document, 1), QStringLiteral("N142_12")));
    EXPECT_EQ(f.value(QStringLiteral("SmaxA")), QStringLiteral("3.500"));
    EXPECT_EQ(f.value(QStringLiteral("SmaxAdash")), QStringLiteral("3.250"));
    EXPECT_EQ(f.value(QStringLiteral("w1")), QStringLiteral("12.500"));
    EXPECT_EQ(f.value(QStringLiteral("（tf）")), QStringLiteral("(tf)"));
    EXPECT_EQ(f.value(QStringLiteral("（tf・m）")), QStringLiteral("(tf･m)"));
}

// The page puts the longer arm first and must carry its label along, otherwise the printed length
// would belong to the other arm.
TEST_F(NoriChecks, LongerArmFirstAndHorizontalHeading)
{
    // With a = 1.20 and b = 1.50 the first length printed is 1.50, labelled 1b, and AorB reads B.
    // Equal arms keep the order a, b, so a swap needs b to be strictly longer. The labels are
    // full-width on paper and narrow in the document.
    struct Case {
        double a, b;
        Route route;
        const char* first;
        const char* labelA;
        const char* labelB;
        const char* aOrB;
    } const cases[] = {
        {1.20, 1.50, Route::Paper, "1.50", "1ｂ", "1ａ", "B"},
        {1.20, 1.50, Route::Document, "1.50", "1b", "1a", "B"},
        {1.50, 1.50, Route::Paper, "1.50", "1ａ", "1ｂ", "A"},
        {1.80, 1.50, Route::Document, "1.80", "1a", "1b", "A"},
    };
    for (const Case& c : cases) {
        ReportValues v = forceValues();
        v.dblL1a = c.a;
        v.dblL1b = c.b;
        const auto f = trimmedFills(fills(checkRun(&PrnNori::PrintDanmenryokuTate, v, c.route, 2), QStringLiteral("N142_16")));
        EXPECT_EQ(f.value(QStringLiteral("l1a")), QString::fromUtf8(c.first));
        EXPECT_EQ(f.value(QStringLiteral("LsoeA")), QString::fromUtf8(c.labelA));
        EXPECT_EQ(f.value(QStringLiteral("LsoeB")), QString::fromUtf8(c.labelB));
        EXPECT_EQ(f.value(QStringLiteral("AorB")), QString::fromUtf8(c.aOrB));
    }
    // Both directions: no heading, item (2); horizontal beams alone: the
    // heading with the chapter number and item (1).
    for (Route route : {Route::Paper, Route::Document}) {
        // The argument of forceValues is the direction choice: 0 takes both beams, 2 the
        // horizontal one alone. With both, the vertical page has already opened the sub-section,
        // so the horizontal page must not repeat the heading.
        auto f = fills(checkRun(&PrnNori::PrintDanmenryokuYoko, forceValues(0), route, 2), QStringLiteral("N142_34"));
        EXPECT_EQ(f.value(QStringLiteral("段")), QString());
        EXPECT_EQ(f.value(QStringLiteral("カッコ")), QStringLiteral("(2)"));
        f = fills(checkRun(&PrnNori::PrintDanmenryokuYoko, forceValues(2), route, 2), QStringLiteral("N142_34"));
        // The 4 in the heading is checkRun's default section number. The routes differ in digit
        // width and in the blank after the number, so each needs its own text.
        EXPECT_EQ(f.value(QStringLiteral("段")), route == Route::Paper
                                                    ? QStringLiteral("１．４．２ 最大曲げモーメント・最大せん断力")
                                                    : QStringLiteral("1.4.2  最大曲げモーメント・最大せん断力"));
        EXPECT_EQ(f.value(QStringLiteral("カッコ")), QStringLiteral("(1)"));
    }
}

// Covers the moment and shear pages of the elastic model. The calls go directly to the page
// methods because these take an index and a sub-section number, which a ChapterWalk does not pass.
TEST_F(NoriChecks, ElasticPagesByIndexAndCorrection)
{
    ReportValues v = forceValues();
    v.dblP = {0, 165, 135};
    v.dblDanmenBeta = {0.05, 0.05, 0.04};
    v.dblDanmenH = {300, 300, 250};
    // The numbers agree with each other: 7.5 − 1.25 and 6.5 − 0.25 both give the corrected 6.25,
    // so Mdashmax is the same for every index.
    v.dblMmaxHoseiMae = {7.5, 7.5, 6.5};
    // Compared with the values of the next line, slots 0 and 1 are equal (1.25 and 1.25) and slot
    // 2 is larger (0.5 against 0.25). That is where the marks ≦ and ＞ of the cases come from;
    // equality counts as within the limit.
    v.dblMmaxHoseichiHari = {1.25, 1.25, 0.5};
    v.dblMmaxHoseichi10 = {1.25, 1.25, 0.25};
    v.dblMmaxHoseichi = {1.25, 1.25, 0.25};
    v.dblMmax = {6.25, 6.25, 6.25};
    v.dblSmaxX = {0.4, 0.4, 0};
    // The correction picks the template before the limit does: hosei 1 gives NS142_1 with the
    // limit and NS142_2 without it, while hosei 0 gives NS142_3 even though its row has limit 1.
    // Index 0 prints no direction in the heading, 1 prints 縦 and 2 prints 横; sub is the last
    // number of the heading.
    struct Case {
        int16_t hosei, limit, index, sub;
        Route route;
        const char* stem;
        const char* heading;
        const char* mark; // "" when not written
    } const cases[] = {
        {1, 1, 0, 2, Route::Paper, "NS142_1", "１．４．２ ", "≦"},
        {1, 1, 0, 2, Route::Document, "NS142_1", "1.4.2　", "≦"},
        {1, 1, 2, 3, Route::Paper, "NS142_1", "１．４．３ 横", "＞"},
        {1, 0, 1, 2, Route::Document, "NS142_2", "1.4.2　縦", ""},
        {0, 1, 1, 2, Route::Paper, "NS142_3", "１．４．２ 縦", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.stem)).arg(c.index).toStdString());
        // The same v serves all rows, so both switches are set anew each time. What the last row
        // leaves in them is used again after the loop.
        v.intMmaxHosei = c.hosei;
        v.intMmaxHoseiLimit = c.limit;
        ReportScript s(c.route, 2);
        s.ReportSectionNo = 4;
        // A frame word other than checkRun's shows that the heading takes it from the script
        // instead of holding a fixed text.
        s.ReportFrameWord = QStringLiteral("独立板");
        PrnNori::PrintDanmenryokuDansei(v, c.route, 2, s, c.index, c.sub);
        EXPECT_EQ(checkPages(s), QStringLiteral("%1 |").arg(QLatin1String(c.stem)));
        const auto f = fills(s, QLatin1String(c.stem));
        // The whole heading in one field, with no box between its parts.
        EXPECT_EQ(f.value(QStringLiteral("段")),
                  QString::fromUtf8(c.heading) + QStringLiteral("梁の最大曲げモーメント（弾性床上の梁：独立板）"));
        EXPECT_FALSE(f.contains(QStringLiteral("枠1")));
        // value() gives an empty text for a missing key, which is how the rows with an empty mark
        // match pages that have no comparison.
        EXPECT_EQ(f.value(QStringLiteral("比較1")), QString::fromUtf8(c.mark));
        EXPECT_EQ(f.contains(QStringLiteral("Mdashmax")), c.hosei == 1);
        EXPECT_EQ(f.contains(QStringLiteral("hm")), c.hosei == 1);
        if (c.hosei == 1)
            EXPECT_EQ(f.value(QStringLiteral("Mdashmax")).trimmed(), QStringLiteral("6.25"));
        // Slot 0 of dblP is 0, yet index 0 expects 165.00: the shared page prints the load of slot
        // 1. Only index 2 reads its own 135.
        EXPECT_EQ(f.value(QStringLiteral("p")).trimmed(), c.index == 2 ? QStringLiteral("135.00") : QStringLiteral("165.00"));
    }
    // The moment page prints β per metre too, so that p ／ (4β) gives the
    // moment in tf･m: β × 100 in gravitational units.
    for (int16_t unit : {int16_t(1), int16_t(2)}) {
        ReportScript s(Route::Paper, unit);
        PrnNori::PrintDanmenryokuDansei(v, Route::Paper, unit, s, 1, 2);
        EXPECT_EQ(trimmedFills(fills(s, QStringLiteral("NS142_3"))).value(QStringLiteral("β")),
                  unit == 1 ? QStringLiteral("5.00") : QStringLiteral("0.05"));
    }
    // Shear page: β × 100 in gravitational units where x is not 0.
    struct Shear {
        int16_t unit;
        int16_t index;
        const char* stem;
        const char* beta;
    } const shears[] = {
        {1, 1, "NS143_2", "5.00"},
        {2, 0, "NS143_2", "0.05"},
        {1, 2, "NS143_1", ""},
    };
    for (const Shear& c : shears) {
        for (Route route : {Route::Paper, Route::Document}) {
            ReportScript s(route, c.unit);
            PrnNori::PrintSendanryokuDansei(v, route, c.unit, s, c.index, 2);
            EXPECT_EQ(checkPages(s), QStringLiteral("%1 |").arg(QLatin1String(c.stem)));
            const auto f = trimmedFills(fills(s, QLatin1String(c.stem)));
            EXPECT_EQ(f.value(QStringLiteral("β")), QString::fromUtf8(c.beta));
            EXPECT_EQ(f.contains(QStringLiteral("x")), c.index != 2);
        }
    }
}

// When the correction is on, the summary must call its moment M'max, or the reader would take the
// corrected value for the plain maximum. forceValues does not set the two maxima, so they are the
// defaults of values().
TEST_F(NoriChecks, SummaryNamesTheCorrectedMoment)
{
    ReportValues v = forceValues();
    v.intMmaxHosei = 1;
    for (Route route : {Route::Paper, Route::Document}) {
        const auto f = trimmedFills(fills(checkRun(&PrnNori::PrintDanmenryokuMatome, v, route, 1), QStringLiteral("N142_5")));
        EXPECT_EQ(f.value(QStringLiteral("Mmax名")), QStringLiteral("M'max"));
        EXPECT_EQ(f.value(QStringLiteral("Mmax")), QStringLiteral("10.500"));
        EXPECT_EQ(f.value(QStringLiteral("Smax")), QStringLiteral("20.000"));
    }
}

// A designed section of both directions: 4 × D13, stresses at their limits
// where a test moves them.
ReportValues stressValues(int16_t haikin, bool stirrups, int16_t buntan = 0)
{
    ReportValues v = values({.buntan = buntan, .haikin = haikin});
    v.intType_SendanOuryoku = 1;
    v.intType_Sendan = 1;
    v.strSelTekkin = {QStringLiteral("D13"), QStringLiteral("D13"), QStringLiteral("D16")};
    v.dblSelHonsu = {4, 4, 3};
    v.dblSelAs = {506.8, 506.8, 595.8};
    v.dblSelTekkinAsReq = {126.7, 126.7, 198.6};
    v.strSelTekkinDash = {QStringLiteral("D10"), QStringLiteral("D10"), QStringLiteral("D10")};
    v.dblSelHonsuDash = {2, 2, 2};
    v.dblSelAsDash = {142.7, 142.7, 142.7};
    v.dblSelTekkinAsReqDash = {71.33, 71.33, 71.33};
    v.dblSelValueU = {40, 40, 50};
    v.dblSelP = {0.0073, 0.0073, 0.0081};
    v.dblSelValue23 = {0.0021, 0.0021, 0.0026};
    v.dblSelK = {0.35, 0.35, 0.37};
    v.dblSelJ = {0.883, 0.883, 0.877};
    v.dblSelM = {24.0, 24.0, 22.8};
    v.dblSelX = {80.5, 80.5, 66.6};
    v.dblSelSigmas = {150, 150, 120};
    v.dblSelSigmasDash = {60, 60, 50};
    v.dblSelSigmac = {5.5, 5.5, 4.0};
    v.dblSelTauc = {0.3, 0.3, 0.2};
    v.dblSelTauo = {1.0, 1.0, 0.8};
    // Only the blank name says that there are no stirrups. Their number, area and spacing stay
    // filled below, so a page that went by those instead would still print a stirrup check.
    const QString st = stirrups ? QStringLiteral("D10") : QStringLiteral("   ");
    v.strSelStirrup = {st, st, st};
    v.dblSelStirrupNum = {2, 2, 2};
    v.dblSelStirrupAs = {71.33, 71.33, 71.33};
    v.dblSelStirrupPitch = {200, 200, 200};
    v.dblSelSc = {15000, 15000, 12000};
    v.dblSelSv = {5000, 5000, 4000};
    v.dblSelAsBar = {100, 100, 100};
    return v;
}

TEST_F(NoriChecks, StressPagesBySingleDoubleBarsAndStirrups)
{
    // Bar arrangement 0 is single and 1 double. Single bars put the shear block at 8500 on the
    // page of N152_3, double bars at 16500 on the page of N153_1. Without stirrups the block's
    // number goes up by one, for example N15X_1 to N15X_2, and the closing N15y page is dropped.
    struct Case {
        int16_t haikin;
        bool stirrups;
        int16_t sendanOuryoku;
        const char* paper;
    } const cases[] = {
        {0, true, 0, "N152_1 | N152_3 N15X_1@8500 | N15y_1 |"},
        {0, false, 0, "N152_1 | N152_3 N15X_2@8500 |"},
        {1, true, 1, "N152_2 | N153_1 N15X_3@16500 | N15y_1 |"},
        {1, false, 1, "N152_2 | N153_1 N15X_4@16500 |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        ReportValues v = stressValues(c.haikin, c.stirrups);
        // Sets the type to 1 for the single-bar rows and 2 for the double-bar rows, so the two
        // settings change together here.
        v.intType_SendanOuryoku = int16_t(c.sendanOuryoku + 1);
        for (Route route : {Route::Paper, Route::Document}) {
            ReportScript s(route, 2);
            s.ReportSectionNo = 5;
            PrnNori::PrintOuryokuSyousa(v, route, 2, s, 1, false);
            EXPECT_EQ(checkPages(s), QString::fromUtf8(c.paper));
        }
    }
    // The direction text, the material titles and the document's names.
    ReportValues v = stressValues(0, true);
    // Type 2 moves the stirrup page from N15y_1 to N15y_2, the stem looked up in the loop below.
    v.intType_Sendan = 2;
    // A section common to both directions must not name one, so index 0 expects an empty text on
    // both routes. The direction's brackets are full-width on paper and narrow in the document.
    struct Dir {
        int16_t index;
        bool common;
        Route route;
        const char* text;
    } const dirs[] = {
        {0, true, Route::Paper, ""},
        {1, false, Route::Paper, "（縦梁）"},
        {2, false, Route::Paper, "（横梁）"},
        {2, false, Route::Document, "(横梁)"},
        {0, true, Route::Document, ""},
    };
    for (const Dir& d : dirs) {
        ReportScript s(d.route, 2);
        s.ReportSectionNo = 5;
        PrnNori::PrintOuryokuSyousa(v, d.route, 2, s, d.index, d.common);
        EXPECT_EQ(fills(s, QStringLiteral("N152_1")).value(QStringLiteral("枠1")), QString::fromUtf8(d.text));
        const auto y = fills(s, QStringLiteral("N15y_2"));
        // The stirrup page is item (3) of the direction's checks: no section
        // number of its own.
        EXPECT_FALSE(y.contains(QStringLiteral("段")));
        EXPECT_FALSE(y.contains(QStringLiteral("節")));
        // Paper fills whole titles with the material worked in, while the document route is
        // checked for the material name alone, in the field Wakuzai.
        if (d.route == Route::Paper) {
            EXPECT_EQ(fills(s, QStringLiteral("N152_3")).value(QStringLiteral("Titleσc")),
                      QStringLiteral("モルタルの圧縮応力度"));
            EXPECT_EQ(fills(s, QStringLiteral("N15X_1")).value(QStringLiteral("Titleτo")),
                      QStringLiteral("鉄筋とモルタルの付着応力度"));
            EXPECT_EQ(y.value(QStringLiteral("TitleSc")), QStringLiteral("モルタルの負担するせん断力"));
        } else {
            EXPECT_EQ(fills(s, QStringLiteral("N15X_1")).value(QStringLiteral("Wakuzai")), QStringLiteral("モルタル"));
        }
    }
    // A shared section's double-bar page has no direction text either.
    ReportScript d(Route::Document, 2);
    PrnNori::PrintOuryokuSyousa(stressValues(1, false), Route::Document, 2, d, 0, true);
    // The default "x" would come back if the field were missing, so this asks for more than the
    // loop above: 枠1 must be written, and written empty.
    EXPECT_EQ(fills(d, QStringLiteral("N152_2")).value(QStringLiteral("枠1"), QStringLiteral("x")), QString());
}

// Each check is tried on its limit, just outside it and just inside it, because the boundary
// itself must pass.
TEST_F(NoriChecks, ComparisonsPassOnEquality)
{
    // The limits met are 180 for σs, 0.39 for τc and the required area 100 of dblSelAsBar. The
    // first two are upper limits, the area is a lower one, so the second row fails all three: 181
    // and 0.40 are above, 99 is below. The failing area mark has a paper and a document form
    // because only that sign differs in width between the routes.
    struct Case {
        double sigmas, tauc, provided;
        const char* mark1;
        const char* judge1;
        const char* tauMark;
        const char* areaMarkPaper;
        const char* areaMarkDoc;
        const char* areaJudge;
    } const cases[] = {
        {180, 0.39, 100, "≦", "OK", "≦", "≧", "≧", "OK"},
        {181, 0.40, 99, "＞", "OUT", "＞", "＜", "<", "OUT"},
        {179, 0.38, 101, "≦", "OK", "≦", "≧", "≧", "OK"},
    };
    for (const Case& c : cases) {
        ReportValues v = stressValues(0, true);
        v.dblSelSigmas = {c.sigmas, c.sigmas, c.sigmas};
        v.dblSelTauc = {c.tauc, c.tauc, c.tauc};
        // One stirrup makes the provided area equal to the number in the row. With the 2 of
        // stressValues, 99 would count as 198 and pass.
        v.dblSelStirrupNum = {1, 1, 1};
        v.dblSelStirrupAs = {c.provided, c.provided, c.provided};
        for (Route route : {Route::Paper, Route::Document}) {
            ReportScript s(route, 2);
            PrnNori::PrintOuryokuSyousa(v, route, 2, s, 1, false);
            const auto t = fills(s, QStringLiteral("N152_3"));
            EXPECT_EQ(t.value(QStringLiteral("比較1")), QString::fromUtf8(c.mark1));
            EXPECT_EQ(t.value(QStringLiteral("判定1")), QString::fromUtf8(c.judge1));
            EXPECT_EQ(fills(s, QStringLiteral("N15X_1")).value(QStringLiteral("比較1")), QString::fromUtf8(c.tauMark));
            const auto y = fills(s, QStringLiteral("N15y_1"));
            EXPECT_EQ(y.value(QStringLiteral("比較1")),
                      QString::fromUtf8(route == Route::Paper ? c.areaMarkPaper : c.areaMarkDoc));
            EXPECT_EQ(y.value(QStringLiteral("判定1")), QString::fromUtf8(c.areaJudge));
        }
    }
}

TEST_F(NoriChecks, StirrupSpacingAgainstItsMinimum)
{
    // The spacing worked out against the smallest spacing of the section
    // settings: a spacing below it fails the section although the area
    // passes, and the stirrup page prints why.
    struct Case {
        Route route;
        int16_t unit;
        double pitch;
        const char* spacing;
        const char* minimum;
        const char* mark;
        const char* judge;
    } const cases[] = {
        {Route::Paper, 2, 150, "150", "100", "≧", "OK"},
        {Route::Paper, 2, 100, "100", "100", "≧", "OK"},
        {Route::Paper, 2, 50, "50", "100", "＜", "OUT"},
        {Route::Document, 2, 50, "50", "100", "<", "OUT"},
        {Route::Paper, 1, 50, "5.0", "10.0", "＜", "OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        ReportValues v = stressValues(0, true);
        v.dblSelStirrupPitch = {c.pitch, c.pitch, c.pitch};
        // Setting the minimum is what switches the spacing line on; stressValues leaves it alone,
        // and the last check of this test relies on that. The area stays at 2 × 71.33 = 142.66
        // against 100, whatever the pitch.
        v.dblStirrupMinLen = 100;
        ReportScript s(c.route, c.unit);
        PrnNori::PrintOuryokuSyousa(v, c.route, c.unit, s, 1, false);
        const auto y = trimmedFills(fills(s, QStringLiteral("N15y_1")));
        EXPECT_EQ(y.value(QStringLiteral("Sp2")), QString::fromUtf8(c.spacing));
        EXPECT_EQ(y.value(QStringLiteral("Smin")), QString::fromUtf8(c.minimum));
        EXPECT_EQ(y.value(QStringLiteral("比較2")), QString::fromUtf8(c.mark));
        EXPECT_EQ(y.value(QStringLiteral("判定2")), QString::fromUtf8(c.judge));
        EXPECT_EQ(y.value(QStringLiteral("単位2")), c.unit == 1 ? QStringLiteral("cm") : QStringLiteral("mm"));
        // The area check beside it still passes: the spacing is the cause.
        EXPECT_EQ(y.value(QStringLiteral("判定1")), QStringLiteral("OK"));
    }
    // No stirrup range: nothing to compare, no line filled.
    ReportScript s(Route::Paper, 2);
    PrnNori::PrintOuryokuSyousa(stressValues(0, true), Route::Paper, 2, s, 1, false);
    EXPECT_FALSE(fills(s, QStringLiteral("N15y_1")).contains(QStringLiteral("判定2")));
}

// Guards against converting a length twice or not at all: the same 300 mm appears on several
// pages, and which of them turn to centimetres depends on the page as well as on the unit.
TEST_F(NoriChecks, LengthsByPageAndUnitSystem)
{
    // b = 300 mm: the formulas read cm in gravitational units, the single-bar
    // stress page's σs formula too (its label says cm); the bar pages print
    // mm on both routes.
    struct Case {
        Route route;
        int16_t unit;
        const char* bars;
        const char* stress;
        const char* formula;
    } const cases[] = {
        {Route::Paper, 1, "300", "30.0", "30.0"},
        {Route::Paper, 2, "300", "300", "300"},
        {Route::Document, 1, "300", "30.0", "30.0"},
        {Route::Document, 2, "300", "300", "300"},
    };
    for (const Case& c : cases) {
        // Puts the route in the tens and the unit in the last digit, so a failure names its row by
        // one number.
        SCOPED_TRACE(int(c.route) * 10 + c.unit);
        ReportScript s(c.route, c.unit);
        PrnNori::PrintOuryokuSyousa(stressValues(0, true), c.route, c.unit, s, 1, false);
        EXPECT_EQ(fills(s, QStringLiteral("N152_1")).value(QStringLiteral("b")).trimmed(), QString::fromUtf8(c.bars));
        EXPECT_EQ(fills(s, QStringLiteral("N152_3")).value(QStringLiteral("b")).trimmed(), QString::fromUtf8(c.stress));
        EXPECT_EQ(fills(s, QStringLiteral("N15X_1")).value(QStringLiteral("b")).trimmed(), QString::fromUtf8(c.formula));
        EXPECT_EQ(fills(s, QStringLiteral("N15y_1")).value(QStringLiteral("b")).trimmed(), QString::fromUtf8(c.formula));
        ReportScript d(c.route, c.unit);
        PrnNori::PrintOuryokuSyousa(stressValues(1, false), c.route, c.unit, d, 1, false);
        EXPECT_EQ(fills(d, QStringLiteral("N153_1")).value(QStringLiteral("b")).trimmed(), QString::fromUtf8(c.formula));
        // The ratio is the dash area over the main one, 142.7 / 506.8 = 0.2816, printed as 0.28.
        // Having no unit, it reads the same in all four rows.
        EXPECT_EQ(fills(d, QStringLiteral("N152_2")).value(QStringLiteral("比率")).trimmed(), QStringLiteral("0.28"));
    }
    // No tension bars: the ratio stays unwritten.
    ReportValues v = stressValues(1, false);
    // The tension area is the divisor of the ratio, so with 0 there is no value to print and the
    // field must stay out.
    v.dblSelAs = {0, 0, 0};
    ReportScript s(Route::Paper, 2);
    PrnNori::PrintOuryokuSyousa(v, Route::Paper, 2, s, 1, false);
    EXPECT_FALSE(fills(s, QStringLiteral("N152_2")).contains(QStringLiteral("比率")));
    ReportScript t(Route::Paper, 2);
    // The returned number is where the next block goes on the page: the same 8500 as in the
    // N15X_1@8500 placement of the page test.
    EXPECT_EQ(PrnNori::PrintOuryokuSyousaTan(stressValues(0, false), Route::Paper, 2, t, 2), 8500);
}

// The section forces and stress checks as the driver calls them.
void forcesAndChecks(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    s.ReportStructName = QStringLiteral("のり枠");
    s.ReportFrameWord = QStringLiteral("のり枠");
    s.ReportSectionNo = 4;
    PrnNori::PrintDanmenryoku(v, route, unit, s);
    ++s.ReportSectionNo;
    PrnNori::PrintDanmenSyousa(v, route, unit, s);
}

// The defaults describe a frame on supports with both directions, single bars and stirrups; a case
// names only what it changes. The harness cases use designated initializers, which must follow the
// order of declaration, so moving a member can stop them from compiling.
struct CheckFrame {
    int16_t kouzou = 0, buntan = 0, danmen = 0, sharing = 0, hosei = 0, limit = 0, haikin = 0;
    int16_t sendanOuryoku = 0, sendan = 0;
    float n1 = 3, n2 = 2, x1 = 0, x2 = 0;
    bool stirrups = true;
};

// Fills the module state instead of ReportValues, since that is what the harness hands to each
// case. Both directions and all result slots get values, so any layout a case selects finds
// numbers to print.
void setUpCheckFrame(mSubHanryoku::ModuleState& st, const CheckFrame& c)
{
    typHanInf& h = st.HanInf;
    h.Type_Han = 0;
    h.WakuCalcType = 1;
    h.Kouzou = c.kouzou;
    h.Buntan = c.buntan;
    h.Type_Danmen = c.danmen;
    h.KajuuBuntan = c.sharing;
    h.MmaxHosei = c.hosei;
    h.MmaxHoseiLimit = c.limit;
    h.Type_Haikin = c.haikin;
    h.Type_SendanOuryoku = c.sendanOuryoku;
    h.Type_Sendan = c.sendan;
    h.Type_Mmax = 1;
    h.Type_Smax = 2;
    h.WakuKeijou(1, 1) = c.n1;
    h.WakuKeijou(2, 1) = c.n2;
    h.WakuKeijou(1, 2) = 2.0f;
    h.WakuKeijou(2, 2) = 2.5f;
    // Columns 3 and 4 rise in direction 1 (0.5, 0.6) and fall in direction 2 (0.7, 0.6), so both
    // orders occur in one frame.
    h.WakuKeijou(1, 3) = 0.5f;
    h.WakuKeijou(1, 4) = 0.6f;
    h.WakuKeijou(2, 3) = 0.7f;
    h.WakuKeijou(2, 4) = 0.6f;
    for (int d = 1; d <= 2; ++d) {
        h.DanmenKeijou(d, 1) = 300;
        h.DanmenKeijou(d, 2) = 300;
        h.DanmenKeijou(d, 3) = 230;
        h.DanmenKeijou(d, 4) = 70;
        h.DanmenKeijou(d, 6) = 0.05f;
        h.w[d] = 12.5f;
        h.p[d] = 150;
        h.mmaxc[d] = 1.5f;
        h.mmaxa[d] = 1.25f;
        h.smaxc[d] = 3.5f;
        h.smaxa[d] = 3.25f;
        // These fit the maximum stored below: 7.5 − 0.75 = 6.75. The 1.0 lies above the 0.75 of
        // the next line, so the elastic cases with a limit have a value that is cut down.
        h.MmaxHoseiMae[d] = 7.5f;
        h.MmaxHoseichiHari[d] = 1.0f;
        h.MmaxHoseichi10[d] = 0.75f;
        h.MmaxHoseichi[d] = 0.75f;
    }
    h.SmaxX[1] = c.x1;
    h.SmaxX[2] = c.x2;
    // All three slots are filled, the shared one included, because a case may print per direction
    // or for a common section.
    for (int j = 0; j < 3; ++j) {
        h.Mmax[j] = 6.75f;
        h.Smax[j] = 20.5f;
    }
    h.Kyoyou[2] = 6;
    h.Kyoyou[3] = 0.39f;
    h.Kyoyou[5] = 1.2f;
    h.Kyoyou[6] = 180;
    for (auto& k : st.DanmenKekka) {
        k.TekkinName = QStringLiteral("D13");
        k.TekkinNum = 4;
        k.TekkinAs = 506.8f;
        k.TekkinAsReq = 126.7f;
        k.ValueU = 40;
        k.TekkinNameDash = QStringLiteral("D10");
        k.TekkinNumDash = 2;
        k.TekkinAsDash = 142.7f;
        k.TekkinAsReqDash = 71.33f;
        k.Sigmas = 150;
        k.SigmasDash = 60;
        k.Sigmac = 5.5f;
        k.Tauc = 0.3f;
        k.Tauo = 1.0f;
        // An empty name stands for no stirrups here; the count, area and spacing are set
        // regardless.
        k.StirrupName = c.stirrups ? QStringLiteral("D10") : QString();
        k.StirrupNum = 2;
        k.StirrupAs = 71.33f;
        k.StirrupPitch = 200;
        k.Sc = 15000;
        k.Sv = 5000;
        k.AsBar = 100;
        k.Value23 = 0.0021f;
        k.P = 0.0073f;
        k.K = 0.35f;
        k.J = 0.883f;
        k.M = 24;
        k.X = 80.5f;
    }
    // The stirrup range the spacing is compared with.
    st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    st.CurStirrupRange->MinLen = 100;
    st.CurStirrupRange->MaxLen = 300;
}

TEST_F(NoriChecks, HarnessOverEveryLayoutAndTemplate)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    // This override outlives the test unless it is undone, hence the call with an empty path after
    // the harness run.
    paths::setProgramFolderForTests(delivered);
    reporttest::HarnessOptions o;
    o.walk = &forcesAndChecks;
    // TV_SOURCE_DIR has to be set for the run. If it is not, it reads as an empty text and the
    // path becomes /data/HanData/form.
    o.sourceFolder = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form");
    o.formFolder = delivered + QStringLiteral("/HanData/form/");
    o.dataPath = delivered + QStringLiteral("/HanData/");
    QList<reporttest::ReportCase> cases;
    // The inner lambda copies the frame. It runs later, inside the harness, when the loop variable
    // or temporary passed as c is already gone.
    const auto add = [&](const QString& name, const CheckFrame& c) {
        cases.append({name, [=](mSubHanryoku::ModuleState& s) { setUpCheckFrame(s, c); }});
    };
    // Frames on supports: every span count and shear position of both
    // directions, with each bar and shear variant.
    const float counts[] = {0, 1, 2, 3, 5};
    // The counter spreads the variants over the ten frames instead of multiplying them out. Frame
    // 6, for instance, has n = 3 and x = 0 and gets haikin 0, no stirrups because 6 divides by 3,
    // sendanOuryoku (6 / 2) % 2 = 1 and sendan (6 / 4) % 2 = 1.
    int i = 0;
    for (float n : counts) {
        for (float x : {0.f, 0.3f}) {
            CheckFrame c;
            c.n1 = n;
            c.n2 = n;
            c.x1 = x;
            c.x2 = x;
            c.haikin = int16_t(i % 2);
            c.stirrups = i % 3 != 0;
            c.sendanOuryoku = int16_t((i / 2) % 2);
            c.sendan = int16_t((i / 4) % 2);
            add(QStringLiteral("supports n %1 x %2").arg(n).arg(x), c);
            ++i;
        }
    }
    add(QStringLiteral("supports vertical"), {.buntan = 1, .danmen = 1});
    add(QStringLiteral("supports horizontal"), {.buntan = 2, .haikin = 1});
    // Elastic model: every page plan, correction and shear position.
    add(QStringLiteral("elastic both"), {.kouzou = 1, .hosei = 1, .limit = 1, .x1 = 0.4f, .x2 = 0.4f});
    add(QStringLiteral("elastic shared"), {.kouzou = 1, .sharing = 1, .hosei = 1});
    add(QStringLiteral("elastic per direction"), {.kouzou = 1, .danmen = 1, .haikin = 1, .sendanOuryoku = 1});
    add(QStringLiteral("elastic vertical"), {.kouzou = 1, .buntan = 1, .x1 = 0.2f, .stirrups = false});
    add(QStringLiteral("elastic horizontal"), {.kouzou = 1, .buntan = 2, .hosei = 1, .limit = 1, .sendan = 1});
    const QStringList findings = reporttest::checkReportCases(cases, o);
    // Put back before the result is judged, so that later tests do not read from the delivered
    // folder.
    paths::setProgramFolderForTests(QString());
    // An empty list means success. The findings of all cases are joined into one message, so a
    // single run shows everything that is wrong.
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

} // namespace
} // namespace kovo
