// Every printed formula of the anchor calculation report follows from the
// numbers printed beside it, and every page is laid out cleanly, for each
// anchor method with its bond and anchor body formulas (the common method by
// the geotechnical formula and by the architectural formula with a short
// body and a long one, KTB likewise, and every other method of the
// catalogue), for the options of the landslide design (planned safety
// factor, Pr per anchor count, pulling or clamping effect alone, Td given),
// for earth-retaining anchors, for two tendons side by side in the result
// list, and for the choices of the length dialog, in both unit systems. Each
// is calculated, printed on paper (the report engine's pages, with the
// result list) and as a document (the .docx read back); the checks need no
// list of formulas.

#include "fullreport_support.h"
#include "reportdoc_support.h"

#include "calc_support.h"

#include "anchor/calc/calcstate.h"
#include "anchor/calc/resultsession.h"
#include "anchor/report/lengthchoices.h"
#include "platform/report/textdump.h"
#include "testsupport/reportmatrix.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

struct AnchorBranch {
    const char* name;
    std::vector<TendonChoice> tendons;
    std::function<void(typANCINF&, int16_t unit)> design; // before the calculation
    float freeLen = 4.5f;                                 // of the first result
    std::function<void(TypDetailItemInf&)> detail = {};   // of every tendon, before the calculation
    std::function<void(ReportFixture&)> after = {};       // after it: what the result window sets
};

// The ground by the architectural formula: a firm ground gives a short body,
// a weak one a body past three times the bore (the long-body formula).
void anchorMatrixArchitectural(typANCINF& a, float friction)
{
    a.bytAssType = 1;
    a.usrCond[0].sngStrsFri = friction * 10;
    a.usrCond[1].sngStrsFri = friction;
}

// Earth-retaining anchors: the wall lacks a horizontal force Po, given per
// metre of wall (unit 0, anchors 2.5 m apart) or per anchor (unit 1).
void anchorMatrixEarthRetaining(typANCINF& a, uint8_t horUnit)
{
    a.bytExtType = 1;
    a.usrHor[0] = {horUnit, horUnit == 0 ? 10.0f : 25.0f};
    a.usrHor[1] = {horUnit, horUnit == 0 ? 98.0f : 245.0f};
    a.sngHInterval = 2.5f;
    a.sngIncLow = 30;
    a.sngIncUpp = 40;
    a.sngIncInt = 5;
    a.intHSakukouType = a.intGSakukouType;
    a.intHSakukou = a.intGSakukou;
}

// The choices of the length dialog as it stores them: the anchor body
// length La given (0: the calculated one), the free lengths of the stages
// given (none: the result's own free length).
void anchorMatrixLengths(float la, const std::vector<float>& freeLens)
{
    const basReport::LengthDialogValues v = basReport::FillDialog();
    basReport::StoreChoices(1, 1, la > 0, la, !freeLens.empty(), freeLens, v.calcLa);
}

class AnchorReportMatrix : public AnchorDocChapters {
protected:
    static const QList<AnchorBranch>& branches()
    {
        static const QList<AnchorBranch> branches = {
            {"common method, geotechnical formula", {{1, 1, 0}}, nullptr},
            {"common method, architectural formula, short body", {{1, 1, 0}},
             [](typANCINF& a, int16_t) { anchorMatrixArchitectural(a, 0.8f); }},
            {"common method, architectural formula, long body", {{1, 1, 0}},
             [](typANCINF& a, int16_t) { anchorMatrixArchitectural(a, 0.05f); }},
            {"KTB", {{1, 6, 0}}, nullptr},
            {"KTB, architectural formula, short body", {{1, 6, 0}},
             [](typANCINF& a, int16_t) { anchorMatrixArchitectural(a, 0.8f); }},
            // Weak enough for a body past three metres, firm enough for a
            // standard of the catalogue to carry it.
            {"KTB, architectural formula, long body", {{1, 6, 0}},
             [](typANCINF& a, int16_t) { anchorMatrixArchitectural(a, 0.1f); }},
            {"SuperMC", {{1, 9, 0}}, nullptr},
            {"SEEE", {{2, 1, 2}}, nullptr, 4.5f, {}, [](ReportFixture& f) { loadSeeeRows(f); }},
            {"SSL-CE", {{1, 7, 0}}, nullptr},
            {"QSA", {{1, 20, 0}}, nullptr},
            {"SSL-M", {{1, 15, 0}}, nullptr},
            {"KUSABI", {{1, 19, 0}}, nullptr},
            {"RSI", {{1, 17, 0}}, nullptr},
            {"free-length tendon", {{1, 10, 0}}, nullptr, 5.0f},
            // The methods no other branch calculates.
            {"SHS", {{1, 2, 0}}, nullptr},
            {"SFL", {{1, 5, 0}}, nullptr},
            {"KTB-SC", {{1, 8, 0}}, nullptr},
            {"OPS", {{1, 13, 0}}, nullptr},
            {"VSL", {{1, 14, 0}}, nullptr},
            {"SSL-P", {{1, 16, 0}}, nullptr},
            {"KP", {{1, 18, 0}}, nullptr},
            {"NM", {{4, 1, 0}}, nullptr},
            {"SEEE, standard 3", {{2, 1, 3}}, nullptr, 4.5f, {}, [](ReportFixture& f) { loadSeeeRows(f); }},
            // A small force: the bond length falls short of the standard's
            // minimum anchorage length, which then governs.
            {"SEEE, minimum length governs", {{2, 1, 2}},
             [](typANCINF& a, int16_t) { a.sngGRest = {4.0f, 39.0f}; }, 4.5f, {},
             [](ReportFixture& f) { loadSeeeRows(f); }},
            {"RSI, architectural formula", {{1, 17, 0}},
             [](typANCINF& a, int16_t) { anchorMatrixArchitectural(a, 0.8f); }},
            {"SSL-P, weathered rock with a core", {{1, 16, 0}}, nullptr, 4.5f,
             [](TypDetailItemInf& d) { d.intDoshitu = 1; }},
            {"SSL-M, site pull-out test", {{1, 15, 0}}, nullptr, 4.5f,
             [](TypDetailItemInf& d) {
                 d.IntGenbaHikinuki = 1;
                 d.sngMaxKajyuu = 600; // kN
                 d.IntKyokugen = 1;
             }},
            // Two tendons: the result list compares them.
            {"common method and KTB", {{1, 1, 0}, {1, 6, 0}}, nullptr},
            {"common method and KTB, no free length", {{1, 1, 0}, {1, 6, 0}}, nullptr, 0.0f},
            // The landslide options.
            {"planned safety factor, Pr per anchor count", {{1, 1, 0}},
             [](typANCINF& a, int16_t) {
                 a.bytCalType = 0;
                 a.sngPSafetyFac = 1.2f;
                 a.intPrType = 1;
                 a.sngAncNum = 1.5f;
             }},
            {"Pr per anchor count", {{1, 1, 0}},
             [](typANCINF& a, int16_t) {
                 a.intPrType = 1;
                 a.sngAncNum = 1.5f;
             }},
            {"pulling effect only, planned safety factor", {{1, 1, 0}},
             [](typANCINF& a, int16_t) {
                 a.bytEffClamp = 0;
                 a.bytCalType = 0;
                 a.sngPSafetyFac = 1.2f;
             }},
            {"pulling effect only", {{1, 1, 0}}, [](typANCINF& a, int16_t) { a.bytEffClamp = 0; }},
            {"clamping effect only", {{1, 1, 0}}, [](typANCINF& a, int16_t) { a.bytEffPul = 0; }},
            {"Td given", {{1, 1, 0}},
             [](typANCINF& a, int16_t unit) {
                 a.IsFixTd = true;
                 a.sngFixTd = unit == 0 ? 25.0f : 245.0f;
             }},
            // Earth-retaining anchors.
            {"earth-retaining, Po per metre", {{1, 1, 0}},
             [](typANCINF& a, int16_t) { anchorMatrixEarthRetaining(a, 0); }},
            {"earth-retaining, Po per anchor", {{1, 6, 0}},
             [](typANCINF& a, int16_t) { anchorMatrixEarthRetaining(a, 1); }},
            // The length dialog.
            {"KUSABI, La given", {{1, 19, 0}}, nullptr, 4.5f, {},
             [](ReportFixture&) { anchorMatrixLengths(3.5f, {}); }},
            {"common method, La and the free lengths of the stages given", {{1, 1, 0}}, nullptr, 4.5f, {},
             [](ReportFixture&) { anchorMatrixLengths(6.0f, {4.0f, 5.5f}); }},
            // A tall slope: the stage table runs over its page.
            {"common method, free lengths of 45 stages given", {{1, 1, 0}},
             [](typANCINF& a, int16_t) {
                 a.intGPlateNum = 45;
                 a.sngGHInterval = 2.0f;
                 a.sngGRest = {200.0f, 1960.0f};
             },
             4.5f, {},
             [](ReportFixture&) {
                 std::vector<float> lf;
                 for (int i = 0; i < 45; ++i)
                     lf.push_back(4.0f + 0.25f * float(i % 10));
                 anchorMatrixLengths(0, lf);
             }},
        };
        return branches;
    }

    // Calculates the branch's design in the fixture as the result window
    // does, with its tendons and their details; the report then reads the
    // delivered templates. The number of results.
    int calculateBranch(ReportFixture& f, const AnchorBranch& b)
    {
        state().DataPath = f.tree.dataPath();
        f.anc.intTendonNum = 0;
        for (const TendonChoice& t : b.tendons) {
            calctest::addTendon(f.anc, t.code, t.me, t.sta, 10.0f, 1.0f);
            TypDetailItemInf& d = f.anc.usrTENDONDetail[size_t(f.anc.intTendonNum - 1)];
            calctest::setEveryMethodDetails(d);
            if (b.detail)
                b.detail(d);
        }
        EntryState& e = state().entry;
        e.pusrAnc = f.anc;
        e.PosSortKey = 0;
        e.intFreeLenInCount = f.anc.intGPlateNum;
        ResultSession session;
        const int n = session.subCalc(f.anc);
        e.PosCheckNo = 1;
        paths::setProgramFolderForTests(testsupport::deliveredFolder());
        state().DataPath = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/");
        state().report.intLaGiven = 0;
        state().report.intFreeLenGiven = 0;
        return n;
    }

    void runMatrix(testsupport::MatrixCheck check)
    {
        testsupport::ReportMatrix matrix(check);
        // Known open: the closing length adopted is stated in words after the
        // one required, with no comparison or verdict yet.
        matrix.declareVerdictOpen(QStringLiteral("anchor report"), QStringLiteral("採用する芯抜き閉塞長 hr は"),
                                  QStringLiteral("the adopted closing length hr is stated in words, not compared yet"));
        for (int16_t unit : {0, 1}) {
            for (const AnchorBranch& b : branches()) {
                matrix.beginBranch(
                    QStringLiteral("%1, %2").arg(QLatin1String(b.name), unit == 0 ? "gravitational" : "SI"));
                ReportFixture f(unit);
                if (!f.ok()) {
                    matrix.addFinding(QStringLiteral("no fixture"));
                    matrix.endBranch();
                    continue;
                }
                if (b.design)
                    b.design(f.anc, unit);
                if (calculateBranch(f, b) <= 0) {
                    matrix.addFinding(QStringLiteral("no result"));
                    matrix.endBranch();
                    continue;
                }
                state().calc.usrCalInf[0].sngFreeLen = b.freeLen;
                printWholeReport();
                if (b.after)
                    b.after(f);
                matrix.setLayoutFolders({state().DataPath + QStringLiteral("form/")});
                matrix.addPages(QStringLiteral("anchor report"), f.printReport());
                matrix.addPages(QStringLiteral("anchor result list"), f.printList());
                report();
                const auto& out = rd::docState().objWordOut;
                QFile file(out ? out->savedDocument() : QString());
                matrix.addDocx(QStringLiteral("anchor report"),
                               file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt);
                matrix.endBranch();
            }
        }
        matrix.finish();
        // Every row the paper and the document print is paired with its own and
        // compared.
        for (const QString& line : matrix.countLines())
            if (line.startsWith(QStringLiteral("outputs ")) && line.contains(QStringLiteral(" paper / docx:")))
                EXPECT_TRUE(line.contains(QStringLiteral(", unmatched 0"))) << line.toStdString();
    }
};

class PrintedFormulas : public AnchorReportMatrix {};
class PageLayout : public AnchorReportMatrix {};

TEST_F(PrintedFormulas, AnchorMethodFamilies) { runMatrix(testsupport::MatrixCheck::Formulas); }
TEST_F(PageLayout, AnchorMethodFamilies) { runMatrix(testsupport::MatrixCheck::Layout); }

// One statement on paper and in the document: the texts that depend on the
// unit system or the method, and the digits of the values they print.
class PrintedStatements : public AnchorDocChapters {};

TEST_F(PrintedStatements, SameTextOnPaperAndInTheDocument)
{
    struct Case {
        const char* what;
        int16_t unit;
        TendonChoice tendon;
        std::function<void(typANCINF&)> design;
        QStringList present, absent; // on paper and in the document
    };
    const QString gravLegend = QStringLiteral("（重力単位の式では cm）");
    const QList<Case> cases = {
        // Only the gravitational-unit formula divides by D in cm.
        {"SI legend", 1, {1, 1, 0}, nullptr, {QStringLiteral(" (mm)：削孔径　τ, τa：地盤の摩擦抵抗")}, {gravLegend}},
        {"gravitational legend", 0, {1, 1, 0}, nullptr, {gravLegend}, {}},
        // The friction of an SI report in two decimals, not three.
        {"SI friction digits", 1, {1, 1, 0}, [](typANCINF& a) { a.usrCond[1].sngResFri = 0.45f; },
         {QStringLiteral("0.45")}, {QStringLiteral("0.450")}},
        {"gravitational friction digits", 0, {1, 1, 0}, [](typANCINF& a) { a.usrCond[0].sngResFri = 4.5f; },
         {QStringLiteral("4.5")}, {QStringLiteral("τ = \"4.50\""), QStringLiteral("τ_SI = \"4.50\"")}},
        // The friction of an RSI anchor is printed with the rate applied.
        {"RSI rate applied", 1, {1, 17, 0}, nullptr, {QStringLiteral("を乗じた値")}, {}},
        // The tightening effect alone is sinβ·tanφ: PFs is no condition of it.
        {"tightening effect only", 0, {1, 1, 0},
         [](typANCINF& a) {
             a.bytCalType = 0;
             a.bytEffPul = 0;
             a.sngPSafetyFac = 1.23f;
         },
         {QStringLiteral("tanφ")}, {QStringLiteral("1.23")}},
        {"restraining effect with PFs", 0, {1, 1, 0},
         [](typANCINF& a) {
             a.bytCalType = 0;
             a.bytEffPul = 1;
             a.sngPSafetyFac = 1.23f;
         },
         {QStringLiteral("1.23")}, {}},
    };
    for (const Case& c : cases) {
        ReportFixture f(c.unit);
        ASSERT_TRUE(f.ok()) << c.what;
        if (c.design)
            c.design(f.anc);
        ASSERT_GT(calculate(f, {c.tendon}), 0) << c.what;
        state().calc.usrCalInf[0].sngFreeLen = 4.5f;
        printWholeReport();
        const QString paper = report::textDump(f.printReport());
        const QString doc = report();
        for (const QString& t : c.present) {
            EXPECT_TRUE(paper.contains(t)) << c.what << ": paper lacks " << t.toStdString();
            EXPECT_TRUE(doc.contains(t)) << c.what << ": document lacks " << t.toStdString();
        }
        for (const QString& t : c.absent) {
            EXPECT_FALSE(paper.contains(t)) << c.what << ": paper prints " << t.toStdString();
            EXPECT_FALSE(doc.contains(t)) << c.what << ": document prints " << t.toStdString();
        }
    }
}

// The anchor force in the formula of la carries the digits of its unit:
// two decimals in tf, one in kN.
TEST_F(PrintedStatements, AnchorForceOfTheBodyLengthFormula)
{
    for (const int16_t unit : {int16_t(0), int16_t(1)}) {
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        ASSERT_GT(calculate(f, {{1, 1, 0}}), 0);
        state().calc.usrCalInf[0].sngFreeLen = 4.5f;
        printWholeReport();
        const float td = state().calc.usrCalInf[0].usrTd.sngTd;
        const QString field = unit == 1 ? QStringLiteral("Td_SI") : QStringLiteral("Td");
        const QString text = QString::number(double(td), 'f', unit == 1 ? 1 : 2);
        const QString paper = report::textDump(f.printReport());
        EXPECT_TRUE(paper.contains(QStringLiteral("    %1 = \"%2\"\n").arg(field, text))) << unit << " " << text.toStdString();
        EXPECT_TRUE(report().contains(text + QStringLiteral(" × 10³"))) << unit << " " << text.toStdString();
    }
}

// The anchor body length La in one decimal and the length per load body lab
// in two, in the tables and on the load-body page, as the document prints
// them.
TEST_F(PrintedStatements, LengthDigits)
{
    const QRegularExpression la(QStringLiteral("\\n    La = \"(\\d+)\\.(\\d*)\""));
    const QRegularExpression lab(QStringLiteral("\\n    lab = \"(\\d+)\\.(\\d*)\""));
    for (const TendonChoice& t : {TendonChoice{1, 1, 0}, TendonChoice{1, 6, 0}, TendonChoice{1, 9, 0}}) {
        ReportFixture f(1);
        ASSERT_TRUE(f.ok());
        ASSERT_GT(calculate(f, {t}), 0);
        state().calc.usrCalInf[0].sngFreeLen = 4.5f;
        printWholeReport();
        const QString paper = report::textDump(f.printReport());
        int seen = 0;
        for (auto it = la.globalMatch(paper); it.hasNext(); ++seen)
            EXPECT_EQ(it.next().captured(2).size(), 1) << t.me;
        EXPECT_GT(seen, 0) << t.me;
        for (auto it = lab.globalMatch(paper); it.hasNext();)
            EXPECT_EQ(it.next().captured(2).size(), 2) << t.me;
    }
}

} // namespace
