// The steel reports as scripts: routing by report part and kind, the page
// sequences of both routes, the values that change with the load case, the
// section kind and the results, the section list and its further pages,
// the bracket and the pedestal chapters.

#include "steelreport_support.h"

#include "common/vb/vbnum.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"

#include <QDir>
#include <QRegularExpression>

#include <QDir>
#include "platform/report/reportengine.h"
#include "reaction/report/prnrtn.h"
#include "reaction/steel/walercheck.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"
#include "testsupport/printedformulas.h"

#include <gtest/gtest.h>

namespace kovo::steelreporttest {

namespace {

using mSubHanryoku::state;

class SteelReportWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSubHanryoku::resetState();
        setSteelSample(state());
    }
    void TearDown() override { mSubHanryoku::resetState(); }
};

const char* const kFullPart3Paper =
    "O100_1 / O111_1 / O121_1 / O123_2 / O131_1 O1323_1@19500 / O1331_1 O13313_1@16000 / O1332 / O141 / "
    "O142_1 / B161 / B162ComT B162RA / B163Com B163_1 / B161 / B162ComT B162RA / B163Com B163_1 / B151 / "
    "KD_1 / KD_2 / KD_3 KD_3_1 / KD_4 KD_4_1 /";
const char* const kFullPart3Doc =
    "O100_1 / O111_1 / O121_1 / O123_2 / O131_1 / O1323_1 / O1331_1 O13313_1 / O1332 / O141 / O142_1 / "
    "B161 / B162ComT B162RA / B163Com B163_1 / B161 / B162ComT B162RA / B163Com B163_1 / B151 / "
    "KD_1 / KD_2 / KD_3 KD_3_1 / KD_4 KD_4_1 $";

// The punching-shear and the bending formulas of the pedestal plate work with
// the anchor force their pages define ("td1 = Td = …"), on paper and in the
// document: no second name for the same force.
TEST_F(SteelReportWalk, PedestalPlateFormulasUseTheForceTheirPagesDefine)
{
    state().HaraReportPart = 4;
    state().HanInf.KD_CalcType = 0;
    const QString delivered = testsupport::deliveredFolder();
    state().DataPath = QDir(delivered).absolutePath() + QStringLiteral("/HanData/");
    state().Report.LayoutFolder = state().DataPath + QStringLiteral("form/");
    report::ReportEngine engine;
    engine.OutDevice(report::DeviceWindow);
    PrnRtn::Replay(buildSteel(Route::Paper, 1), engine);
    QStringList formula, moment;
    int defined = 0;
    for (const testsupport::PrintedLine& l : testsupport::pageLines(engine.pages())) {
        EXPECT_FALSE(l.text.contains(QStringLiteral("td2"))) << l.text.toStdString();
        defined += l.text.contains(QStringLiteral("td1 = Td =")) ? 1 : 0;
        if (l.text.contains(QStringLiteral("t2 =")) && l.text.contains(QStringLiteral("τsa")))
            formula << l.text;
        if (l.text.contains(QStringLiteral("Mmax = td")))
            moment << l.text;
    }
    EXPECT_EQ(defined, 2);
    ASSERT_EQ(formula.size(), 1) << formula.join(u'|').toStdString();
    EXPECT_TRUE(formula[0].contains(QStringLiteral("t2 = td1 × 10")));
    ASSERT_EQ(moment.size(), 1) << moment.join(u'|').toStdString();
    EXPECT_TRUE(moment[0].contains(QStringLiteral("Mmax = td1・X / 2 =")));
    EXPECT_TRUE(moment[0].contains(QStringLiteral("（td1 =")));
    for (const char* stem : {"KD_3_1", "KD_4_1"}) {
        const QString doc =
            testsupport::dumpDocxFile(delivered + QStringLiteral("/HanData/form/%1.docx").arg(QLatin1String(stem)));
        // The value marks may keep their names (#td2#); the printed text names td1.
        EXPECT_TRUE(doc.contains(QStringLiteral("td1"))) << stem << doc.toStdString();
        EXPECT_FALSE(doc.contains(QRegularExpression(QStringLiteral("(?<!#)td2")))) << stem << doc.toStdString();
    }
}

} // namespace

TEST_F(SteelReportWalk, FullReportOfPartThreeOnBothRoutes)
{
    EXPECT_EQ(shape(buildSteel(Route::Paper, 1)), QString::fromUtf8(kFullPart3Paper));
    EXPECT_EQ(shape(buildSteel(Route::Document, 1)), QString::fromUtf8(kFullPart3Doc));
    state().PrintPageNo = false;
    EXPECT_FALSE(shape(buildSteel(Route::Document, 1)).contains(u'$'));
}

TEST_F(SteelReportWalk, RoutingByPartAndKind)
{
    struct Case {
        int16_t part;
        int16_t kind;
        const char* first;  // first placed stem ("" none)
        bool waler, bracket, pedestal;
    };
    const Case cases[] = {
        {0, 1, "O100_1", true, false, false},  {1, 1, "O100_1", true, true, false},
        {2, 1, "B161", false, true, false},    {3, 1, "O100_1", true, true, true},
        {4, 1, "KD_1", false, false, true},    {0, 2, "OI100_1", true, false, false},
        {1, 2, "OI100_1", true, false, false}, {3, 2, "OI100_1", true, false, false},
        {2, 2, "B161", false, true, false},    {4, 2, "KD_1", false, false, true},
        {5, 1, "", false, false, false},       {-1, 1, "", false, false, false},
        {-1, 2, "", false, false, false},      {32767, 1, "", false, false, false},
    };
    for (const Case& c : cases) {
        for (Route route : {Route::Paper, Route::Document}) {
            state().HaraReportPart = c.part;
            const ReportScript s = buildSteel(route, c.kind);
            const QStringList placed = stems(s);
            SCOPED_TRACE(QStringLiteral("part %1 kind %2 %3")
                             .arg(c.part)
                             .arg(c.kind)
                             .arg(route == Route::Paper ? "paper" : "document")
                             .toStdString());
            EXPECT_EQ(placed.value(0), QString::fromUtf8(c.first));
            EXPECT_EQ(placed.contains(QStringLiteral("O141")) || placed.contains(QStringLiteral("OI_1")), c.waler);
            EXPECT_EQ(placed.contains(QStringLiteral("B151")), c.bracket);
            EXPECT_EQ(placed.contains(QStringLiteral("KD_1")), c.pedestal);
            // Page numbers close every document, an empty one too.
            EXPECT_EQ(shape(s).endsWith(u'$'), route == Route::Document);
        }
    }
    // Nothing but the page numbering for a report part out of range.
    state().HaraReportPart = 5;
    EXPECT_EQ(shape(buildSteel(Route::Document, 1)), QStringLiteral("$"));
}

TEST_F(SteelReportWalk, ConcentratedLoadPagesAndFields)
{
    state().HanInf.KH_Sayou = 1;
    state().HaraReportPart = 0;
    const ReportScript paper = buildSteel(Route::Paper, 1);
    EXPECT_EQ(shape(paper), QStringLiteral("OS100_1 / O111_1 / OS121_1 / O123_2 / OS131_1 OS1323@16700 / "
                                           "OS1331 OS13313@12600 / OS1332 / O141 / O142_1 /"));
    EXPECT_EQ(fillOf(paper, "OS131_1", "Pxn"), QStringLiteral("97.43"));
    EXPECT_EQ(fillOf(paper, "OS131_1", "Mxmax"), QStringLiteral("40.59"));
    EXPECT_EQ(fillOf(paper, "OS1323", "Sxl"), QStringLiteral("64.95"));
    EXPECT_EQ(fillOf(paper, "OS1323", "Sxmax"), QStringLiteral("97.43"));
    EXPECT_EQ(fillOf(paper, "OS13313", "Sxr"), QStringLiteral("58.46"));
    EXPECT_EQ(fillOf(paper, "OS1332", "Syl"), QStringLiteral("75.00"));
    for (const char* f : {"分母", "分子", "la", "lb", "a", "b", "Sx1max", "Mx1max"}) {
        EXPECT_EQ(fillOf(paper, "OS131_1", f), QStringLiteral("<none>")) << f;
        EXPECT_EQ(fillOf(paper, "OS1323", f), QStringLiteral("<none>")) << f;
    }
    // lr and lB of the concentrated load come from the supplement record.
    EXPECT_EQ(fillOf(paper, "OS100_1", "lr"), QStringLiteral("1.10"));
    EXPECT_EQ(fillOf(paper, "OS100_1", "lB"), QStringLiteral("1.40"));
    EXPECT_EQ(fillOf(paper, "O111_1", "負担1").left(10), QStringLiteral("アンカー反力が両端に"));
}

// A channel pair whose load point lies outside the two members (n = -67):
// the lower member's load and forces print negative, as their formulas give
// them, and its design forces are their magnitudes, on the moment and shear
// pages and in the stress check, on paper and in the document. Values worked
// by hand: Td 200 kN at 30 degrees, 2 spans of 2.0 m, overhangs 0.5 m, d3
// 75 mm, 380 x 100 x 10 x 16 (Zx 763, Zy 70.5 cm3), brackets 0.3 m apart.
TEST_F(SteelReportWalk, LoadPointOutsideThePairPrintsTheMagnitudes)
{
    mSubHanryoku::ModuleState& st = state();
    st.SIunit = 1;
    st.Kikaku.KozaiSS400Table[1] = {1400, 2100, 140, 210};
    st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};
    typHanInf& r = st.HanInf;
    r.KH_Td = 200;
    r.KH_alfa = 30;
    r.KH_Sayou = 0;
    r.KH_ln = 2;
    r.KH_l = 2.0f;
    r.KH_ll = r.KH_lr = 0.5f;
    r.KH_LB = 0.3f;
    r.KH_nmCalcType = 0;
    r.KH_d3 = 75;
    r.KH_Kouzai = 1;
    r.KH_KouzaiType = 0;
    r.KH_Kyoyou = 0;
    steel::SetWalerAllowables();
    st.Steel.KHResRows.assign(1, steel::typKHRes{});
    ASSERT_EQ(steel::CheckSection({380, 100, 10, 16, 0, 54.5f, 763, 70.5f}, 1, true), 0);
    st.Steel.KHResSel = st.Steel.KHResRows.front();
    st.HaraReportPart = 0;
    for (Route route : {Route::Paper, Route::Document}) {
        SCOPED_TRACE(route == Route::Paper ? "paper" : "document");
        const ReportScript out = buildSteel(route, 1);
        // w2 = 173.21 x (-67/85) x 3/5 = -81.92; span -40.96, overhang -10.24.
        EXPECT_EQ(fillOf(out, "O1331_1", "Wxm"), QStringLiteral("-81.92"));
        EXPECT_EQ(fillOf(out, "O1331_1", "Mx1max"), QStringLiteral("-40.96"));
        EXPECT_EQ(fillOf(out, "O1331_1", "Mx2max"), QStringLiteral("-10.24"));
        EXPECT_EQ(fillOf(out, "O1331_1", "Mxmax"), QStringLiteral("40.96"));
        // Overhang -81.92 x 0.5, span 5/8 x -81.92 x 2.0.
        EXPECT_EQ(fillOf(out, "O13313_1", "Sx1max"), QStringLiteral("-40.96"));
        EXPECT_EQ(fillOf(out, "O13313_1", "Sx2max"), QStringLiteral("-102.40"));
        EXPECT_EQ(fillOf(out, "O13313_1", "Sxmax"), QStringLiteral("102.40"));
        // sigma = 40.96e6/763000 + 7.50e6/70500 = 53.68 + 106.38 = 160.1 >= 140;
        // tau x = 102.40e3/3480 = 29.43 < 80.
        EXPECT_EQ(fillOf(out, "O142_1", "Mxmax"), QStringLiteral("40.96"));
        EXPECT_EQ(fillOf(out, "O142_1", "Mymax"), QStringLiteral("7.50"));
        EXPECT_EQ(fillOf(out, "O142_1", "σ"), QStringLiteral("160.1"));
        EXPECT_EQ(fillOf(out, "O142_1", "OK_1"), QStringLiteral("OUT"));
        EXPECT_EQ(fillOf(out, "O142_1", "Sxmax"), QStringLiteral("102.40"));
        EXPECT_EQ(fillOf(out, "O142_1", "τx"), QStringLiteral("29.43"));
        EXPECT_EQ(fillOf(out, "O142_1", "OK_2"), QStringLiteral("OK"));
        EXPECT_EQ(fillOf(out, "O142_1", "TEXT_4"), QStringLiteral("できない。"));
    }
    // The pages say what the maxima are: the larger magnitude of the two.
    const QString form = testsupport::deliveredFolder() + QStringLiteral("/HanData/form/");
    for (const char* stem : {"O1331_1", "O13313_1"}) {
        const QString doc = testsupport::dumpDocxFile(form + QString::fromUtf8(stem) + QStringLiteral(".docx"));
        EXPECT_TRUE(doc.contains(QStringLiteral("max(|Mx1|, |Mx2|)")) || doc.contains(QStringLiteral("max(|Sx1|, |Sx2|)")))
            << stem << doc.toStdString();
    }
}

TEST_F(SteelReportWalk, SpanCoefficientsAndOverhangMarks)
{
    state().HaraReportPart = 0;
    typHanInf& r = state().HanInf;
    r.KH_ln = 4;
    ReportScript paper = buildSteel(Route::Paper, 1);
    EXPECT_EQ(fillOf(paper, "O131_1", "分母"), QStringLiteral("9"));
    EXPECT_EQ(fillOf(paper, "O1323_1", "分子"), QStringLiteral("17"));
    EXPECT_EQ(fillOf(paper, "O1323_1", "分母"), QStringLiteral("28"));
    EXPECT_EQ(fillOf(paper, "O13313_1", "分母"), QStringLiteral("28"));
    // ll 1.0 > lr 0.5: "a" is the longer overhang, marked with the letter l
    // (ℓl, not a second script ℓ), "b" with the letter r. The four pages of
    // the overhangs all mark them so.
    for (const char* page : {"O131_1", "O1323_1", "O1331_1", "O13313_1"}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(scriptLOf(paper, page), QStringList({"エル"}));
        EXPECT_EQ(fillOf(paper, page, "a"), QStringLiteral("l"));
        EXPECT_EQ(fillOf(paper, page, "b"), QStringLiteral("r"));
    }
    EXPECT_EQ(fillOf(paper, "O131_1", "la"), QStringLiteral("1.00"));
    EXPECT_EQ(fillOf(paper, "O131_1", "Mxmax"), QStringLiteral("40.59"));
    // The first sheet marks the span, the overhangs and the bracket spacing
    // as the pages after it do: ℓ, ℓl, ℓr, ℓB, not the letters ll, lr, lB.
    EXPECT_EQ(scriptLOf(paper, "O100_1"), QStringList({"エル"}));
    const QString delivered = testsupport::deliveredFolder() + QStringLiteral("/HanData/form/");
    for (const char* stem : {"O100_1", "OI100_1", "OS100_1", "OSI100_1"}) {
        SCOPED_TRACE(stem);
        const QString first = testsupport::dumpDocxFile(delivered + QString::fromUtf8(stem) + QStringLiteral(".docx"));
        EXPECT_TRUE(first.contains(QStringLiteral("左 ℓl ="))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("右 ℓr ="))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("ブラケット間隔　ℓB ="))) << first.toStdString();
        EXPECT_FALSE(first.contains(QStringLiteral("左 ll"))) << first.toStdString();
    }

    // One span, equal overhangs: digit 4, suffix _3, "b" gets the symbol.
    r.KH_ln = 1;
    r.KH_ll = 1.5f;
    r.KH_lr = 1.5f;
    paper = buildSteel(Route::Paper, 1);
    EXPECT_TRUE(shape(paper).contains(QStringLiteral("O131_4 O1323_3@19700 / O1331_3 O13313_3@15800 /")));
    EXPECT_EQ(scriptLOf(paper, "O1323_3"), QStringList({"エル"}));
    EXPECT_EQ(fillOf(paper, "O1323_3", "b"), QStringLiteral("l"));
    EXPECT_EQ(fillOf(paper, "O1323_3", "a"), QStringLiteral("r"));
    EXPECT_EQ(fillOf(paper, "O131_4", "分母"), QStringLiteral("<none>"));
    const ReportScript doc = buildSteel(Route::Document, 1);
    EXPECT_EQ(fillOf(doc, "O131_4", "b"), QStringLiteral("l"));
    EXPECT_EQ(fillOf(doc, "O131_4", "a"), QStringLiteral("r"));
    EXPECT_TRUE(scriptLOf(doc, "O131_4").isEmpty());

    // No overhangs: digit 3, suffix _2.
    r.KH_ll = 0;
    r.KH_lr = 0;
    EXPECT_TRUE(shape(buildSteel(Route::Paper, 1)).contains(QStringLiteral("O131_3 O1323_2@18000 / O1331_2 O13313_2@13000 /")));
}

TEST_F(SteelReportWalk, SectionPageBySectionKindAndCorrosion)
{
    state().HaraReportPart = 0;
    struct Case {
        int16_t kouzai;
        float corrosion;
        const char* stem;
    };
    const Case cases[] = {{0, 1, "O123_2"}, {0, 0, "O123_1"}, {1, 1, "O123_4"}, {1, 0, "O123_4"}};
    for (const Case& c : cases) {
        state().HanInf.KH_Kouzai = c.kouzai;
        state().HanInf.KH_Sabishiro = c.corrosion;
        const ReportScript paper = buildSteel(Route::Paper, 1);
        const ReportScript doc = buildSteel(Route::Document, 1);
        SCOPED_TRACE(c.stem);
        ASSERT_TRUE(stems(paper).contains(QString::fromUtf8(c.stem)));
        const QString stem = QString::fromUtf8(c.stem);
        // A channel prints no reduced sizes.
        const bool corroded = c.kouzai == 0 && c.corrosion != 0;
        EXPECT_EQ(fillOf(paper, stem, "H"), QStringLiteral("300"));
        EXPECT_EQ(fillOf(paper, stem, "H_2"), QString::fromUtf8(corroded ? "298.0" : "<none>"));
        EXPECT_EQ(fillOf(paper, stem, "t2_3"), QString::fromUtf8(corroded ? "13.0" : "<none>"));
        EXPECT_EQ(fillOf(doc, stem, "H"), QStringLiteral("<none>"));
        EXPECT_EQ(fillOf(doc, stem, "H_1"), QStringLiteral("300"));
        EXPECT_EQ(fillOf(doc, stem, "H_2"),
                  QString::fromUtf8(c.kouzai != 0 ? "<none>" : corroded ? "298.0" : "300.0"));
        EXPECT_EQ(fillOf(paper, "O142_1", "型"), QString::fromUtf8(c.kouzai == 0 ? "H" : "["));
        EXPECT_EQ(fillOf(paper, "O100_1", "鋼材種別"), QString::fromUtf8(c.kouzai == 0 ? "Ｈ" : "溝"));
    }
}

TEST_F(SteelReportWalk, VerdictsAndConclusion)
{
    state().HaraReportPart = 0;
    steel::typKHRes& k = state().Steel.KHResSel;
    ReportScript paper = buildSteel(Route::Paper, 1);
    EXPECT_EQ(fillOf(paper, "O141", "比較_1"), QStringLiteral("＜"));
    EXPECT_EQ(fillOf(paper, "O142_1", "TEXT_3"), QStringLiteral("を使用すれば許容応力度を満足することが"));
    EXPECT_EQ(fillOf(paper, "O142_1", "TEXT_4"), QStringLiteral("できる。"));
    EXPECT_EQ(fillOf(paper, "O141", "Mxmaxべき乗"), QStringLiteral("6"));

    // Each of the five checks at equality fails the conclusion alone.
    struct Check {
        float steel::typKHRes::*stress;
        bool shear;
        const char* stem;
        const char* sign;
        const char* ok;
    };
    const Check checks[] = {{&steel::typKHRes::KHres_Sigma1, false, "O141", "比較_1", "OK_1"},
                            {&steel::typKHRes::KHres_Tau1, true, "O141", "比較_2", "OK_2"},
                            {&steel::typKHRes::KHres_Sigma2, false, "O142_1", "比較_1", "OK_1"},
                            {&steel::typKHRes::KHres_Tau2x, true, "O142_1", "比較_2", "OK_2"},
                            {&steel::typKHRes::KHres_Tau2y, true, "O142_1", "比較_3", "OK_3"}};
    for (const Check& c : checks) {
        const steel::typKHRes saved = k;
        k.*c.stress = c.shear ? k.KHres_TauSa : k.KHres_SigmaSa;
        for (Route route : {Route::Paper, Route::Document}) {
            const ReportScript s = buildSteel(route, 1);
            SCOPED_TRACE(std::string(c.stem) + " " + c.ok);
            EXPECT_EQ(fillOf(s, c.stem, c.sign), QStringLiteral("≧"));
            EXPECT_EQ(fillOf(s, c.stem, c.ok), QStringLiteral("OUT"));
            EXPECT_EQ(fillOf(s, "O142_1", "TEXT_3"), QStringLiteral("を使用しても許容応力度を満足することが"));
            EXPECT_EQ(fillOf(s, "O142_1", "TEXT_4"), QStringLiteral("できない。"));
        }
        k = saved;
    }
    // A stress the check could not form prints nothing and fails.
    k.KHres_Tau2y = vb::UnsetSingle;
    const ReportScript doc = buildSteel(Route::Document, 1);
    EXPECT_EQ(fillOf(doc, "O142_1", "τy"), QStringLiteral("<none>"));
    EXPECT_EQ(fillOf(doc, "O142_1", "OK_3"), QStringLiteral("OUT"));
    EXPECT_EQ(fillOf(doc, "O141", "比較_1"), QStringLiteral("<"));
}

TEST_F(SteelReportWalk, SectionListStopsAtTheFirstEmptyRowAndContinuesOnFurtherPages)
{
    state().HaraReportPart = 1;
    auto& rows = state().Steel.KHResRows;
    rows.push_back(listRow(500)); // after the empty element: not printed
    ReportScript paper = buildSteel(Route::Paper, 2);
    EXPECT_EQ(shape(paper), QStringLiteral("OI100_1 / OI_1 /"));
    EXPECT_EQ(fillOf(paper, "OI_1", "H_3"), QStringLiteral("400"));
    EXPECT_EQ(fillOf(paper, "OI_1", "H_4"), QStringLiteral("<none>"));
    EXPECT_EQ(fillOf(paper, "OI_1", "n1"), QStringLiteral("150"));
    EXPECT_EQ(fillOf(paper, "OI_1", "d1_2"), QStringLiteral("113.5"));
    EXPECT_EQ(fillOf(paper, "OI_1", "×2_3"), QStringLiteral("×"));
    // Computed n, m: the header's maxima are dashes.
    EXPECT_EQ(fillOf(paper, "OI100_1", "上部Mxmax"), QStringLiteral("-  "));
    EXPECT_EQ(fillOf(paper, "OI100_1", "d3"), QStringLiteral("400   "));
    EXPECT_EQ(fillOf(paper, "OI100_1", "Image"), QStringLiteral("IchiranH.emf"));
    EXPECT_EQ(fillOf(paper, "OI100_1", "タイトル"), QStringLiteral("鋼製腹起こしの設計計算一覧表"));
    EXPECT_EQ(scriptLOf(paper, "OI100_1"), QStringList({"エル"}));

    // Entered n, m: numbers in the header, dashes for d1, d2 and d3.
    state().HanInf.KH_nmCalcType = 1;
    ReportScript doc = buildSteel(Route::Document, 2);
    EXPECT_EQ(shape(doc), QStringLiteral("OI100_1 / OI_1 $"));
    EXPECT_EQ(fillOf(doc, "OI100_1", "上部Mxmax"), QStringLiteral("40.59"));
    EXPECT_EQ(fillOf(doc, "OI100_1", "d3"), QStringLiteral(" -   "));
    EXPECT_EQ(fillOf(doc, "OI_1", "d2_1"), QStringLiteral("-"));
    EXPECT_EQ(fillOf(doc, "OI_1", "n_1"), QStringLiteral("150"));
    EXPECT_EQ(fillOf(doc, "OI_1", "n1"), QStringLiteral("<none>"));

    // An empty first element: a list page without rows.
    rows.front() = listRow(0);
    EXPECT_EQ(fillOf(buildSteel(Route::Paper, 2), "OI_1", "H_1"), QStringLiteral("<none>"));

    // 45 sections: a second page numbers its rows from 1 again.
    rows.clear();
    for (int i = 0; i < 45; ++i)
        rows.push_back(listRow(float(100 + i)));
    paper = buildSteel(Route::Paper, 2);
    EXPECT_EQ(shape(paper), QStringLiteral("OI100_1 / OI_1 / OI_1 /"));
    EXPECT_EQ(fillOf(paper, "OI_1", "H_40", 1), QStringLiteral("139"));
    EXPECT_EQ(fillOf(paper, "OI_1", "H_1", 2), QStringLiteral("140"));
    EXPECT_EQ(fillOf(paper, "OI_1", "H_5", 2), QStringLiteral("144"));
    EXPECT_EQ(fillOf(paper, "OI_1", "H_6", 2), QStringLiteral("<none>"));
    doc = buildSteel(Route::Document, 2);
    EXPECT_EQ(shape(doc), QStringLiteral("OI100_1 / OI_1 / OI_1 $"));
}

TEST_F(SteelReportWalk, BracketPagesForAnglesAndPlates)
{
    state().HaraReportPart = 2;
    auto& br = state().Steel.Bracket;
    br.BRres_Lambda[0] = 18;
    br.BRres_Lambda[1] = 92;
    ReportScript paper = buildSteel(Route::Paper, 1);
    EXPECT_EQ(shape(paper), QStringLiteral("B161 / B162ComT B162RA / B163Com B163_1 / B161 / B162ComT B162RA / "
                                           "B163Com B163_2 / B151 /"));
    // Report part 2 numbers the brackets 1 and 2; the weld is the last part
    // of 2: 2.4 after the chord and the diagonal.
    EXPECT_EQ(fillOf(paper, "B161", "節", 1), QStringLiteral("１"));
    EXPECT_EQ(fillOf(paper, "B161", "節", 2), QStringLiteral("２"));
    EXPECT_EQ(fillOf(paper, "B151", "節"), QStringLiteral("２"));
    EXPECT_EQ(fillOf(paper, "B151", "項"), QStringLiteral("４"));
    EXPECT_EQ(fillOf(paper, "B163_2", "Kyoyou"), QStringLiteral("140.0"));
    EXPECT_EQ(fillOf(paper, "B163_1", "Kyoyou"), QStringLiteral("<none>"));
    EXPECT_EQ(fillOf(paper, "B161", "Image"), QStringLiteral("H1.emf"));
    EXPECT_EQ(fillOf(paper, "B151", "Image"), QStringLiteral("両方.emf"));
    EXPECT_EQ(fillOf(paper, "B151", "Ryou1"), QStringLiteral(" ・ 2"));
    EXPECT_EQ(fillOf(paper, "B151", "Shiki_M"), QStringLiteral("0.1 × 310 + 75.0 × 310"));
    EXPECT_EQ(fillOf(paper, "B151", "Shiki_S"), QStringLiteral("0.1 + 75.0"));
    EXPECT_EQ(fillOf(paper, "B151", "Zdash"), QStringLiteral("7875"));
    // The weld coefficient prints the digits it was entered with: 0.8 as
    // "0.8", 0.85 as "0.85" (never rounded to 0.9 beside τa × 0.85).
    EXPECT_EQ(fillOf(paper, "B151", "比率"), QStringLiteral("0.8"));
    state().HanInf.BR_TdKeiSuu = 0.85f;
    EXPECT_EQ(fillOf(buildSteel(Route::Paper, 1), "B151", "比率"), QStringLiteral("0.85"));
    EXPECT_EQ(fillOf(buildSteel(Route::Paper, 1), "B151", "比率100"), QStringLiteral("85"));
    state().HanInf.BR_TdKeiSuu = 0.8f;
    // Combined stress 62.1 against 64: passes.
    EXPECT_EQ(fillOf(paper, "B151", "Fugou"), QStringLiteral("≦"));
    EXPECT_EQ(fillOf(paper, "B163_1", "Tanki"), QStringLiteral("<none>"));

    // Report part 1: 5, 6 and the weld as 6.3 after the waler; plates, short term, shear-only weld
    // at equality.
    state().HaraReportPart = 1;
    typHanInf& r = state().HanInf;
    r.BR_KouzaiType = 1;
    r.BR_SyousaType = 1;
    r.KH_Kyoyou = 1;
    r.KH_Sayou = 1;
    state().Bracket.WeldTau = 64;
    br.BRres_Sigma[0] = 140; // equal to its allowable: fails
    br.BRres_Sigma[1] = 100;
    const ReportScript doc = buildSteel(Route::Document, 1);
    EXPECT_TRUE(shape(doc).endsWith(QStringLiteral("O142_1 / B161PL / B162ComS B162PL / B161PL / B162ComS B162PL / "
                                                   "B151_2 $")));
    EXPECT_EQ(fillOf(doc, "B161PL", "節", 1), QStringLiteral("5"));
    EXPECT_EQ(fillOf(doc, "B161PL", "節", 2), QStringLiteral("6"));
    EXPECT_EQ(fillOf(doc, "B151_2", "節"), QStringLiteral("6"));
    EXPECT_EQ(fillOf(doc, "B151_2", "項"), QStringLiteral("3"));
    EXPECT_EQ(fillOf(doc, "B161PL", "Image"), QStringLiteral("PLH1.emf"));
    EXPECT_EQ(fillOf(doc, "B162PL", "σFugou", 1), QStringLiteral("≧"));
    EXPECT_EQ(fillOf(doc, "B162PL", "σOK", 1), QStringLiteral("OUT"));
    EXPECT_EQ(fillOf(doc, "B162PL", "σOK", 2), QStringLiteral("OK"));
    EXPECT_EQ(fillOf(doc, "B162PL", "σFugou", 2), QStringLiteral("<"));
    EXPECT_EQ(fillOf(doc, "B162ComS", "ldash"), QStringLiteral("0.30"));
    EXPECT_EQ(fillOf(doc, "B151_2", "Fugou"), QStringLiteral("≦"));
    EXPECT_EQ(fillOf(doc, "B151_2", "Hantei"), QStringLiteral("OK"));
    EXPECT_EQ(fillOf(doc, "B151_2", "応力タイプ"), QStringLiteral("短期"));
    EXPECT_EQ(fillOf(doc, "B151_2", "Ryou2"), QStringLiteral("×2"));
    EXPECT_EQ(fillOf(doc, "B151_2", "Shiki_S"), QStringLiteral("0.1+75.0"));

    // Short-term lines of the diagonal (angles, KH_Kyoyou 1).
    r.BR_KouzaiType = 0;
    const ReportScript paper2 = buildSteel(Route::Paper, 1);
    EXPECT_EQ(fillOf(paper2, "B163_2", "Tankiσsa"), QStringLiteral("210.0"));
    EXPECT_EQ(fillOf(paper2, "B163_2", "Tanki_Tani"), QStringLiteral("(N/mm )"));
    EXPECT_EQ(fillOf(buildSteel(Route::Document, 1), "B163_2", "Tanki_TaniEnd"), QStringLiteral(")"));
    // The weld stress just above its allowable fails.
    state().Bracket.WeldTau = 64.1f;
    EXPECT_EQ(fillOf(buildSteel(Route::Paper, 1), "B151_2", "Hantei"), QStringLiteral("OUT"));
}

TEST_F(SteelReportWalk, PedestalPagesByPlateModel)
{
    state().HaraReportPart = 4;
    typHanInf& r = state().HanInf;
    steel::PedestalResults& kd = state().Steel.Pedestal;
    r.KD_uDash = 100; // below G: the third layout, the picture B = u'
    struct Case {
        int16_t model;
        const char* paper;
        const char* doc;
    };
    const Case cases[] = {
        {0, "KD_1 / KD_2 / KD_3 KD_3_1 / KD_4 KD_4_1 /", "KD_1 / KD_2 / KD_3 KD_3_1 / KD_4 KD_4_1 $"},
        {1, "KD_1 / KD_2 / KD_Toubunpu3 KD_Toubunpu3#3 / KD_Toubunpu4 /",
         "KD_1 / KD_2 / KD_Toubunpu3 / KD_Toubunpu4 $"},
        {2, "KD_1 / KD_2 / KD_Syutyu3 / KD_Syutyu4 /", "KD_1 / KD_2 / KD_Syutyu3 / KD_Syutyu4 $"},
        {3, "KD_1 / KD_2 /", "KD_1 / KD_2 / $"},
        {-1, "KD_1 / KD_2 /", "KD_1 / KD_2 / $"},
    };
    for (const Case& c : cases) {
        r.KD_CalcType = c.model;
        SCOPED_TRACE(c.model);
        EXPECT_EQ(shape(buildSteel(Route::Paper, 1)), QString::fromUtf8(c.paper));
        EXPECT_EQ(shape(buildSteel(Route::Document, 1)), QString::fromUtf8(c.doc));
    }

    // Report part 4: sections 1 and 2; the plate pages advance the number.
    r.KD_CalcType = 0;
    ReportScript paper = buildSteel(Route::Paper, 1);
    EXPECT_EQ(fillOf(paper, "KD_1", "節"), QStringLiteral("１"));
    EXPECT_EQ(fillOf(paper, "KD_2", "節"), QStringLiteral("１"));
    EXPECT_EQ(fillOf(paper, "KD_3", "節"), QStringLiteral("２"));
    EXPECT_EQ(fillOf(paper, "KD_4", "節"), QStringLiteral("２"));
    EXPECT_EQ(fillOf(paper, "KD_1", "l"), QStringLiteral("300"));
    EXPECT_EQ(fillOf(paper, "KD_1", "DaizaZu"), QStringLiteral("DaizaH.emf"));
    // lr 188.5 below 2·bes 240: "＜" and l = lr.
    EXPECT_EQ(fillOf(paper, "KD_3_1", "比較"), QStringLiteral("＜"));
    EXPECT_EQ(fillOf(paper, "KD_3_1", "l"), QStringLiteral("189"));
    kd.KDres_lr = 240;
    kd.KDres_2bes = 240;
    paper = buildSteel(Route::Paper, 1);
    EXPECT_EQ(fillOf(paper, "KD_3_1", "比較"), QStringLiteral("＜"));
    EXPECT_EQ(fillOf(paper, "KD_3_1", "l"), QStringLiteral("240"));
    kd.KDres_lr = 250;
    paper = buildSteel(Route::Paper, 1);
    EXPECT_EQ(fillOf(paper, "KD_3_1", "比較"), QStringLiteral("＞"));
    EXPECT_EQ(fillOf(paper, "KD_3_1", "l"), QStringLiteral("240"));

    // X = 0: no cantilever, the comments.
    kd.KDres_X = 0;
    state().HaraReportPart = 3;
    const ReportScript doc = buildSteel(Route::Document, 1);
    EXPECT_TRUE(shape(doc).endsWith(QStringLiteral("KD_1 / KD_2 / KD_3 KD_3_2 / KD_4 KD_4_2 $")));
    EXPECT_EQ(fillOf(doc, "KD_3_2", "Comment"), QStringLiteral("X≦0より、せん断力は発生しない。"));
    EXPECT_EQ(fillOf(doc, "KD_4_2", "Comment"), QStringLiteral("X≦0より、曲げモーメントは発生しない。"));
    EXPECT_EQ(fillOf(doc, "KD_1", "節"), QStringLiteral("7"));
    EXPECT_EQ(fillOf(doc, "KD_3", "節"), QStringLiteral("8"));

    // Uniform-load model: u' equal to G takes the picture B = G; a stress
    // equal to its allowable fails.
    r.KD_CalcType = 1;
    r.KD_uDash = r.KD_G;
    kd.KDres_Sigmas = state().Steel.Bracket.BRres_SigmaSA;
    paper = buildSteel(Route::Paper, 1);
    EXPECT_TRUE(shape(paper).contains(QStringLiteral("KD_Toubunpu3 KD_Toubunpu3#2 /")));
    EXPECT_EQ(fillOf(paper, "KD_Toubunpu4", "Fugouσ"), QStringLiteral("＞"));
    EXPECT_EQ(fillOf(paper, "KD_Toubunpu4", "Hanteiσ"), QStringLiteral("OUT"));
    EXPECT_EQ(fillOf(paper, "KD_Toubunpu4", "Hanteiτ"), QStringLiteral("OK"));
    EXPECT_EQ(fillOf(buildSteel(Route::Document, 1), "KD_Toubunpu3", "Image"), QStringLiteral("B=G.emf"));
}

TEST_F(SteelReportWalk, PedestalHeightsAgainstTheirRequirements)
{
    // Each height used against the one required: equal passes, one below
    // fails, no requirement gives no verdict.
    state().HaraReportPart = 4;
    typHanInf& r = state().HanInf;
    steel::PedestalResults& kd = state().Steel.Pedestal;
    r.KD_h1 = kd.KDres_h1Req;
    r.KD_h2 = kd.KDres_h2Req + 10;
    r.KD_h3 = kd.KDres_h3Req - 1;
    for (Route route : {Route::Paper, Route::Document}) {
        const ReportScript s = buildSteel(route, 1);
        EXPECT_EQ(fillOf(s, "KD_2", "h1判定"), QStringLiteral("OK"));
        EXPECT_EQ(fillOf(s, "KD_2", "h2判定"), QStringLiteral("OK"));
        EXPECT_EQ(fillOf(s, "KD_2", "h3判定"), QStringLiteral("OUT"));
    }
    kd.KDres_h3Req = -1e38f;
    EXPECT_EQ(fillOf(buildSteel(Route::Paper, 1), "KD_2", "h3判定"), QString());
}

TEST_F(SteelReportWalk, PlateUsedAgainstTheRequirementOfEachPage)
{
    // The punching page requires u >= bes and t2 >= t2S, the bending page
    // u >= Dr + G/2 and t2 >= t2M; each page prints the plate used with its
    // sign and verdict (equal passes, as in the pedestal window).
    state().HaraReportPart = 4;
    typHanInf& r = state().HanInf;
    steel::PedestalResults& kd = state().Steel.Pedestal;
    r.KD_CalcType = 0;
    kd.KDres_X = 30;
    r.KD_u = 200;
    r.KD_t2 = 25;
    struct Case {
        const char* stem;
        float* uReq;
        float* t2Req;
        float uValue, t2Value;
        const char *fu, *hu, *ft2, *ht2;
    } cases[] = {
        {"KD_4_1", &kd.KDres_uM, &kd.KDres_t2M, 150, 48.2f, "≧", "OK", "＜", "OUT"},
        {"KD_4_1", &kd.KDres_uM, &kd.KDres_t2M, 200.5f, 25, "＜", "OUT", "≧", "OK"},
        {"KD_3_1", &kd.KDres_bes, &kd.KDres_t2S, 200, 42.4f, "≧", "OK", "＜", "OUT"},
        {"KD_3_1", &kd.KDres_bes, &kd.KDres_t2S, 210, 24.9f, "＜", "OUT", "≧", "OK"},
    };
    for (const Case& c : cases) {
        *c.uReq = c.uValue;
        *c.t2Req = c.t2Value;
        for (Route route : {Route::Paper, Route::Document}) {
            SCOPED_TRACE(std::string(c.stem) + (route == Route::Paper ? " paper" : " docx"));
            const ReportScript s = buildSteel(route, 1);
            EXPECT_EQ(fillOf(s, c.stem, "Fugou_u"), QString::fromUtf8(c.fu));
            EXPECT_EQ(fillOf(s, c.stem, "Hantei_u"), QString::fromUtf8(c.hu));
            EXPECT_EQ(fillOf(s, c.stem, "Fugou_t2"), QString::fromUtf8(c.ft2));
            EXPECT_EQ(fillOf(s, c.stem, "Hantei_t2"), QString::fromUtf8(c.ht2));
            EXPECT_EQ(fillOf(s, c.stem, "t2Req"), QString::number(double(c.t2Value), 'f', 1));
            EXPECT_EQ(fillOf(s, c.stem, "厚さ"), QStringLiteral("25"));
        }
    }
}

TEST_F(SteelReportWalk, PrintsSiWhateverTheUnitFlag)
{
    const auto texts = [](const ReportScript& s) {
        QStringList out;
        for (const ScriptOp& op : s.ops())
            out << op.stem + u'|' + op.field + u'|' + op.text;
        return out;
    };
    for (Route route : {Route::Paper, Route::Document}) {
        state().SIunit = 1;
        const QStringList si = texts(buildSteel(route, 1));
        state().SIunit = 0;
        const ReportScript grav = buildSteel(route, 1);
        EXPECT_EQ(texts(grav), si);
        EXPECT_EQ(fillOf(grav, "O141", "Mxmaxべき乗"), QStringLiteral("6"));
        EXPECT_EQ(fillOf(grav, "O141", "Aweb"), QStringLiteral("2700"));
    }
}

TEST_F(SteelReportWalk, ConcreteReportRoutedAsUsualOnceTheSteelModeIsOff)
{
    state().HaraReportMode = 0;
    state().HanInf.Type_Han = 99; // no family: an empty report, and no steel page
    EXPECT_TRUE(stems(buildSteel(Route::Paper, 1)).isEmpty());
}

// The document's section list keeps each row's values apart, the section
// sizes joined by their "×", where the paper sets them in columns.
TEST(SteelListTemplate, RowValuesStandApart)
{
    const QString docx = QDir(testsupport::deliveredFolder()).filePath(QStringLiteral("HanData/form/OI_1.docx"));
    const QString dump = testsupport::dumpDocxFile(docx);
    EXPECT_TRUE(dump.contains(QStringLiteral("#H_1##×1_1##B_1##×2_1##t1_1##×3_1##t2_1#　#d2_1#　#d1_1#　#n_1#　#m_1#　"
                                             "#σx_1#　#上部τx_1#　#σ_1#　#下部τx_1#　#τy_1#")))
        << dump.left(2000).toStdString();
}

} // namespace kovo::steelreporttest
