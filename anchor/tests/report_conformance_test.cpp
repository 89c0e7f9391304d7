// Every kind of result printed into the spool: the full calculation report
// of each anchor method in both unit systems over the designs (landslide and
// horizontal force, both design standards, fixed Td, no fitting standard)
// and the report dialog's choices (La given, free lengths for 1, 40 and 41
// stages), the cover blocks of the other designs and the result lists. A
// field the layouts lack, a field left empty outside its group, a field
// printed as -1, overlapping blocks, a block past the paper or a count run
// whose total differs from the printed pages fail; so does a layout file
// that cannot be read.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/lengthchoices.h"
#include "anchor/report/reportframe.h"
#include "platform/report/conformance.h"
#include "report_support.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <vector>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

struct ResultKind {
    const char* name;
    TendonChoice tendon;
};

const ResultKind kKinds[] = {
    {"PC", {1, 1, 0}},      {"SHS", {1, 2, 0}},    {"SFL", {1, 5, 0}},   {"KTB", {1, 6, 0}},
    {"SSLCE", {1, 7, 0}},   {"KTBSC", {1, 8, 0}},  {"SuperMC", {1, 9, 0}}, {"EHD", {1, 10, 0}},
    {"OPS", {1, 13, 0}},    {"VSL", {1, 14, 0}},   {"SSLM", {1, 15, 0}}, {"SSLP", {1, 16, 0}},
    {"RSI", {1, 17, 0}},    {"KP", {1, 18, 0}},    {"KUSABI", {1, 19, 0}}, {"QSA", {1, 20, 0}},
    {"SEEE-TA", {2, 1, 2}}, {"SEEE-UA", {2, 1, 3}}, {"NM", {4, 1, 0}},
};

// Fields that a result may rightly leave empty: the page number when page
// numbers are off, a drilling diameter or perimeter of 0, the formula letter
// a layout replaces by its own index, the title of a list of kind 2.
report::ConformanceOptions options()
{
    report::ConformanceOptions o;
    o.optionalFields = {QStringLiteral("PG"), QStringLiteral("dA"), QStringLiteral("ds"), QStringLiteral("エル_1")};
    // The optional lines of the design conditions (planned safety factor,
    // tanφ of the tightening effect, the anchor rank of the geotechnical
    // standard), the increase rate of RSI only with its words, and the
    // bond-table cells whose criteria value is 0.
    for (const char* name : {"番号1", "タイトル1", "記号1", "等号1", "PFs", "番号2", "タイトル2", "記号2", "等号2",
                             "tanφ", "φ", "τR", "τR注", "種別2"})
        o.optionalFields << QString::fromUtf8(name);
    for (int r = 0; r < 5; ++r) {
        o.optionalFields << QStringLiteral("VAL%1").arg(r);
        for (int k = 0; k < 4; ++k)
            o.optionalFields << QStringLiteral("VAL%1%2").arg(r).arg(k);
    }
    // Fields of the body pages that a branch leaves unset: the lengthened
    // body's formula, the heading of a second load body's formula, the
    // KUSABI rounding comments when La is the required length, the closing
    // fields of a QSA bond length that is OUT.
    o.optionalFields << QStringLiteral("式1") << QStringLiteral("式2") << QStringLiteral("TITLE2")
                     << QStringLiteral("laCommentMarume") << QStringLiteral("laComment") << QStringLiteral("L2OK1")
                     << QStringLiteral("L2OK2") << QStringLiteral("L2OK3");
    return o;
}

// The list leaves Lf and L of a row without a free length empty.
report::ConformanceOptions listOptions()
{
    report::ConformanceOptions o = options();
    o.optionalFields << QStringLiteral("Lf") << QStringLiteral("L");
    return o;
}

// The findings of the engine's last job, one a line; empty when all is well.
QString findings(const report::ReportEngine& engine, const report::ConformanceOptions& o = options())
{
    return report::checkJob(engine, o).join(QLatin1Char('\n'));
}

// A field printed as -1 is a value the calculation never set.
QString unsetFields(const QList<report::Page>& pages)
{
    static const QRegularExpression minusOne(QStringLiteral("^\\s*-1(\\.0*)?\\s*$"));
    QStringList out;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        for (const report::PageBlock& b : pages[p].blocks) {
            for (const report::BlockField& f : b.fields) {
                if (f.filled && minusOne.match(f.value).hasMatch())
                    out << QStringLiteral("page %1 %2 %3 = %4").arg(p + 1).arg(b.form, f.name, f.value);
            }
        }
    }
    return out.join(QLatin1Char('\n'));
}

// A design and the report dialog's choices: what the engineer may vary
// between one report and the next.
struct ReportCase {
    const char* name;
    std::function<void(typANCINF&)> design;  // before the calculation
    bool laGiven = false;                      // La 0.5 m above the calculated one
    int stages = 0;                            // free lengths given for this many stages
    float resultFreeLen = 0;                   // free length of the result itself
};

void horizontal(typANCINF& a, uint8_t horUnit)
{
    a.bytExtType = 1;
    a.usrHor[0].bytHorUnit = horUnit;
    a.usrHor[0].sngHori = 12.0f;
    a.usrHor[1].sngHori = 118.0f;
    a.sngHInterval = 2.0f;
    a.sngAncNum = 3;
    a.sngIncLow = 30;
    a.sngIncUpp = 35;
    a.sngIncInt = 5;
}

const ReportCase kCases[] = {
    {"plain", nullptr},
    {"result free length", nullptr, false, 0, 4.5f},
    {"building guideline", [](typANCINF& a) { a.bytAssType = 1; }},
    {"horizontal per metre", [](typANCINF& a) { horizontal(a, 0); }},
    {"horizontal per anchor, building", [](typANCINF& a) { horizontal(a, 1); a.bytAssType = 1; }},
    {"fixed Td", [](typANCINF& a) { a.IsFixTd = true; a.sngFixTd = 30; }},
    {"La given", nullptr, true},
    {"1 stage", [](typANCINF& a) { a.intGPlateNum = 1; }, false, 1},
    {"40 stages, La given", [](typANCINF& a) { a.intGPlateNum = 40; }, true, 40},
    {"41 stages", [](typANCINF& a) { a.intGPlateNum = 41; }, false, 41},
};

// Prints the full report of the chosen result as the report dialog would
// leave it for c; the pages of the job, the count run's total in counted.
QList<report::Page> printCase(ReportFixture& f, const ReportCase& c, int16_t& counted)
{
    if (c.resultFreeLen > 0)
        state().calc.usrCalInf[0].sngFreeLen = c.resultFreeLen;
    const basReport::LengthDialogValues v = basReport::FillDialog();
    std::vector<float> lens;
    for (int i = 0; i < c.stages; ++i)
        lens.push_back(3.0f + 0.25f * static_cast<float>(i % 9));
    basReport::StoreChoices(1, 1, c.laGiven && !v.laFixed, v.calcLa + 0.5f, c.stages > 0, lens, v.calcLa);
    counted = f.countReport();
    return f.printReport();
}

} // namespace

TEST(ReportConformance, EveryMethodInBothUnitsOverTheDesignsAndDialogChoices)
{
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        const typANCINF base = f.anc;
        for (const ReportCase& c : kCases) {
            for (const ResultKind& kind : kKinds) {
                const QString what = QStringLiteral("%1 / %2 unit %3").arg(QLatin1String(c.name), QLatin1String(kind.name)).arg(unit);
                f.anc = base;
                if (c.design)
                    c.design(f.anc);
                f.responder.clear();
                ASSERT_GT(f.calculate({kind.tendon}), 0) << qPrintable(what);
                int16_t counted = 0;
                const auto pages = printCase(f, c, counted);
                EXPECT_FALSE(pages.isEmpty()) << qPrintable(what);
                EXPECT_EQ(counted, pages.size()) << qPrintable(what);
                EXPECT_EQ(findings(f.engine).toStdString(), "") << qPrintable(what);
                EXPECT_EQ(unsetFields(pages).toStdString(), "") << qPrintable(what);
                EXPECT_TRUE(f.responder.messages().isEmpty()) << qPrintable(what);
            }
        }
    }
}

// A required force no tendon of the catalogue carries: the report ends
// after the chapters that need no tendon, in both unit systems.
TEST(ReportConformance, ResultWithoutAFittingStandard)
{
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        f.anc.sngGRest = {300.0f, 3000.0f};
        // The length table's row of such a result names "規格なし" and leaves
        // its length cells empty.
        report::ConformanceOptions o = options();
        for (const char* name : {"La", "n", "lab", "hr", "Shiatu", "ds", "ds_なし", "la", "laErr", "lsa", "lsaErr",
                                 "lsaDash", "lsaDashErr", "Lf", "L"})
            o.optionalFields << QString::fromUtf8(name);
        for (const ResultKind& kind : kKinds) {
            const QString what = QStringLiteral("%1 unit %2").arg(QLatin1String(kind.name)).arg(unit);
            f.responder.clear();
            ASSERT_GT(f.calculate({kind.tendon}), 0) << qPrintable(what);
            ASSERT_EQ(state().calc.usrCalInf[0].intStdFlag, -1) << qPrintable(what);
            int16_t counted = 0;
            const auto pages = printCase(f, kCases[0], counted);
            EXPECT_FALSE(pages.isEmpty()) << qPrintable(what);
            EXPECT_EQ(counted, pages.size()) << qPrintable(what);
            EXPECT_EQ(findings(f.engine, o).toStdString(), "") << qPrintable(what);
            EXPECT_EQ(unsetFields(pages).toStdString(), "") << qPrintable(what);
        }
    }
}

TEST(ReportConformance, CoverBlocksOfEveryDesign)
{
    struct Design {
        const char* name;
        uint8_t extType, horUnit, assType, effClamp, calType;
        int16_t prType;
        bool fixTd;
    };
    const Design designs[] = {
        {"landslide clamp formula 1", 0, 0, 0, 1, 1, 0, false},
        {"landslide no clamp formula 0", 0, 0, 0, 0, 0, 0, false},
        {"landslide per count formula 0", 0, 0, 0, 0, 0, 1, false},
        {"landslide per count formula 1", 0, 0, 1, 1, 1, 2, false},
        {"landslide fixed Td", 0, 0, 0, 0, 1, 0, true},
        {"horizontal per metre", 1, 0, 0, 0, 1, 0, false},
        {"horizontal per anchor, building", 1, 1, 1, 0, 1, 0, false},
    };
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        const typANCINF base = f.anc;
        for (const Design& d : designs) {
            for (TendonChoice t : {TendonChoice{1, 1, 0}, TendonChoice{1, 17, 0}}) {
                f.anc = base;
                f.anc.bytExtType = d.extType;
                f.anc.usrHor[0].bytHorUnit = d.horUnit;
                f.anc.usrHor[0].sngHori = 12.0f;
                f.anc.usrHor[1].sngHori = 118.0f;
                f.anc.sngHInterval = 2.0f;
                f.anc.bytAssType = d.assType;
                f.anc.bytEffClamp = d.effClamp;
                f.anc.bytCalType = d.calType;
                f.anc.intPrType = d.prType;
                f.anc.sngAncNum = 3;
                f.anc.IsFixTd = d.fixTd;
                f.anc.sngPSafetyFac = 1.2f;
                f.anc.sngIncLow = 30;
                f.anc.sngIncUpp = 35;
                f.anc.sngIncInt = 5;
                f.anc.sngFixTd = 30;
                ASSERT_GT(f.calculate({t}), 0) << d.name;
                state().entry.intOutCalcReport = 1;
                const auto pages = f.printReport();
                const QString what = QStringLiteral("%1 unit %2 tendon %3").arg(QLatin1String(d.name)).arg(unit).arg(t.me);
                ASSERT_GE(pages.size(), 1) << qPrintable(what); // the cover is page 1
                EXPECT_EQ(findings(f.engine).toStdString(), "") << qPrintable(what);
            }
        }
    }
}

TEST(ReportConformance, ResultListsOfOneAndSeveralTendons)
{
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        for (bool several : {false, true}) {
            for (bool freeLen : {false, true}) {
                if (several)
                    f.calculate({{1, 1, 0}, {1, 6, 0}, {1, 19, 0}, {1, 15, 0}, {1, 17, 0}});
                else
                    f.calculate({{1, 1, 0}});
                if (freeLen)
                    state().calc.usrCalInf[0].sngFreeLen = 3.0f;
                f.printList();
                EXPECT_EQ(findings(f.engine, listOptions()).toStdString(), "")
                    << "unit " << unit << " several " << several << " free " << freeLen;
            }
        }
    }
}

TEST(ReportConformance, EveryDeliveredLayoutReads)
{
    ReportFixture f;
    EXPECT_EQ(report::checkLayoutFolder(f.tree.dataPath() + QStringLiteral("form")).join(QLatin1Char('\n')).toStdString(), "");
}
