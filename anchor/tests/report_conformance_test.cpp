// Every kind of result printed into the spool: the method pages, the cover
// and the length table of each anchor method in both unit systems, with and
// without a free length, and the cover blocks of the other designs. A field
// the layouts lack, a field left empty outside its group, overlapping blocks
// or a block past the paper fail; so does a layout file that cannot be read.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reportframe.h"
#include "platform/report/conformance.h"
#include "report_support.h"

#include <gtest/gtest.h>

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
    // standard), the increase rate of RSI only, and the
    // bond-table cells whose criteria value is 0.
    for (const char* name : {"番号1", "タイトル1", "記号1", "等号1", "PFs", "番号2", "タイトル2", "記号2", "等号2",
                             "tanφ", "φ", "τR", "種別2"})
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

} // namespace

TEST(ReportConformance, EveryMethodInBothUnitsWithAndWithoutFreeLength)
{
    for (int16_t unit : {0, 1}) {
        ReportFixture f(unit);
        ASSERT_TRUE(f.ok());
        for (const ResultKind& kind : kKinds) {
            for (bool freeLen : {false, true}) {
                f.responder.clear();
                ASSERT_GT(f.calculate({kind.tendon}), 0) << kind.name;
                if (freeLen)
                    state().calc.usrCalInf[0].sngFreeLen = 4.5f;
                state().entry.intOutTendonDoc = 1;
                state().entry.intOutCalcReport = 1;
                const auto pages = f.printReport();
                const QString what = QStringLiteral("%1 unit %2 free %3").arg(QLatin1String(kind.name)).arg(unit).arg(freeLen);
                EXPECT_FALSE(pages.isEmpty()) << qPrintable(what);
                EXPECT_EQ(findings(f.engine).toStdString(), "") << qPrintable(what);
                EXPECT_TRUE(f.responder.messages().isEmpty()) << qPrintable(what);
            }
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
