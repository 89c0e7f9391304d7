// The report values taken from a calculated record, the unit labels and the
// unset markers of the report scripts.

#include "reaction/report/reportscript.h"
#include "reaction/report/reportvalues.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

using namespace kovo;

namespace {

// Builds a calculated record whose neighbouring slots hold different values, so that reading the
// wrong slot shows up in a test. The result refers to the one module state, which the next call
// resets; changes a test makes to it must follow the call.
mSubHanryoku::ModuleState& calculatedState(int16_t buntan)
{
    mSubHanryoku::resetState();
    auto& s = mSubHanryoku::state();
    typHanInf& r = s.HanInf;
    r.Buntan = buntan;
    r.Type_Han = 1;
    r.FukitukeZai = QStringLiteral("吹付枠");
    r.Kouzou = 1;
    r.Hosei = 2;
    r.Type_Haikin = 1;
    r.WakuKeijou(1, 1) = 2;
    r.WakuKeijou(2, 1) = 3;
    r.WakuKeijou(1, 3) = 0.4f; // upper
    r.WakuKeijou(1, 4) = 0.6f; // lower
    r.WakuKeijou(2, 3) = 0.45f; // left
    r.WakuKeijou(2, 4) = 0.55f; // right
    r.WakuKeijou(1, 5) = 5.5f;
    r.WakuKeijou(2, 5) = 6.5f;
    r.DanmenKeijou(1, 1) = 300;
    r.DanmenKeijou(2, 1) = 400;
    // One moment per direction setting: Buntan 0, 1 and 2 are expected to read 9, 10 and 20.
    r.Mmax[0] = 9;
    r.Mmax[1] = 10;
    r.Mmax[2] = 20;
    // Only two slots are filled, because Buntan 0 and 1 share slot 1 and Buntan 2 reads slot 2.
    // The section widths 300 and 400 and the two DanmenKekka entries are shared in the same way.
    r.As1[1] = 1.5f;
    r.As1[2] = 2.5f;
    r.Kyoyou[2] = 6;
    r.Kyoyou[6] = 180;
    r.Shiatsu[1] = 18;
    s.DanmenKekka[0].TekkinName = QStringLiteral("D13");
    s.DanmenKekka[0].TekkinNum = 4;
    s.DanmenKekka[0].StirrupNum = 2;
    // Area of one stirrup; with the count of 2 above, the report total is expected to be 2 ×
    // 0.7133 = 1.4266.
    s.DanmenKekka[0].StirrupAs = 0.7133f;
    s.DanmenKekka[1].TekkinName = QStringLiteral("D16");
    s.DanmenKekka[1].TekkinNum = 6;
    s.DanmenKekka[0].JudgeOK = true;
    s.DanmenKekka[0].GraReal[17] = 3.25;
    return s;
}

} // namespace

// Runs the record once for each direction setting to check which slot is filled and from where,
// then once more with Buntan 0 for the values that do not depend on the slot.
TEST(ReportValues, CalculatedRecordBySlotsAndOptions)
{
    struct Case {
        int16_t buntan;
        int slot;
        double danmenB;  // dblDanmenB slot read by the reports
        double mmax;     // dblMmax
        double as1;      // dblAs1
        QString tekkin;  // strSelTekkin
    } const cases[] = {
        {0, 0, 300, 9, 1.5, QStringLiteral("D13")},
        {1, 1, 300, 10, 1.5, QStringLiteral("D13")},
        {2, 2, 400, 20, 2.5, QStringLiteral("D16")},
    };
    for (const Case& c : cases) {
        auto& s = calculatedState(c.buntan);
        ReportValues v;
        SetPrintValues(s, v);
        SCOPED_TRACE(c.buntan);
        EXPECT_EQ(v.slot(), c.slot);
        // The record counts options from 0 and the report values from 1, so Buntan 0 becomes 1.
        // The same step turns Hosei 2 into 3 further down.
        EXPECT_EQ(v.intBuntan, c.buntan + 1);
        EXPECT_DOUBLE_EQ(v.dblDanmenB[size_t(c.slot)], c.danmenB);
        EXPECT_DOUBLE_EQ(v.dblMmax[size_t(c.slot)], c.mmax);
        EXPECT_DOUBLE_EQ(v.dblAs1[size_t(c.slot)], c.as1);
        EXPECT_EQ(v.strSelTekkin[size_t(c.slot)], c.tekkin);
        // Slot 0 of the sections follows the direction index (2 only for Buntan 2).
        EXPECT_DOUBLE_EQ(v.dblDanmenB[0], c.buntan == 2 ? 400 : 300);
        EXPECT_DOUBLE_EQ(v.dblBsel, c.buntan == 2 ? 400 : 300);
    }
    auto& s = calculatedState(0);
    ReportValues v;
    SetPrintValues(s, v);
    EXPECT_EQ(v.intType_Han, 2);
    EXPECT_EQ(v.intKouzou, 2);
    EXPECT_EQ(v.intHosei, 3);
    EXPECT_EQ(v.intType_Haikin, 2);
    EXPECT_EQ(v.strWakuzaiName, QStringLiteral("吹付枠"));
    EXPECT_DOUBLE_EQ(v.dblAnchorCount, 12);
    EXPECT_DOUBLE_EQ(v.dblWakuKeijou13, 5.5);
    EXPECT_DOUBLE_EQ(v.dblL2Blk, 6.5);
    // Each overhang where the frame and block pages read it.
    const struct {
        // The entered lengths are float literals widened to double, just like the record's own
        // values. Written as double literals, 0.4 would differ from the stored 0.4f by more than
        // EXPECT_DOUBLE_EQ allows.
        double frame, block, entered;
    } arms[] = {{v.dblL1a, v.dblL1aBlk, 0.4f}, {v.dblL1b, v.dblL1bBlk, 0.6f},
                {v.dblL2a, v.dblL2aBlk, 0.45f}, {v.dblL2b, v.dblL2bBlk, 0.55f}};
    for (const auto& a : arms) {
        EXPECT_DOUBLE_EQ(a.frame, a.entered);
        EXPECT_DOUBLE_EQ(a.block, a.entered);
    }
    EXPECT_DOUBLE_EQ(v.dblSigmaca, 6);
    EXPECT_DOUBLE_EQ(v.dblSigmasa, 180);
    EXPECT_DOUBLE_EQ(v.dblSigmack, 18);
    // The area is stored with float precision, so the product is compared with a tolerance.
    EXPECT_NEAR(v.dblSelStirrupAsTotal[0], 1.4266, 1e-5);
    // A passed check is held as -1, the Basic value of True. Section 2 was not filled by
    // calculatedState and stays 0.
    EXPECT_EQ(v.intSelJudgeOK[0], -1);
    EXPECT_EQ(v.intSelJudgeOK[2], 0);
    EXPECT_DOUBLE_EQ(v.dblGraWt, 3.25);
}

TEST(ReportValues, TickedProductStandard)
{
    // The product values are filled in after this call, since it resets the state they belong to.
    // SetPrintValues is expected to hand them on unchanged.
    auto& s = calculatedState(0);
    s.SelectNijiValues.strSecName1 = QStringLiteral("クロス");
    s.SelectNijiValues.strSecName2 = QStringLiteral("CR-150");
    s.SelectNijiValues.dblSecTa = 245;
    s.SelectNijiValues.dblSecArea = 1.21;
    s.SelectNijiValues.dblSecW = 180;
    s.SelectNijiValues.dblSecDim = {1500, 1400};
    s.SelectNijiValues.dblSecThick = 150;
    ReportValues v;
    SetPrintValues(s, v);
    EXPECT_EQ(v.strSecName1, QStringLiteral("クロス"));
    EXPECT_EQ(v.strSecName2, QStringLiteral("CR-150"));
    EXPECT_DOUBLE_EQ(v.dblSecTa, 245);
    EXPECT_DOUBLE_EQ(v.dblSecArea, 1.21);
    EXPECT_DOUBLE_EQ(v.dblSecW, 180);
    EXPECT_DOUBLE_EQ(v.dblSecDim[1], 1400);
    EXPECT_DOUBLE_EQ(v.dblSecThick, 150);
}

// Calls SetPrintValues twice on the same ReportValues. The second call switches to single bars and
// must leave the double-bar columns of the first as they were; a fresh object for the second call
// would hold no earlier values to keep.
TEST(ReportValues, ListRowsKeepTheOtherReinforcementCase)
{
    auto& s = calculatedState(0);
    s.DanmenKekka[0].ListText2[3] = QStringLiteral("D13");
    s.DanmenKekka[0].ListC[3] = 4;
    s.DanmenKekka[0].ListG[3] = 120;
    // The pitch of a row is a text in the list but a number in the report: "150(200)" arrives as
    // 150, the part before the bracket.
    s.DanmenKekka[1].ListPitchText[3] = QStringLiteral("150(200)");
    ReportValues v;
    SetPrintValues(s, v); // double bars
    EXPECT_EQ(v.strRowTekkinT[3][0], QStringLiteral("D13"));
    EXPECT_DOUBLE_EQ(v.dblRowPitch[3][2], 150);

    s.HanInf.Type_Haikin = 0; // single bars: the double-bar columns stay
    s.DanmenKekka[0].ListText2[3] = QStringLiteral("D19");
    s.DanmenKekka[0].ListText1[3] = QStringLiteral("D10");
    s.DanmenKekka[0].ListG[3] = 130;
    SetPrintValues(s, v);
    // ListText2 now says D19, yet D13 from the first call is expected, because with single bars
    // this column is not rewritten. The single-bar name from ListText1 and the depth 130 do come
    // from the second call.
    EXPECT_EQ(v.strRowTekkinT[3][0], QStringLiteral("D13"));
    EXPECT_EQ(v.strRowTekkin[3][1], QStringLiteral("D10"));
    EXPECT_DOUBLE_EQ(v.dblRowD[3][0], 130);
}

// The pitch is the number at the start of the text, after any blanks and up to the bracket. Text
// that does not begin with a number gives 0, even when digits follow, as in "@150mm".
TEST(ReportValues, PitchTexts)
{
    struct Case {
        QString text;
        double value;
    } const cases[] = {
        {QStringLiteral("150(200)"), 150},   {QStringLiteral("  125.5 (250)"), 125.5},
        {QStringLiteral("配置不可"), 0},      {QStringLiteral("  配置不可 "), 0},
        {QString(), 0},                      {QStringLiteral("200"), 200}, // no bracket: its number, not an error
        {QStringLiteral("@150mm"), 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PitchValue(c.text), c.value) << c.text.toStdString();
}

// Labels are looked up by their full-width spelling and come back with half-width signs, 1
// selecting the gravitational and 2 the SI text. The results are not always balanced or different:
// "cm／m" gives an opening bracket only, and "kg／m）" is the same in both systems. A label that is
// not known gives an empty text.
TEST(ReportScript, UnitLabelsBothSystems)
{
    struct Case {
        QString label;
        QString grav;
        QString si;
    } const cases[] = {
        {QStringLiteral("（tf／m）"), QStringLiteral("(tf/m)"), QStringLiteral("(kN/m)")},
        {QStringLiteral("tf"), QStringLiteral("tf"), QStringLiteral("kN")},
        {QStringLiteral("kg／m）"), QStringLiteral("kg/m)"), QStringLiteral("kg/m)")},
        {QStringLiteral("cm／m"), QStringLiteral("(cm"), QStringLiteral("(m")},
        {QStringLiteral("tf・m"), QStringLiteral("tf･m"), QStringLiteral("kN･m")},
        {QStringLiteral("なし"), QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitLabelText(c.label, 1), c.grav) << c.label.toStdString();
        EXPECT_EQ(unitLabelText(c.label, 2), c.si) << c.label.toStdString();
    }
}

// A value equal to one of the unset markers adds no operation to the script, so of the five calls
// only "d" and "e" remain.
TEST(ReportScript, UnsetMarkersLeaveTheFieldUnwritten)
{
    ReportScript s(Route::Paper, 2);
    s.value(QStringLiteral("a"), double(vb::UnsetSingle), QStringLiteral("0.00"));
    s.value(QStringLiteral("b"), vb::UnsetDouble, QStringLiteral("0.00"));
    s.value(QStringLiteral("c"), vb::UnsetInteger, QStringLiteral("0"));
    s.valueUnit(QStringLiteral("d"), 1.234, QStringLiteral("0.0"), QStringLiteral("0.00"));
    // An ordinary negative number, however low, is still written; only the marker itself is held
    // back.
    s.value(QStringLiteral("e"), -32767, QStringLiteral("0"));
    // Has to be an ASSERT, since the lines below index both operations.
    ASSERT_EQ(s.ops().size(), 2);
    EXPECT_EQ(s.ops()[0].field, QStringLiteral("d"));
    // Unit system 2 takes the second format, so 1.234 becomes "1.23"; the script made with system
    // 1 below takes the first and gives "1.2".
    EXPECT_EQ(s.ops()[0].text, QStringLiteral("1.23"));
    EXPECT_EQ(s.ops()[1].text, QStringLiteral("-32767"));
    ReportScript g(Route::Document, 1);
    EXPECT_EQ(g.fmtUnit(1.234, QStringLiteral("0.0"), QStringLiteral("0.00")), QStringLiteral("1.2"));
}
