// The bearing-stress, anchor-plate and lap-joint chapters of the frame
// reports on both routes: layouts by section and area, the plate pages of
// every plate type with the primed case and D1 = D2, the SSL moments, both
// lap-joint forms with and without stirrups, and the harness over every
// layout and template of these chapters.

#include "report_nori_support.h"
#include "report_support.h"

#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_plate.h"
#include "reaction/report/content/nori_tugite.h"
#include "reaction/report/prnrtn.h"

#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"

#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/datatree.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kovo {
namespace {

using namespace noritest;

// Fixture for the plate, bearing and lap-joint pages. Tests here write into the shared
// mSubHanryoku state, for example Report.LayoutFolder, so it is reset before and after a test; a
// value left behind would otherwise reach the next one.
class NoriPlates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first because the context has to be laid over a fresh state; in the
        // other order the reset could undo it.
        mSubHanryoku::resetState();
        setContext(1, 1);
    }
    void TearDown() override { mSubHanryoku::resetState(); }
};

// Runs one chapter into an empty script and hands the script back for inspection. The unit goes
// both to the script and to the walk, so the two cannot disagree; 2 stands for SI and 1 for
// gravitational units.
ReportScript plateRun(ChapterWalk walk, const ReportValues& v, Route route, int16_t unit = 2)
{
    ReportScript s(route, unit);
    // The chapter runs here on its own, so its section number has to be in the script before the
    // walk starts.
    s.ReportSectionNo = 6;
    walk(v, route, unit, s);
    return s;
}

// Joins the placements into one string, so that a whole page sequence is compared at once: a stem,
// where given an @ with its position, and "|" where a sheet ends, as in "N191_KTB N191_KTB_1@0 |".
QString platePages(const ReportScript& s)
{
    return placements(s).join(QLatin1Char(' '));
}

// value() gives an empty string for a field that was not written, so an expected QString() accepts
// an unwritten field as well as a blank one. Trimming drops the padding around the printed
// numbers.
QString trimmedFill(const ReportScript& s, const QString& stem, const QString& field)
{
    return fills(s, stem).value(field).trimmed();
}

// The pictures and text boxes of a script: "field=name".
QStringList pictures(const ReportScript& s)
{
    // The entries keep the order of the script, so a joined list also fixes that the text box with
    // the force's name comes before the picture.
    QStringList out;
    for (const ScriptOp& op : s.ops())
        if (op.kind == ScriptOp::Picture || op.kind == ScriptOp::TextBox)
            out << op.field + QLatin1Char('=') + op.text;
    return out;
}

// Values of a frame that passes the bearing and KTB checks exactly at their limits, so that a
// small change in one field turns a verdict. Plate 0 is the association plate, 1 SEEE, 2 KTB and 3
// SSL; a test overwrites the few fields it is about.
ReportValues plateValues(int16_t plate, int16_t hosei = 0)
{
    ReportValues v = values({.pplate = plate});
    // The report values count this setting from 1 while the test tables count it from 0: hosei 1
    // is stored as 2 and selects the primed force and pictures.
    v.intHosei = int16_t(hosei + 1);
    v.intType_Menseki = 1;
    // The two forces differ on purpose: a printed 310.5 shows that the corrected force was used, a
    // printed 300.0 the uncorrected one.
    v.dblSekkeiAnchor = 300;
    v.dblHoseiAnchor = 310.5;
    v.dblSigmack = 18;
    v.dblShiatsu2 = 150;
    // Printed as D1. Together with D2, the 60 in dblPNut, it decides whether the plate bends: 90 >
    // 60 does, 60 against 60 does not.
    v.dblShiatsu3 = 90;
    v.dblS_A = 900;
    v.dblS_AA = 161;
    v.dblS_Sba1 = 6.5;
    v.dblS_Sba2 = 9;
    // The smaller of the two values above, 6.5 and 9. The bearing stress on the next line equals
    // it, so the check sits right on its ≦ edge.
    v.dblS_Sba = 6.5;
    v.dblS_Sb = 6.5;
    v.dblPHaba = 150;
    v.dblPNut = 60;
    v.dblPAna = 40;
    v.dblPAtsusa = 22;
    v.dblP_Ssa = 140;
    v.dblP_Tsa = 80;
    v.dblP_p = 1380;
    v.dblP_M = 2900;
    v.dblP_td = 18.6;
    v.dblP_Ss = 188.5;
    v.dblPKTB_As = 4147;
    // The KTB shear stress and the bending stress of 140 below lie exactly at their limits; 140.1
    // is already OUT.
    v.dblPKTB_Tau = 80;
    v.dblPKTB_M = 450;
    v.dblPKTB_Z = 806;
    v.dblPKTB_Sigma = 140;
    v.sngPSayou = 120;
    v.sngP_Ps = 17.684f;
    v.sngPPoason = 0.3f;
    v.sngPAncplateAna = 50;
    // Equal moments on purpose: the SSL page has to settle the tie, and it takes the radial moment
    // with its radius of 25, not the 31 of the other one.
    v.sngP_MaxMr = 5210;
    v.sngP_MaxMt = 5210;
    v.sngP_MaxMrR = 25;
    v.sngP_MaxMtR = 31;
    v.sngP_Needh = 15;
    return v;
}

// The layout number follows the two settings as 1 + 2 × danmen + menseki: danmen 1 with menseki 0
// gives N171_3. The table moves hosei along with menseki, and the printed force name turns from Td
// to Td' with it.
TEST_F(NoriPlates, BearingPageByLayoutForceAndUnits)
{
    struct Case {
        int16_t danmen, menseki, hosei;
        const char* stem;
        const char* name;
    } const cases[] = {
        {0, 0, 0, "N171_1", "Td"}, {0, 1, 1, "N171_2", "Td'"}, {1, 0, 0, "N171_3", "Td"}, {1, 1, 1, "N171_4", "Td'"}};
    for (const Case& c : cases) {
        ReportValues v = plateValues(0, c.hosei);
        v.intType_Danmen = int16_t(c.danmen + 1);
        v.intType_Menseki = int16_t(c.menseki + 1);
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = plateRun(&PrnNori::PrintShiatsu, v, route);
            EXPECT_EQ(platePages(s), QStringLiteral("%1 |").arg(QLatin1String(c.stem)));
            const QString stem = QLatin1String(c.stem);
            // The force the check used, under the name of the setting.
            EXPECT_EQ(trimmedFill(s, stem, QStringLiteral("Td")), QStringLiteral("310.5"));
            EXPECT_EQ(trimmedFill(s, stem, QStringLiteral("Td名")), QString::fromUtf8(c.name));
            EXPECT_EQ(trimmedFill(s, stem, QStringLiteral("比較1")), QStringLiteral("≦"));
            EXPECT_EQ(trimmedFill(s, stem, QStringLiteral("判定1")), QStringLiteral("OK"));
            EXPECT_EQ(trimmedFill(s, stem, QStringLiteral("Kigou")), QStringLiteral("σ"));
        }
    }
    // Gravitational units: the formula lengths in cm, the table lengths in mm;
    // a stress above the allowable one fails.
    ReportValues v = plateValues(0);
    // One last digit above the 6.5 of dblS_Sba, which is enough to turn ≦ into ＞.
    v.dblS_Sb = 6.51;
    setContext(1, 0);
    for (Route route : {Route::Paper, Route::Document}) {
        const ReportScript s = plateRun(&PrnNori::PrintShiatsu, v, route, 1);
        // One length of 150 mm appears in two places of the page: u_1 keeps it in mm as 150, u_2
        // gives it in cm as 15.0.
        EXPECT_EQ(trimmedFill(s, QStringLiteral("N171_1"), QStringLiteral("u_1")), QStringLiteral("150"));
        EXPECT_EQ(trimmedFill(s, QStringLiteral("N171_1"), QStringLiteral("u_2")), QStringLiteral("15.0"));
        EXPECT_EQ(trimmedFill(s, QStringLiteral("N171_1"), QStringLiteral("比較1")), QStringLiteral("＞"));
        EXPECT_EQ(trimmedFill(s, QStringLiteral("N171_1"), QStringLiteral("Kigou")), QStringLiteral("f'"));
        EXPECT_EQ(trimmedFill(s, QStringLiteral("N171_1"), QStringLiteral("（kgf／cm")), QStringLiteral("(kgf/cm"));
    }
}

// The plate type picks the pages: 0 and 1 take one layout, 2 a shear part and a bending part on
// one sheet, 3 three sheets. A type outside these, 9 in the table, places nothing and draws no
// picture.
TEST_F(NoriPlates, PlatePagesByTypeAndPrime)
{
    struct Case {
        int16_t plate, hosei;
        double d1;
        const char* pages;
        // For types 0 and 1 the document route writes the force's name into a text box ahead of
        // the picture; on paper the picture stands alone. The primed case swaps the picture for
        // the one with ' in its name.
        const char* paperPictures;
        const char* docPictures;
    } const cases[] = {
        {0, 0, 90, "N191_1 |", "IMAGE=BMP\\Report\\アンカー協会.emf",
         "#Td名_1#=Td IMAGE=BMP\\Report\\アンカー協会.emf"},
        {0, 1, 90, "N191_1 |", "IMAGE=BMP\\Report\\アンカー協会'.emf",
         "#Td名_1#=Td' IMAGE=BMP\\Report\\アンカー協会'.emf"},
        {1, 1, 90, "N191_2 |", "IMAGE=BMP\\Report\\SEEE'.emf", "#Td名_1#=Td' IMAGE=BMP\\Report\\SEEE'.emf"},
        // The KTB method takes Td itself: no text box names the reduced force.
        {2, 0, 90, "N191_KTB N191_KTB_1@0 |", "プレート図=Form\\KTBPlate1.emf", "プレート図=Form\\KTBPlate1.emf"},
        {2, 1, 60, "N191_KTB N191_KTB_2@0 |", "プレート図=Form\\KTBPlate2.emf", "プレート図=Form\\KTBPlate2.emf"},
        {3, 0, 90, "N191_SSLAncPlate2 | N191_SSLAncPlate3 | N191_SSLAncPlate4 |", "プレート図=Form\\SSL.emf",
         "プレート図=Form\\SSL.emf"},
        {9, 0, 90, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        ReportValues v = plateValues(c.plate, c.hosei);
        // D2 stays at the 60 of plateValues. D1 90 therefore gives N191_KTB_1 with KTBPlate1, and
        // D1 60, the equal case, gives N191_KTB_2 with KTBPlate2.
        v.dblShiatsu3 = c.d1;
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = plateRun(&PrnNori::PrintAncPlate, v, route);
            EXPECT_EQ(platePages(s), QString::fromUtf8(c.pages));
            EXPECT_EQ(pictures(s).join(QLatin1Char(' ')),
                      QString::fromUtf8(route == Route::Paper ? c.paperPictures : c.docPictures));
        }
    }
}

TEST_F(NoriPlates, StandardPlateFields)
{
    // u_2 in cm in gravitational units; the nut and the hole on the SEEE
    // plate only; no moment: the sentence.
    for (Route route : {Route::Paper, Route::Document}) {
        ReportValues v = plateValues(1);
        v.dblP_td = 1.86; // cm in gravitational units
        const ReportScript g = plateRun(&PrnNori::PrintAncPlate, v, route, 1);
        const auto f = fills(g, QStringLiteral("N191_2"));
        EXPECT_EQ(f.value(QStringLiteral("u_2")).trimmed(), QStringLiteral("15.0"));
        EXPECT_EQ(f.value(QStringLiteral("D2_2")).trimmed(), QStringLiteral("6.0"));
        EXPECT_EQ(f.value(QStringLiteral("Td")).trimmed(), QStringLiteral("310.50"));
        // The routes name this field differently and pad the equals sign differently, three blanks
        // in front on paper and two in the document. The value is compared untrimmed, so the
        // padding is part of what is checked.
        const QString tdash = route == Route::Paper ? QStringLiteral("tdash") : QStringLiteral("tdash_1");
        EXPECT_EQ(f.value(tdash), (route == Route::Paper ? QStringLiteral("   =   ") : QStringLiteral("  =   "))
                                      + QStringLiteral("18.6  (mm)"));
        // In SI the required thickness is already in mm, so the same 18.6 mm is stored as 18.6 and
        // not as 1.86.
        v.dblP_td = 18.6;
        const ReportScript si = plateRun(&PrnNori::PrintAncPlate, v, route, 2);
        EXPECT_EQ(fills(si, QStringLiteral("N191_2")).value(QStringLiteral("D1_2")).trimmed(), QStringLiteral("90"));
        v = plateValues(0);
        // The sentence hangs on the zero moment alone: D1 is still 90 and D2 still 60 here, so a
        // page that looked at the diameters would print a thickness instead.
        v.dblP_M = 0;
        const auto a = fills(plateRun(&PrnNori::PrintAncPlate, v, route, 2), QStringLiteral("N191_1"));
        EXPECT_EQ(a.value(tdash), QStringLiteral("(D1－D2) ≦ 0 より、曲げモーメントは発生しない。"));
        EXPECT_FALSE(a.contains(QStringLiteral("D2_1")));
    }
}

// The plate used against the required thickness: below it fails, at or
// above it passes, also where the single-precision values differ in their
// last bits; in gravitational units t' (cm) is compared in mm. Without
// bending or without a required thickness the page gives no verdict.
TEST_F(NoriPlates, StandardPlateThicknessVerdict)
{
    // t is the plate used, in mm under both units. tReq is in mm for unit 2 and in cm for unit 1:
    // 2.86 is compared as 28.6 mm and passes against 28.6, 2.87 as 28.7 mm and fails. m is the
    // bending moment, 0 for a plate that does not bend.
    struct Case {
        int16_t plate, unit;
        double t, tReq, m;
        // The less-than sign is full-width on paper and plain "<" in the document, while ≧ is the
        // same on both routes.
        const char* paperMark;
        const char* docMark;
        const char* verdict;
    } const cases[] = {
        {0, 2, 28, 28.5, 2900, "＜", "<", "OUT"},
        {0, 2, 32, 28.4, 2900, "≧", "≧", "OK"},
        {1, 2, 28, 28, 2900, "≧", "≧", "OK"},
        {1, 2, 20, 21.3, 2900, "＜", "<", "OUT"},
        {1, 2, 20, 0, 0, "", "", ""},
        {0, 2, 20, 0, 2900, "", "", ""},
        {0, 2, 28.6, 28.6, 2900, "≧", "≧", "OK"},
        {0, 1, 20, 2.9, 2900, "＜", "<", "OUT"},
        {1, 1, 28.6, 2.86, 2900, "≧", "≧", "OK"},
        {0, 1, 28.6, 2.87, 2900, "＜", "<", "OUT"},
        {0, 1, 20, 0, 2900, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plate << " " << c.t << " " << c.tReq);
        ReportValues v = plateValues(c.plate);
        // As the calculation stores them: in single precision.
        v.dblPAtsusa = float(c.t);
        // In single precision 28.6 is held as about 28.60000038, and 2.86 × 10 comes to about
        // 28.59999895. The equal row in cm thus compares two numbers that differ in their last
        // bits and still has to print ≧.
        v.dblP_td = float(c.tReq);
        v.dblP_M = c.m;
        const QString stem = c.plate == 0 ? QStringLiteral("N191_1") : QStringLiteral("N191_2");
        for (Route route : {Route::Paper, Route::Document}) {
            const auto f = fills(plateRun(&PrnNori::PrintAncPlate, v, route, c.unit), stem);
            EXPECT_EQ(f.value(QStringLiteral("比較1")),
                      QString::fromUtf8(route == Route::Paper ? c.paperMark : c.docMark));
            EXPECT_EQ(f.value(QStringLiteral("判定1")), QString::fromUtf8(c.verdict));
        }
    }
}

TEST_F(NoriPlates, KtbAndSslChecks)
{
    for (Route route : {Route::Paper, Route::Document}) {
        const bool paper = route == Route::Paper;
        // Equal stresses pass; the uncorrected force is printed.
        ReportValues v = plateValues(2, 1);
        ReportScript s = plateRun(&PrnNori::PrintAncPlate, v, route);
        auto f = fills(s, QStringLiteral("N191_KTB"));
        EXPECT_EQ(f.value(QStringLiteral("Td")).trimmed(), QStringLiteral("300.0"));
        // Several fields of the KTB pages carry the suffix _1 on paper and have none in the
        // document.
        EXPECT_EQ(f.value(paper ? QStringLiteral("tau_1") : QStringLiteral("tau")).trimmed(), QStringLiteral("80.0"));
        EXPECT_EQ(f.value(QStringLiteral("FugouTau")), QStringLiteral("≦"));
        EXPECT_EQ(f.value(QStringLiteral("HanteiTau")), QStringLiteral("OK"));
        f = fills(s, QStringLiteral("N191_KTB_1"));
        EXPECT_EQ(f.value(paper ? QStringLiteral("Sigma_1") : QStringLiteral("Sigma")).trimmed(), QStringLiteral("140.0"));
        EXPECT_EQ(f.value(QStringLiteral("HanteiSigma")), QStringLiteral("OK"));
        v.dblPKTB_Sigma = 140.1;
        f = fills(plateRun(&PrnNori::PrintAncPlate, v, route), QStringLiteral("N191_KTB_1"));
        EXPECT_EQ(f.value(QStringLiteral("FugouSigma")), QStringLiteral("＞"));
        EXPECT_EQ(f.value(QStringLiteral("HanteiSigma")), QStringLiteral("OUT"));

        // SSL: equal moments take the radial one.
        v = plateValues(3);
        // This script, run with equal moments, is read again further down for the sheets
        // N191_SSLAncPlate3 and N191_SSLAncPlate2, after v has been changed for other runs.
        s = plateRun(&PrnNori::PrintAncPlate, v, route);
        f = fills(s, QStringLiteral("N191_SSLAncPlate4"));
        EXPECT_EQ(f.value(QStringLiteral("判定")), QStringLiteral("≧"));
        EXPECT_EQ(f.value(QStringLiteral("Bunshi")), QStringLiteral("6 × 5210　×　1.5"));
        // Now 5300 against 5210: the sign between the two moments turns and Mmax takes the larger,
        // tangential one.
        v.sngP_MaxMt = 5300;
        f = fills(plateRun(&PrnNori::PrintAncPlate, v, route), QStringLiteral("N191_SSLAncPlate4"));
        EXPECT_EQ(f.value(QStringLiteral("判定")), paper ? QStringLiteral("＜") : QStringLiteral("<"));
        EXPECT_EQ(f.value(QStringLiteral("Mmax")).trimmed(), QStringLiteral("5300"));
        // The plate used against the thickness worked out: equal passes.
        struct Thickness {
            double used;
            float needed;
            const char* mark;
            const char* judge;
        } const thicknesses[] = {{25, 25.0f, "≧", "OK"}, {25, 25.4f, paper ? "＜" : "<", "OUT"}};
        // 必要厚 prints 25 in both rows because 25.4 is rounded for the page, but the verdict uses
        // the unrounded number: 25 against 25.4 is OUT although the page shows 25 twice.
        for (const Thickness& t : thicknesses) {
            v.dblPAtsusa = t.used;
            v.sngP_Needh = t.needed;
            f = fills(plateRun(&PrnNori::PrintAncPlate, v, route), QStringLiteral("N191_SSLAncPlate4"));
            EXPECT_EQ(f.value(QStringLiteral("必要厚")).trimmed(), QStringLiteral("25"));
            EXPECT_EQ(f.value(QStringLiteral("比較1")), QString::fromUtf8(t.mark));
            EXPECT_EQ(f.value(QStringLiteral("判定1")), QString::fromUtf8(t.judge));
        }
        // Back to the run with equal moments. The length that the sheet before prints as a = 90
        // with its half 45 appears on this one as a = 45.
        f = fills(s, QStringLiteral("N191_SSLAncPlate3"));
        EXPECT_TRUE(f.value(QStringLiteral("HankeiHoukou")).endsWith(QStringLiteral("r は、25 mm であり、その時(Mr)maxは次式の通りである。")));
        EXPECT_EQ(f.value(QStringLiteral("a")).trimmed(), QStringLiteral("45"));
        EXPECT_EQ(f.value(QStringLiteral("b")).trimmed(), QStringLiteral("25"));
        f = fills(s, QStringLiteral("N191_SSLAncPlate2"));
        EXPECT_EQ(f.value(QStringLiteral("a")).trimmed(), QStringLiteral("90"));
        EXPECT_EQ(f.value(QStringLiteral("aPer2")).trimmed(), QStringLiteral("45"));
    }
}

// The bending part of the KTB page continues its sheet without a position
// of its own: on paper it must stand below the shear part, never over the
// chapter title, whether the plate bends (D1 > D2) or not.
TEST_F(NoriPlates, KtbBendingPartStandsBelowTheShearPart)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    // This test replays the script through the real layouts, since the extents compared below come
    // from the placed forms and not from the script.
    mSubHanryoku::state().Report.LayoutFolder = delivered + QStringLiteral("/HanData/form/");
    // D1 below, equal to and above the D2 of 125 set below; 125 itself counts as not bending.
    for (double d1 : {89.0, 125.0, 160.0}) {
        SCOPED_TRACE(d1);
        ReportValues v = plateValues(2);
        v.dblPNut = 125;
        v.dblShiatsu3 = d1;
        const ReportScript s = plateRun(&PrnNori::PrintAncPlate, v, Route::Paper);
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        PrnRtn::Replay(s, engine);
        const QList<report::Page> pages = engine.pages();
        // Set this variable to look at the sheets as PDF files; without it nothing is written.
        const QString keep = qEnvironmentVariable("TV_REPORT_PAGES_DIR");
        if (!keep.isEmpty())
            reportrender::writePdf(pages, keep + QStringLiteral("/ktb-plate-d1-%1.pdf").arg(d1));
        ASSERT_EQ(pages.size(), 1);
        const QList<report::PageBlock>& blocks = pages.front().blocks;
        ASSERT_EQ(blocks.size(), 2);
        // The bending form needs D1 strictly above 125, so of the three diameters 160 alone gives
        // N191_KTB_1.
        EXPECT_EQ(blocks[1].form, d1 > 125 ? QStringLiteral("N191_KTB_1.jfm") : QStringLiteral("N191_KTB_2.jfm"));
        // Positions grow downwards: the second block has to start at or below the end of the
        // first, and end before the sheet does.
        EXPECT_GE(blocks[1].extent.top(), blocks[0].extent.bottom());
        EXPECT_LE(blocks[1].extent.bottom(), pages.front().paper.height());
    }
    paths::setProgramFolderForTests(QString());
}

// A check whose inputs were missing did not run: no Aa (so no sigma-ba
// either), no Td' (sigma-b 0), a KTB plate without its shear area. Such a
// page prints neither the comparison nor a verdict, never "OK".
TEST_F(NoriPlates, ChecksThatDidNotRunPrintNoVerdict)
{
    for (Route route : {Route::Paper, Route::Document}) {
        ReportValues v = plateValues(0);
        v.dblS_AA = 0;
        v.dblS_Sba1 = v.dblS_Sba2 = v.dblS_Sba = 0;
        v.dblS_Sb = 0;
        ReportScript s = plateRun(&PrnNori::PrintShiatsu, v, route);
        EXPECT_EQ(trimmedFill(s, QStringLiteral("N171_2"), QStringLiteral("比較1")), QString());
        EXPECT_EQ(trimmedFill(s, QStringLiteral("N171_2"), QStringLiteral("判定1")), QString());
        v = plateValues(0);
        v.dblHoseiAnchor = 0;
        v.dblS_Sb = 0;
        s = plateRun(&PrnNori::PrintShiatsu, v, route);
        EXPECT_EQ(trimmedFill(s, QStringLiteral("N171_2"), QStringLiteral("判定1")), QString());

        v = plateValues(2);
        v.dblPKTB_As = 0;
        // A stress of 0 would satisfy ≦ against its limit, so the blank sign and verdict show that
        // the page does not judge by the stress alone.
        v.dblPKTB_Tau = 0;
        s = plateRun(&PrnNori::PrintAncPlate, v, route);
        EXPECT_EQ(fills(s, QStringLiteral("N191_KTB")).value(QStringLiteral("FugouTau")), QString());
        EXPECT_EQ(fills(s, QStringLiteral("N191_KTB")).value(QStringLiteral("HanteiTau")), QString());
    }
}

// The two coefficients the lap-joint pages are tested with: f'ck 18 and a concrete factor of 1.3,
// which the page prints as 1.30.
std::shared_ptr<CDataSeinouKeisuu> keisuu()
{
    auto k = std::make_shared<CDataSeinouKeisuu>();
    k->fck = 18;
    if (k->GammaKeisuu)
        k->GammaKeisuu->setGammaC(1, 1.3f);
    return k;
}

TEST_F(NoriPlates, LapJointsOfBothMethods)
{
    // Allowable stresses: the bars of the designed direction.
    ReportValues v = values({.buntan = 2});
    // Entries 0 and 1 are alike, so a printed 16.0 and 600 can only come from entry 2, the
    // direction chosen by buntan = 2.
    v.dblSelPhi = {13, 13, 16};
    v.dblSelLd = {488, 488, 600};
    for (Route route : {Route::Paper, Route::Document}) {
        for (int16_t unit : {1, 2}) {
            const ReportScript s = plateRun(&PrnNori::PrintTugite, v, route, unit);
            // The document route gives no closing "|" for this chapter, unlike paper.
            EXPECT_EQ(platePages(s), route == Route::Paper ? QStringLiteral("NTugite |") : QStringLiteral("NTugite"));
            const auto f = fills(s, QStringLiteral("NTugite"));
            // The diameter with its decimal, as the lap length uses it.
            EXPECT_EQ(f.value(QStringLiteral("φ")).trimmed(), QStringLiteral("16.0"));
            EXPECT_EQ(f.value(QStringLiteral("ld")).trimmed(), QStringLiteral("600"));
            EXPECT_EQ(f.value(QStringLiteral("σsa")).trimmed(), QStringLiteral("180.0"));
            EXPECT_EQ(f.value(QStringLiteral("τoa")).trimmed(), QStringLiteral("1.20"));
        }
    }
    // Limit states: pages and positions with and without stirrups; the cap
    // line above 3.2 only.
    struct Case {
        bool stirrups;
        float fbod;
        const char* paper;
        bool cap;
    } const cases[] = {
        {true, 3.2f, "NTugiteSeinou1 NTugiteSeinou2@9400 NTugiteSeinou3@12300 NTugiteSeinou4@15300 "
                     "NTugiteSeinou6@18800 |", false},
        {false, 3.21f, "NTugiteSeinou1 NTugiteSeinou3@9800 NTugiteSeinou5@12800 NTugiteSeinou6@16300 |", true},
    };
    // With stirrups the chapter gains NTugiteSeinou2 and prints NTugiteSeinou4 where it otherwise
    // prints NTugiteSeinou5. What follows moves as a block: from NTugiteSeinou3 on, the steps are
    // 3000 and then 3500 in both rows.
    for (const Case& c : cases) {
        setContext(1, 0, false, {}, c.stirrups);
        ReportValues w = values();
        w.objSeinouItem = candidate(1, 3, 150);
        // The candidate brings its own bond strength; the next line puts it at the limit of 3.2 or
        // just above, which is all the cap line depends on here.
        w.objSeinouItem->ResTugite->fbodCalc = c.fbod;
        w.objSeinouKeisuu = keisuu();
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = plateRun(&PrnNori::PrintTugite, w, route);
            QString expected = QString::fromUtf8(c.paper);
            // Drops the final " |", which the document route does not have.
            if (route == Route::Document)
                expected.chop(2);
            EXPECT_EQ(platePages(s), expected);
            const auto f = fills(s, QStringLiteral("NTugiteSeinou1"));
            EXPECT_EQ(f.contains(QStringLiteral("fbod_Ans")), c.cap);
            EXPECT_EQ(f.value(QStringLiteral("fbod")), c.stirrups ? QStringLiteral("3.200") : QStringLiteral("3.210"));
            EXPECT_EQ(f.value(QStringLiteral("Gammac")), QStringLiteral("1.30"));
        }
    }
    // The limit itself is not capped: the comparison is strict, so 3.2 stays as computed and 3.21
    // is cut.
    EXPECT_FALSE(PrnNori::bondStrengthCapped(3.2f));
    EXPECT_TRUE(PrnNori::bondStrengthCapped(3.21f));
}

// The bearing, plate and lap-joint chapters as the driver calls them.
void platesAndJoints(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    // The harness calls this walk directly, so the section number is set here, the same 6 as in
    // plateRun.
    s.ReportSectionNo = 6;
    PrnNori::PrintShiatsu(v, route, unit, s);
    PrnNori::PrintAncPlate(v, route, unit, s);
    PrnNori::PrintTugite(v, route, unit, s);
}

// One frame of the harness, named by what differs from the default. The settings count from 0 as
// in typHanInf. waku 0 makes it a limit-state frame, as in limitStateCase of the limit-state
// tests, and then the stirrups change the lap-joint pages.
struct PlateFrame {
    int16_t plate = 0, danmen = 0, menseki = 0, hosei = 0, waku = 1;
    float d1 = 90, pm = 2900;
    bool stirrups = true;
};

// Puts into the module state the inputs and results that plateValues puts straight into
// ReportValues, so the harness also covers the way from the state to the pages. Results of both
// design methods are filled in, whichever one c.waku selects.
void setUpPlateFrame(mSubHanryoku::ModuleState& st, const PlateFrame& c)
{
    typHanInf& h = st.HanInf;
    h.Type_Han = 0;
    h.WakuCalcType = c.waku;
    h.PPlate = c.plate;
    h.Type_Danmen = c.danmen;
    h.Type_Menseki = c.menseki;
    h.Hosei = c.hosei;
    h.SekkeiAnchor = 300;
    h.HoseiAnchor = 310;
    // These entries count from 1: 18 is the concrete strength, 150 and c.d1 are the two lengths
    // that plateValues keeps in dblShiatsu2 and dblShiatsu3.
    h.Shiatsu[1] = 18;
    h.Shiatsu[2] = 150;
    h.Shiatsu[3] = c.d1;
    h.S_A = 900;
    h.S_AA = 161;
    h.S_Sba1 = 6.5f;
    h.S_Sba2 = 9;
    h.S_Sba = 6.5f;
    h.S_Sb = 6;
    h.PHaba = 150;
    h.PNut = 60;
    h.PAna = 40;
    h.PAtsusa = 22;
    h.P_Ssa = 140;
    h.P_Tsa = 80;
    h.P_p = 1380;
    h.P_M = c.pm;
    h.P_td = 18.6f;
    h.P_Ss = 188;
    h.PKTB_As = 4000;
    h.PKTB_Tau = 70;
    h.PKTB_M = 450;
    h.PKTB_Z = 806;
    h.PKTB_Sigma = 120;
    h.PSayou = 120;
    h.P_Ps = 17.5f;
    h.PPoason = 0.3f;
    h.PAncplateAna = 50;
    h.P_MaxMr = 5210;
    h.P_MaxMt = 5000;
    h.P_MaxMrR = 25;
    h.P_MaxMtR = 31;
    h.p_Needh = 15;
    for (int d = 1; d <= 2; ++d)
        h.DanmenKeijou(d, 1) = 300;
    // The allowable stresses that the lap-joint page prints as τoa and σsa.
    h.Kyoyou[5] = 1.2f;
    h.Kyoyou[6] = 180;
    // The entries all get the same bar, so the page finds a diameter of 13 and a lap of 488
    // whichever direction it reads.
    for (auto& k : st.DanmenKekka) {
        k.Phi = 13;
        k.Ld = 488;
    }
    st.CurSeinouKeisuu = keisuu();
    st.ReportSeinouItem = candidate(1, 3, 150);
    CResSeinouItem& item = *st.ReportSeinouItem;
    item.ResTekkinInf->c = 40;
    item.ResTekkinInf->a = 55;
    item.ResMoment->fyd = 345;
    // Below the limit of 3.2, so these frames leave the cap line out; that is why its three fields
    // are listed as unwritten in the harness options.
    item.ResTugite->fbodCalc = 2.82f;
    item.ResTugite->fbod = 2.82f;
    item.ResTugite->c = 40;
    item.ResTugite->kc = 1.85f;
    item.ResTugite->Alpha = 0.8f;
    item.ResTugite->ld = 360;
    item.ResStirrupInf->nw = 2;
    item.ResStirrupInf->StirrupAs = 142.7f;
    st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
    st.CurStirrupRange->IsSelect = c.stirrups;
    st.Report.ReportKind = 1;
}

TEST_F(NoriPlates, HarnessOverEveryLayoutAndTemplate)
{
    const QString delivered = QDir(testsupport::deliveredFolder()).absolutePath();
    paths::setProgramFolderForTests(delivered);
    reporttest::HarnessOptions o;
    o.walk = &platesAndJoints;
    o.sourceFolder = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/HanData/form");
    o.formFolder = delivered + QStringLiteral("/HanData/form/");
    o.dataPath = delivered + QStringLiteral("/HanData/");
    // The cap line of the bond strength shows above 3.2 only.
    o.unwritten = {QStringLiteral("NTugiteSeinou1:f"), QStringLiteral("NTugiteSeinou1:Soeji"),
                   QStringLiteral("NTugiteSeinou1:fbod_Ans")};
    QList<reporttest::ReportCase> cases;
    // The stored function keeps its own copy of the frame: it runs later, inside checkReportCases,
    // when the temporary passed to add is gone.
    const auto add = [&](const QString& name, const PlateFrame& c) {
        cases.append({name, [=](mSubHanryoku::ModuleState& s) { setUpPlateFrame(s, c); }});
    };
    add(QStringLiteral("association plate"), {.plate = 0});
    add(QStringLiteral("association plate, primed, no moment"), {.plate = 0, .menseki = 1, .hosei = 1, .pm = 0});
    add(QStringLiteral("SEEE plate"), {.plate = 1, .danmen = 1, .waku = 0});
    add(QStringLiteral("SEEE plate, primed"), {.plate = 1, .danmen = 1, .menseki = 1, .hosei = 1, .waku = 0,
                                                .stirrups = false});
    add(QStringLiteral("KTB plate"), {.plate = 2});
    // D1 60 equals the 60 in PNut, which brings in the second bending layout.
    add(QStringLiteral("KTB plate, D1 = D2"), {.plate = 2, .hosei = 1, .d1 = 60});
    add(QStringLiteral("SSL plate"), {.plate = 3});
    const QStringList findings = reporttest::checkReportCases(cases, o);
    paths::setProgramFolderForTests(QString());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

} // namespace
} // namespace kovo
