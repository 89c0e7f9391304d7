// Report branches whose printed lines used not to hold, each calculated as
// an engineer calculates it and printed through both back-ends (the paper
// engine's recorded pages and the .docx read back): the shear of a beam on
// elastic foundation checked at a distance from the load, with the reduced
// anchor force; the shear of a flat block checked beyond its arm; the KTB
// plate; stirrups the section cannot hold; a bearing page without a loaded
// area; the limit-state member page. The printed formulas are read by the
// formula check (testsupport/printedformulas.h) and the lines that carry the
// mended texts are compared as printed.

#include "block_fullreport_fixture.h"
#include "nori_fullreport_fixture.h"
#include "report_limitstate_frame.h"
#include "report_support.h"

#include "reaction/frame/hanryokunumeric.h"
#include "reaction/frame/localchecks.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "testsupport/findingsledger.h"
#include "reaction/state/modulestate.h"

#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "testsupport/datatree.h"
#include "testsupport/printedformulas.h"
#include "testsupport/qstringprint.h"
#include "testsupport/unitgaps.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kovo {
namespace {

using fullreport::BlockKind;

void reduced(typHanInf& r)
{
    r.Hosei = 1;
    r.Hosei_H = 10;
    r.Hosei_V = 5;
    r.HoseiAnchor = mSubHanryoku::CalcHoseiAnchor(r.SekkeiAnchor, r.Hosei_H, r.Hosei_V);
}

// The lines of one full report: paper first, then the document.
struct Printed {
    QList<testsupport::PrintedLine> paper, doc;
    QStringList findings;

    QStringList texts(bool document) const
    {
        QStringList out;
        for (const testsupport::PrintedLine& l : document ? doc : paper)
            out << l.text;
        return out;
    }
    // The lines of both outputs holding every part, blanks and the
    // document's tighter spacing aside.
    QStringList lines(const QStringList& parts, bool document) const
    {
        QStringList out;
        for (QString t : texts(document)) {
            t.remove(u' ');
            bool all = true;
            for (QString p : parts)
                all = all && t.contains(p.remove(u' '));
            if (all)
                out << t;
        }
        return out;
    }
};

class PrintedBranches : public ::testing::Test {
protected:
    void SetUp() override
    {
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
        host_.folder = tmp_.path();
        previous_ = scrivo::setDocumentHost(&host_);
    }
    void TearDown() override
    {
        scrivo::setDocumentHost(previous_);
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }
    QString data() const { return delivered_ + QStringLiteral("/HanData/"); }

    // The full report of the state through both back-ends and the formula
    // check over both.
    Printed print()
    {
        mSubHanryoku::state().DataPath = data();
        Printed out;
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        PrnRtn::MakeReport(engine, 1);
        out.paper = testsupport::pageLines(engine.pages());
        PrnRtnDoc::output().setDocumentName(QStringLiteral("branches"));
        PrnRtnDoc::WordOut(1);
        QFile file(PrnRtnDoc::output().savedDocument());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no document";
        out.doc = testsupport::docxLines(file.readAll());
        for (const testsupport::FormulaCheck& c : testsupport::checkReportOutputs({out.paper, out.doc}))
            out.findings << c.findings;
        EXPECT_FALSE(out.paper.isEmpty());
        EXPECT_FALSE(out.doc.isEmpty());
        return out;
    }

    static bool block(BlockKind k, const std::function<void(typHanInf&)>& adjust)
    {
        return fullreport::loadCalculatedBlock(k, nullptr, adjust);
    }

    QString delivered_;
    QTemporaryDir tmp_;
    reporttest::RecordingDocumentHost host_;
    scrivo::DocumentHost* previous_ = nullptr;
};

// The anchor force of the block and slab reports carries its unit wherever
// it is printed: the reduced force of the acting-load and punching pages and
// of the slab's conditions too.
TEST_F(PrintedBranches, BlockAndSlabValuesCarryTheirUnits)
{
    for (BlockKind k : {BlockKind::FlatBlock, BlockKind::CrossBlock, BlockKind::Slab}) {
        SCOPED_TRACE(int(k));
        ASSERT_TRUE(block(k, [&](typHanInf& r) { reduced(r); }));
        const Printed out = print();
        for (bool document : {false, true}) {
            EXPECT_EQ(testsupport::checkUnitlessValues(out.texts(document))
                          .filter(QRegularExpression(QStringLiteral("^Td['’]? ")))
                          .join(u'\n')
                          .toStdString(),
                      "");
            // The loaded area in the unit of the face area.
            EXPECT_EQ(out.lines({QStringLiteral("支圧面積　Aa"), QStringLiteral("(mm²)")}, document).size(), 1)
                << out.lines({QStringLiteral("支圧面積")}, document).join(u'|').toStdString();
        }
    }
}

TEST_F(PrintedBranches, ElasticFoundationShearAtADistanceWithTheReducedForce)
{
    ASSERT_TRUE(block(BlockKind::FlatBlockElastic, [](typHanInf& r) {
        r.Type_SmaxSyousa = 0;
        r.SmaxSyousa = 300;
        reduced(r);
    }));
    const typHanInf& r = mSubHanryoku::state().HanInf;
    // The shear of the point load at xs: p/2 · e^(−β・xs) · cos(β・xs).
    const double p = r.p[1], beta = r.DanmenKeijou(1, 6), x = r.SmaxX[1];
    ASSERT_GT(x, 0);
    EXPECT_NEAR(r.Smax[1], p / 2 * std::exp(-beta * x) * std::cos(beta * x), 0.006);
    const Printed out = print();
    EXPECT_TRUE(out.findings.isEmpty()) << out.findings.join(u'\n').toStdString();
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        // The shares of the force the page names: Td', not Td.
        EXPECT_EQ(out.lines({QStringLiteral("p1＝Td'×Dv＝147.15"), QStringLiteral("p2＝Td'×Dh＝147.15")}, document).size(),
                  1);
        EXPECT_EQ(out.lines({QStringLiteral("Smax＝p／2×e^(−β・xs)×cos(β・xs)＝%1").arg(r.Smax[1], 0, 'f', 2)}, document).size(),
                  2);
        EXPECT_TRUE(out.lines({QStringLiteral("sin(β・xs)")}, document).isEmpty());
        // A coefficient typed in (no loading area): printed as given, no
        // derivation from α, E0 and Av.
        EXPECT_EQ(out.lines({QStringLiteral("地盤反力係数　K（入力値）")}, document).size(), 1);
        EXPECT_TRUE(out.lines({QStringLiteral("Bv＝√Av")}, document).isEmpty());
    }
}

// Two beam directions sharing the force evenly: each carries half of it,
// and the line says so (not "p1 ＝ Td ＝" beside a value of Td／2).
TEST_F(PrintedBranches, ElasticFoundationEvenShareHalvesTheForce)
{
    ASSERT_TRUE(block(BlockKind::FlatBlockElastic, [](typHanInf& r) { r.KajuuBuntan = 2; }));
    const typHanInf& r = mSubHanryoku::state().HanInf;
    ASSERT_GT(r.SekkeiAnchor, 0);
    EXPECT_NEAR(r.p[1], r.SekkeiAnchor / 2, 0.005);
    const Printed out = print();
    EXPECT_TRUE(out.findings.isEmpty()) << out.findings.join(u'\n').toStdString();
    const QString half = QStringLiteral("p1＝Td／2＝%1").arg(r.p[1], 0, 'f', 2);
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        EXPECT_EQ(out.lines({half, QStringLiteral("２方向の梁それぞれで負担")}, document).size(), 1)
            << out.lines({QStringLiteral("p1＝")}, document).join(u'|').toStdString();
    }
}

TEST_F(PrintedBranches, FlatBlockShearCheckedWithinAndBeyondTheArm)
{
    // Arms of 0.60 m; the shear checked 0.30 m and 0.70 m from the anchor.
    struct Case {
        float x;
        bool beyond;
    } const cases[] = {{300, false}, {700, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(block(BlockKind::FlatBlock, [&](typHanInf& r) {
            r.Type_SmaxSyousa = 0;
            r.SmaxSyousa = c.x;
        }));
        const typHanInf& r = mSubHanryoku::state().HanInf;
        const double atX = r.w[1] * (r.WakuKeijou(1, 3) - c.x / 1000);
        EXPECT_NEAR(r.Smax[1], c.beyond ? 0.0 : atX, 0.006);
        const Printed out = print();
        const QString value = QString::number(atX, 'f', 2);
        for (bool document : {false, true}) {
            SCOPED_TRACE(document ? "document" : "paper");
            const QString arm = document ? QStringLiteral("ℓ1a") : QStringLiteral("ℓ1ａ");
            const QString name = c.beyond ? QStringLiteral("S") : QStringLiteral("Smax");
            // Both beams: the vertical and the horizontal one.
            EXPECT_EQ(out.lines({QStringLiteral("最大せん断力　") + name + QStringLiteral("＝w1×(") + arm +
                                 QStringLiteral("−xs)＝") + value},
                                document)
                          .size(),
                      1);
            const QStringList note = out.lines({QStringLiteral("せん断力は生じない")}, document);
            if (c.beyond)
                EXPECT_EQ(note, QStringList(2, QStringLiteral("照査位置xsが張出し部の外にあるため、せん断力は生じない（S＜0よりSmax＝0.00）。")));
            else
                EXPECT_TRUE(note.isEmpty());
        }
        if (!c.beyond)
            EXPECT_TRUE(out.findings.isEmpty()) << out.findings.join(u'\n').toStdString();
    }
}

TEST_F(PrintedBranches, KtbPlateWorksItsFormulasWithTd)
{
    ASSERT_TRUE(block(BlockKind::FlatBlock, [](typHanInf& r) {
        r.PPlate = 2;
        r.PNut = 70;
        r.PAna = 40;
        r.PHaba = 200;
        r.PAtsusa = 32;
        r.Shiatsu[3] = 90;
        reduced(r);
    }));
    const Printed out = print();
    EXPECT_TRUE(out.findings.isEmpty()) << out.findings.join(u'\n').toStdString();
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        for (const char* line : {"U＝π×D2＝219.9mm", "As＝U×t＝7037mm²", "M＝Td×10", "／4×(D1−D2)／2＝750000",
                                 "Z＝t²×(u−c)／6＝27306", "τ＝Td×10"})
            EXPECT_EQ(out.lines({QString::fromUtf8(line)}, document).size(), 1) << line;
        // The sizes stand apart from the next label in the document too.
        EXPECT_EQ(out.lines({QStringLiteral("孔径c＝40　D1＝90　D2＝70mm")}, document).size(), 1);
    }
    // The document holds no text box naming a reduced force the KTB method
    // does not use, and its picture names Td.
    EXPECT_FALSE(out.texts(true).contains(QStringLiteral("Td'")));
    QFile picture(data() + QStringLiteral("form/KTBPlate2.svg"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(picture.readAll());
    EXPECT_TRUE(svg.contains(QStringLiteral(">Td<")));
    EXPECT_FALSE(svg.contains(QStringLiteral("補正後")));
}

// The SSL plate prints the radial and tangential moments as the
// calculation works them at the radius of their maximum, with its numbers.
TEST_F(PrintedBranches, SslPlateMomentsAsTheCalculationWorksThem)
{
    ASSERT_TRUE(block(BlockKind::FlatBlock, [](typHanInf& r) {
        r.PPlate = 3;
        r.PSayou = 180;
        r.PAncplateAna = 60;
        r.PPoason = 0.3f;
        r.Shiatsu[3] = 100;
    }));
    const typHanInf& r = mSubHanryoku::state().HanInf;
    ASSERT_EQ(r.P_MaxMrR, 39);
    ASSERT_EQ(r.P_MaxMtR, 30);
    const Printed out = print();
    EXPECT_TRUE(out.findings.isEmpty()) << out.findings.join(u'\n').toStdString();
    const QString ps = QString::number(r.P_Ps, 'f', 3);
    // Each printed line of the two moments, as the calculation's terms.
    const QStringList lines = {
        "(Mr)＝−(3＋ν0.30)×Ps%1×(r39²−a50²)(r39²−b30²)／(16×r39²)",
        "−(1＋ν0.30)×Ps%1×b30²／4×ln(a50／r39)",
        "−(1＋ν0.30)×Ps%1×b30²×ln(a50／b30)×(r39²−a50²)",
        "(Mt)＝−Ps%1×｛(1＋3ν0.30)×(r30²)²−(3＋ν0.30)×(a50²b30²",
        "＋r30²×(a50²＋b30²))｝／(16×r30²)",
        "−(1＋ν0.30)×Ps%1×b30²／4×ln(a50／r30)",
        "−(1−ν0.30)×Ps%1×b30²／4",
        "−(1＋ν0.30)×Ps%1×b30²×ln(a50／b30)×(r30²＋a50²)",
    };
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        for (const QString& line : lines)
            EXPECT_EQ(out.lines({QString(line).replace(QStringLiteral("%1"), ps)}, document).size(), 1)
                << line.toStdString();
        EXPECT_EQ(out.lines({QStringLiteral("／｛4×r39²×((a50／b30)²−1)｝")}, document).size(), 1);
        EXPECT_EQ(out.lines({QStringLiteral("／｛4×r30²×((a50／b30)²−1)｝")}, document).size(), 1);
        // The moment pages and the thickness page.
        EXPECT_EQ(out.lines({QStringLiteral("(Mr)max＝%1").arg(std::lround(r.P_MaxMr))}, document).size(), 2);
        EXPECT_EQ(out.lines({QStringLiteral("(Mt)max＝%1").arg(std::lround(r.P_MaxMt))}, document).size(), 2);
    }
    // The printed numbers give the printed maxima.
    const double p = QString::number(r.P_Ps, 'f', 3).toDouble(), nu = 0.3, a = 50, b = 30;
    const double ratio = (a / b) * (a / b) - 1;
    double x = 39;
    const double mr = -(3 + nu) * p * (x * x - a * a) * (x * x - b * b) / (16 * x * x) -
                      (1 + nu) * p * b * b / 4 * std::log(a / x) -
                      (1 + nu) * p * b * b * std::log(a / b) * (x * x - a * a) / (4 * x * x * ratio);
    x = 30;
    const double mt = -p * ((1 + 3 * nu) * x * x * x * x - (3 + nu) * (a * a * b * b + x * x * (a * a + b * b))) /
                          (16 * x * x) -
                      (1 + nu) * p * b * b / 4 * std::log(a / x) - (1 - nu) * p * b * b / 4 -
                      (1 + nu) * p * b * b * std::log(a / b) * (x * x + a * a) / (4 * x * x * ratio);
    EXPECT_NEAR(mr, r.P_MaxMr, 0.01);
    EXPECT_NEAR(mt, r.P_MaxMt, 0.01);
}

// The sprayed frame on supports with 50 mm below the effective depth: the
// bars fit, the stirrups around them do not; the row of the result window
// that shows "配置不可" is ticked.
bool unplaceableStirrups()
{
    mSubHanryoku::resetState();
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.SIunit = 1;
    fullreport::prepareBars(st);
    section::SetTekkinTable(&st.Kikaku.KoIkeiTable);
    typHanInf& r = st.HanInf;
    r = fullreport::elasticFrame(1);
    r.Type_Han = 1;
    r.Kouzou = 0;
    r.Type_Danmen = 0;
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 1) = 2;
        r.WakuKeijou(d, 3) = r.WakuKeijou(d, 4) = 0.5f;
        r.DanmenKeijou(d, 3) = 450;
    }
    if (!mSubHanryoku::CalcHanryoku(r))
        return false;
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    result::Res1Session session(1);
    session.Open();
    const int g = session.shownGrid();
    const int16_t dir = int16_t(g % 2);
    for (int j = 1; j <= std::min(session.grid(g).rowCount(), 12); ++j) {
        const section::typTekkinKouho& k = st.SectionDesign.TekkinKouho.at(dir, int16_t(j));
        if (k.StirrupIndex != 0 && k.nw == 0) {
            session.SelectCandidateRow(g, 1, j, 1);
            st.SelectTekkinText.clear();
            st.Report.ReportKind = 1;
            return session.tickedFlag(g);
        }
    }
    return false;
}

TEST_F(PrintedBranches, StirrupsTheSectionCannotHold)
{
    ASSERT_TRUE(unplaceableStirrups());
    const Printed out = print();
    EXPECT_TRUE(out.findings.isEmpty()) << out.findings.join(u'\n').toStdString();
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        const QStringList texts = out.texts(document);
        const int page = int(texts.indexOf(QRegularExpression(QStringLiteral("^\\s*\\(3\\)　スターラップの照査$"))));
        ASSERT_GE(page, 0);
        // The shear left for the stirrups, then the verdict: no spacing, no
        // required or provided area of stirrups that are not there.
        EXPECT_TRUE(texts[page + 3].contains(QStringLiteral("Sv"))) << texts[page + 3].toStdString();
        QString verdict = texts[page + 4];
        EXPECT_EQ(verdict.remove(u' '), QStringLiteral("配置鉄筋　D10：最小かぶりを確保できないため、スターラップを配置できない。　…OUT"));
        EXPECT_TRUE(out.lines({QStringLiteral("asbar")}, document).isEmpty());
    }
}

TEST_F(PrintedBranches, BearingPageWithoutALoadedArea)
{
    // The block calculated with a 90 mm plate: below 100 mm the calculation
    // forms no loaded area and checks no bearing stress, while the beam width
    // and the punching perimeter are worked with the same u the pages print
    // (a lighter anchor force, so that the narrower beam still holds bars).
    ASSERT_TRUE(block(BlockKind::FlatBlock, [](typHanInf& h) {
        h.Shiatsu[2] = 90;
        h.SekkeiAnchor = h.HoseiAnchor = 240;
    }));
    const typHanInf& r = mSubHanryoku::state().HanInf;
    ASSERT_EQ(r.S_AA, 0);
    const Printed out = print();
    EXPECT_TRUE(out.findings.isEmpty()) << out.findings.join(u'\n').toStdString();
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        EXPECT_EQ(out.lines({QStringLiteral("支圧板の辺長　u＝90mm")}, document).size(), 1);
        EXPECT_EQ(out.lines({QStringLiteral("支圧面積Aaが求まらず、支圧応力度は照査できない。")}, document).size(), 1);
        EXPECT_TRUE(out.lines({QStringLiteral("σb＝")}, document).isEmpty());
        EXPECT_TRUE(out.lines({QStringLiteral("σba＝")}, document).isEmpty());
    }
}

TEST_F(PrintedBranches, LimitStateMemberPageAndSummary)
{
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(data(), true));
    const Printed out = print();
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        // The bar's material and size apart, the size in its own row, the
        // material named under "使用材料".
        EXPECT_EQ(out.lines({QStringLiteral("軸方向鉄筋　SD345"), QStringLiteral("D13")}, document).size(), 1);
        EXPECT_EQ(out.lines({QStringLiteral("呼び径D13　公称直径")}, document).size(), 1);
        EXPECT_EQ(out.lines({QStringLiteral("使用材料　コンクリート")}, document).size(), 1);
        // The bar ratio is a ratio, not a percentage.
        EXPECT_TRUE(out.lines({QStringLiteral("p(%)")}, document).isEmpty());
        EXPECT_FALSE(out.lines({QStringLiteral("鉄筋比")}, document).isEmpty());
    }
    // The document sets the size apart from the material (paper prints them
    // as one text with blanks).
    EXPECT_TRUE(out.texts(true).contains(QStringLiteral("軸方向鉄筋　SD345　D13")));
}

// The lap of a limit-state frame on half a clear spacing with a decimal:
// the calculation rounds a／2 = 58.45 to 58, so the pages print a as 116.9;
// a whole 117 would read as 59.
TEST_F(PrintedBranches, LimitStateLapOnHalfAClearSpacingWithADecimal)
{
    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(data(), true));
    CResSeinouItem& item = *mSubHanryoku::state().ReportSeinouItem;
    ASSERT_EQ(item.ResTugite->c, 58); // half of a = 129 − 12.7 = 116.3
    item.ResTekkinInf->a = 116.9f;
    const Printed out = print();
    EXPECT_TRUE(out.findings.isEmpty()) << out.findings.join(u'\n').toStdString();
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        EXPECT_EQ(out.lines({QStringLiteral("φ＝12.7mm　c＝74mm　a＝116.9mm")}, document).size(), 1);
        EXPECT_EQ(out.lines({QStringLiteral("かぶりc＝74mmと，鉄筋のあきa＝116.9mmの1／2との小さい方")}, document).size(), 1);
        EXPECT_EQ(out.lines({QStringLiteral("c＝min(c，a／2)＝58mm")}, document).size(), 1);
        // the bar arrangement names the same a as the lap
        EXPECT_EQ(out.lines({QStringLiteral("鉄筋のあき　a＝116.9")}, document).size(), 1)
            << out.lines({QStringLiteral("鉄筋のあき")}, document).join(u'|').toStdString();
    }
}

// The slope frame on elastic foundation names the units of the project's
// unit system only, and gives every quantity its unit: K and E, the anchor
// force of the acting loads, and ε'csd of the limit-state materials.
TEST_F(PrintedBranches, ElasticFrameQuantitiesCarryTheProjectsUnits)
{
    ASSERT_TRUE(fullreport::loadCalculatedFrame(1));
    ASSERT_NE(mSubHanryoku::state().HanInf.Kouzou, 0);
    const Printed si = print();
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        EXPECT_EQ(si.lines({QStringLiteral("地盤反力係数　K"), QStringLiteral("（kN/m³）")}, document).size(), 1);
        EXPECT_EQ(si.lines({QStringLiteral("梁の弾性係数　E"), QStringLiteral("（kN/m²）")}, document).size(), 1);
        if (document) {
            // The powers of ten stand raised after their ×10 (not "×104"),
            // and the beam lengths are ℓ1 and ℓ2 as on paper.
            EXPECT_EQ(si.lines({QStringLiteral("地盤反力係数　K"), QStringLiteral("×10^4｜（kN/m³）")}, true).size(), 1)
                << si.lines({QStringLiteral("地盤反力係数")}, true).join(u'|').toStdString();
            EXPECT_EQ(si.lines({QStringLiteral("梁の弾性係数　E"), QStringLiteral("×10^7｜（kN/m²）")}, true).size(), 1)
                << si.lines({QStringLiteral("梁の弾性係数")}, true).join(u'|').toStdString();
            EXPECT_EQ(si.lines({QStringLiteral("縦　梁　ℓ1｜")}, true).size(), 1);
            EXPECT_EQ(si.lines({QStringLiteral("横　梁　ℓ2｜")}, true).size(), 1);
        }
        EXPECT_TRUE(si.lines({QStringLiteral("重力単位")}, document).isEmpty());
        EXPECT_TRUE(si.lines({QStringLiteral("kgf")}, document).isEmpty());
        const QStringList td = si.lines({QStringLiteral("アンカー力"), QStringLiteral("（アンカー１本あたり）")}, document);
        ASSERT_FALSE(td.isEmpty());
        for (const QString& l : td)
            EXPECT_TRUE(l.contains(QStringLiteral("kN（アンカー１本あたり）"))) << l.toStdString();
    }

    ASSERT_TRUE(limitstatetest::calculatedLimitStateFrame(data(), true));
    const Printed ls = print();
    for (bool document : {false, true}) {
        SCOPED_TRACE(document ? "document" : "paper");
        const QStringList e = ls.lines({QStringLiteral("の収縮等によるひび割れ幅の増加を考慮するための数値")}, document);
        ASSERT_FALSE(e.isEmpty());
        for (const QString& l : e)
            EXPECT_TRUE(l.contains(QStringLiteral("×10⁻⁶")) || l.contains(QStringLiteral("×10^-6"))) << l.toStdString();
    }
}

// The anchor-association and SEEE plates in both unit systems: every size
// with its unit, also in the length unit of the formulas (cm in
// gravitational units), the required thickness in mm as the plate
// thickness it is compared with (the gravitational calculation gives it in
// cm), and the comparison with its verdict; the moment in the unit printed
// beside it.
TEST_F(PrintedBranches, AnchorPlateThicknessInBothUnitSystems)
{
    struct Case {
        int16_t si, plate;
        float t;
        const char *d1, *nut, *moment, *needed, *used, *paperMark, *docMark, *verdict;
    } const cases[] = {
        {0, 0, 32, "D1＝100mm＝10.0(cm)", nullptr, "M＝D1×Px／4＝10.0×15296／4＝38240(kgf･cm)", "t'=28.7(mm)", "t＝32.0mm", "≧", "≧", "OK"},
        {0, 0, 28.6f, "D1＝100mm＝10.0(cm)", nullptr, "M＝D1×Px／4＝10.0×15296／4＝38240(kgf･cm)", "t'=28.7(mm)", "t＝28.6mm", "＜", "<", "OUT"},
        // (D1 − D2) × Px ／ 2 = 4.0 × 7648 ／ 2, as the calculation rounds it.
        {0, 1, 32, "D1＝100mm＝10.0(cm)", "D2＝60mm＝6.0(cm)　孔径c＝40mm＝4.0(cm)", "M＝15300(kgf･cm)", "t'=20.3(mm)", "t＝32.0mm", "≧",
         "≧", "OK"},
        {1, 0, 28, "D1＝100mm＝100(mm)", nullptr, "M＝D1×Px／4＝100×150000／4＝3750000(N･mm)", "t'=28.4(mm)", "t＝28mm", "＜", "<", "OUT"},
        {1, 1, 32, "D1＝100mm＝100(mm)", "D2＝60mm＝60(mm)　孔径c＝40mm＝40(mm)", "M＝1500000(N･mm)", "t'=20.1(mm)", "t＝32mm", "≧", "≧",
         "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "si " << c.si << " plate " << c.plate << " t " << c.t);
        ASSERT_TRUE(fullreport::loadCalculatedFrame(c.si, [&](typHanInf& r) {
            r.PPlate = c.plate;
            r.PAtsusa = c.t;
            r.PNut = 60;
            r.PAna = 40;
        }));
        const Printed out = print();
        // (The findings not mended yet stand in its ledger.)
        EXPECT_TRUE(testsupport::unledgeredFindings(out.findings).isEmpty()) << out.findings.join(u'\n').toStdString();
        for (bool document : {false, true}) {
            SCOPED_TRACE(document ? "document" : "paper");
            // β is printed per cm in gravitational units: 1/β in cm first.
            if (c.si == 0)
                EXPECT_EQ(out.lines({QStringLiteral("1／β＝250.0cm＝2.50m")}, document).size() +
                              out.lines({QStringLiteral("1/β＝250.0cm＝2.50m")}, document).size(),
                          1u);
            EXPECT_EQ(out.lines({QStringLiteral("箱抜き径"), QString::fromUtf8(c.d1)}, document).size(), 1)
                << out.lines({QStringLiteral("箱抜き径")}, document).join(u'|').toStdString();
            if (c.nut)
                EXPECT_EQ(out.lines({QStringLiteral("ナット径　") + QString::fromUtf8(c.nut)}, document).size(), 1)
                    << out.lines({QStringLiteral("ナット径")}, document).join(u'|').toStdString();
            EXPECT_EQ(out.lines({QString::fromUtf8(c.moment)}, document).size(), 1)
                << out.lines({QStringLiteral("M＝")}, document).join(u'|').toStdString();
            EXPECT_EQ(out.lines({QStringLiteral("必要板厚　") + QString::fromUtf8(c.needed)}, document).size(), 1)
                << out.lines({QStringLiteral("必要板厚")}, document).join(u'|').toStdString();
            const QString mark = QString::fromUtf8(document ? c.docMark : c.paperMark);
            EXPECT_EQ(out.lines({QStringLiteral("使用板厚　") + QString::fromUtf8(c.used), mark + QStringLiteral("t'　……") +
                                                                                      QString::fromUtf8(c.verdict)},
                                document)
                          .size(),
                      1)
                << out.lines({QStringLiteral("使用板厚")}, document).join(u'|').toStdString();
        }
    }
    // A nut wider than the box-out: no bending, no thickness required, and
    // the plate thickness stands alone, compared with nothing.
    for (int16_t si : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "no bending, si " << si);
        ASSERT_TRUE(fullreport::loadCalculatedFrame(si, [](typHanInf& r) {
            r.PPlate = 1;
            r.PAtsusa = 32;
            r.PNut = 120;
            r.PAna = 40;
        }));
        const Printed out = print();
        // (The findings not mended yet stand in its ledger.)
        EXPECT_TRUE(testsupport::unledgeredFindings(out.findings).isEmpty()) << out.findings.join(u'\n').toStdString();
        for (bool document : {false, true}) {
            SCOPED_TRACE(document ? "document" : "paper");
            EXPECT_EQ(out.lines({QStringLiteral("必要板厚　t'(D1－D2)≦0より、曲げモーメントは発生しない。")}, document).size(), 1);
            const QStringList used = out.lines({QStringLiteral("使用板厚　t")}, document);
            ASSERT_EQ(used.size(), 1);
            // (The document keeps the blank before the empty comparison.)
            EXPECT_EQ(used[0].trimmed(), si ? QStringLiteral("使用板厚　t＝32mm") : QStringLiteral("使用板厚　t＝32.0mm"))
                << used[0].toStdString();
        }
    }
}

} // namespace
} // namespace kovo
