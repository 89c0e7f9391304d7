// Every method's path on the delivered catalogue and criteria files: one SI
// landslide record (Td 182.9 kN), one chosen tendon at a time, the adopted
// tendon and its lengths.

#include "anchor/calc/resultsession.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchordata_support.h"
#include "calc_support.h"
#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace lumo;
using namespace lumo::calctest;

namespace {

// Pr 150 kN/m, slip surface 20 degrees, inclination 30 degrees, both effects:
// T = 146.3 kN/m, Td = 2.5 x 146.3 / 2 = 182.9 kN. Geotechnical standard,
// permanent (factors 0.6 / 0.75), skin friction 0.3 N/mm2, Fs 2.5, bond
// stress 1.0 N/mm2, rounding unit 0.5 m.
typANCINF siRecord()
{
    typANCINF a = landslideRecord();
    a.sngGRest = {15.3f, 150.0f};
    a.usrCond[1].sngResFri = 0.3f;
    return a;
}

struct Case {
    const char* what;
    int16_t code, me, sta;
    const char* tendon; // adopted TD_NAME
    int16_t calType;
    float lsa, la, laFin;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

class CatalogCalc : public ::testing::TestWithParam<Case> {
protected:
    test::AnchorDataTree tree;
    msg::ScriptedResponder responder;

    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(basAncIni::ReadAllAncIni());
        state().pintUnit = 1;
    }

    const typCALINF& only()
    {
        EXPECT_EQ(state().calc.intResultCount, 1);
        return state().calc.usrCalInf[0];
    }
    const typTENDON& tendonOf(const typCALINF& rec)
    {
        return state().calc.usrTendonCache[static_cast<size_t>(rec.intTenRow)];
    }
};

} // namespace

TEST_P(CatalogCalc, AdoptsTheSmallestTendonThatSatisfiesTheMethod)
{
    const Case& c = GetParam();
    typANCINF a = siRecord();
    addTendon(a, c.code, c.me, c.sta, 10.0f, 1.0f);
    setEveryMethodDetails(a.usrTENDONDetail[0]);

    ResultSession session;
    ASSERT_EQ(session.subCalc(a), 1) << c.what;
    const typCALINF& rec = only();
    EXPECT_FLOAT_EQ(rec.usrTd.sngTd, 182.9f);
    EXPECT_EQ(rec.intStdFlag, 0) << c.what;
    EXPECT_EQ(rec.intCalType, c.calType) << c.what;
    EXPECT_EQ(tendonOf(rec).TD_NAME, QString::fromUtf8(c.tendon)) << c.what;
    EXPECT_FLOAT_EQ(rec.usrLsa.sngLen, c.lsa) << c.what;
    EXPECT_FLOAT_EQ(rec.usrLa.sngLen, c.la) << c.what;
    EXPECT_FLOAT_EQ(rec.usrLa.sngLaFin, c.laFin) << c.what;
    EXPECT_TRUE(responder.messages().isEmpty());
}

// lsa: 1000 Td / (U x 1.0) mm; la: 1000 Td 2.5 / (0.3 pi D) mm; La rounded up
// to 0.5 m and at least 3.0 m (M_2).
INSTANTIATE_TEST_SUITE_P(
    Delivered, CatalogCalc,
    ::testing::Values(
        // T15.2-1 fails the tensile check (156.6 kN allowed); U 95.5, D 115.
        Case{"common", 1, 1, 1, "T15.2-2", 0, 1.92f, 4.22f, 4.5f},
        Case{"SHS", 1, 2, 0, "SHS15.2-2", 15, 1.92f, 4.22f, 4.5f},
        Case{"KP", 1, 18, 0, "KP12.7-2", 21, 2.30f, 5.40f, 5.5f},
        // Carbon fibre carries a tensile load only: its yield load 0 is not checked.
        Case{"carbon fibre", 4, 1, 0, "C12.5-2", 5, 2.33f, 5.40f, 5.5f},
        // La 5.5 m (la 5.40 m with D 90) over one load body is beyond 2.0 m:
        // larger tendons until three bodies give 1.84 m; the body stays 5.5 m
        // while la is the adopted tendon's own (3.60 m with D 135).
        Case{"KTB", 1, 6, 0, "KTB12.7-6", 3, 1.84f, 3.60f, 5.5f},
        // SUPERMC.ini allows 1.5 m: four bodies, 1.38 m; la 4.22 m with D 115.
        Case{"SuperMC", 1, 9, 0, "MC12.7-4", 8, 1.38f, 4.22f, 5.5f},
        // OPC anchorage 1750 mm bounds lsa 1.92 from below only when larger.
        Case{"OPC", 1, 11, 0, "OPC15.2-2", 11, 1.92f, 4.22f, 4.5f},
        // SEEE F-TA, class 0: 400 + 800 + 200 = 1.40 m below the bond length.
        Case{"SEEE", 2, 1, 2, "FTA15.2-2", 2, 1.92f, 4.22f, 4.5f},
        // SSL-CE: no extension (w < L2), lsa = (L3 1200 + L2 3000) mm.
        Case{"SSL-CE", 1, 7, 0, "CE15.2-2", 4, 4.20f, 4.22f, 4.5f},
        // QSA: lsa is the product bond length L3 1535 mm; D 90, la 5.391 m
        // shown 5.40 (R(5.391 + 0.004, 2)).
        Case{"QSA", 1, 20, 0, "φ17.8-1", 23, 1.54f, 5.40f, 5.5f},
        // SSL-M: r = 0.47 m, added length 1.0 m on the bearing body 0.6 m.
        Case{"SSL-M", 1, 15, 0, "M1515.2-2", 17, -1.0f, 0.47f, 2.0f},
        // SSL-P, clayey ground (c 20 kPa): r = 0.46 m, added length 1.5 m on
        // the bearing body 1.0 m.
        Case{"SSL-P", 1, 16, 0, "P15.2-2", 18, -1.0f, 0.46f, 2.5f},
        // RSI: pipe bond 1000 Td / (26 pi 0.5) = 4478 mm governs; la with the
        // friction raised by 1.2.
        Case{"RSI", 1, 17, 0, "FU15.2-2", 20, 1.92f, 3.52f, 4.5f},
        // KUSABI: qu 3.0, k 787.37, tau_w 1.48; L1 855 mm, L2 506 mm: la 1.0,
        // added 2.0, total 3.0.
        Case{"KUSABI", 1, 19, 0, "W15.2-2", 22, 0.0f, 1.0f, 3.0f}),
    [](const ::testing::TestParamInfo<Case>& info) {
        QString n = QString::fromUtf8(info.param.what);
        n.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
        return n.toStdString();
    });

TEST(CatalogCalcRun, NoStandardAndSeveralInclinationsOnTheDelivered)
{
    test::AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    ASSERT_TRUE(basAncIni::ReadAllAncIni());
    state().pintUnit = 1;
    typANCINF a = siRecord();
    a.sngGRest[1] = 900.0f; // Td about 1100 kN: beyond every SSL-M tendon
    a.sngGIncLow = 20;
    a.sngGIncUpp = 40;
    a.sngGIncInt = 10;
    addTendon(a, 1, 15, 0, 10.0f, 1.0f);
    addTendon(a, 1, 1, 1, 10.0f, 1.0f);
    a.usrTENDONDetail[0].sngqu = 5;
    a.usrTENDONDetail[0].sngPoason = 0.25f;
    a.usrTENDONDetail[0].sngFai = 40;
    a.usrTENDONDetail[0].sngHakaiAnzenritu = 1.5f;
    a.usrTENDONDetail[0].sngHeisokuAnzenritu = 1.5f;
    ResultSession session;
    ASSERT_EQ(session.subCalc(a), 6);
    for (int i = 0; i < 6; i += 2) {
        EXPECT_EQ(state().calc.usrCalInf[static_cast<size_t>(i)].intStdFlag, -1);
        EXPECT_EQ(state().calc.usrCalInf[static_cast<size_t>(i + 1)].intStdFlag, 0);
    }
    EXPECT_EQ(state().calc.lstSort.size(), 6u);
}

TEST(CatalogCalcRun, AutomaticDesignSessionKeepsTheRowsItHasRead)
{
    test::AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    msg::ScriptedResponder responder;
    ASSERT_TRUE(basAncIni::ReadAllAncIni());
    state().pintUnit = 1;
    typANCINF a = siRecord();
    a.sngGIncLow = 20;
    a.sngGIncUpp = 40;
    a.sngGIncInt = 10;
    addTendon(a, 1, 1, 1, 10.0f, 1.0f);
    addTendon(a, 1, 6, 0, 10.0f, 1.0f);

    ResultSession fresh;
    ASSERT_EQ(fresh.subCalc(a), 6);
    const std::vector<typCALINF> expected(state().calc.usrCalInf.begin(), state().calc.usrCalInf.begin() + 6);

    ResultSession remembering(true);
    ASSERT_EQ(remembering.subCalc(a), 6);
    // With the catalogue gone the same pattern is served from what was read.
    ASSERT_TRUE(QFile::rename(tree.catalog(QStringLiteral("dbTENDON.mdb")), tree.file(QStringLiteral("gone.mdb"))));
    ASSERT_TRUE(QFile::rename(tree.catalog(QStringLiteral("dbTMST.mdb")), tree.file(QStringLiteral("gone2.mdb"))));
    ASSERT_EQ(remembering.subCalc(a), 6);
    for (int i = 0; i < 6; ++i) {
        const typCALINF& r = state().calc.usrCalInf[static_cast<size_t>(i)];
        EXPECT_EQ(r.intTdNum, expected[static_cast<size_t>(i)].intTdNum);
        EXPECT_EQ(r.usrTendon.intStaNo, expected[static_cast<size_t>(i)].usrTendon.intStaNo);
        EXPECT_FLOAT_EQ(r.usrLa.sngLaFin, expected[static_cast<size_t>(i)].usrLa.sngLaFin);
        EXPECT_FLOAT_EQ(r.usrLsa.sngLen, expected[static_cast<size_t>(i)].usrLsa.sngLen);
    }
    EXPECT_TRUE(responder.messages().isEmpty());

    // Something not read before needs the catalogue: the calculation fails.
    addTendon(a, 1, 10, 0, 10.0f, 1.0f);
    EXPECT_EQ(remembering.subCalc(a), -1);
    EXPECT_FALSE(responder.messages().isEmpty()); // the database box
}
