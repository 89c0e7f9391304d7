// What the reinforcement, anchor-plate and bearing-stress controls show for a
// record: the bar-list mapping and cell rules, the plate views per method
// with their degenerate cases, and the bearing labels and verdict.

#include "frame_support.h"

#include "reaction/inputview/ancplateview.h"
#include "reaction/inputview/shiatsuview.h"
#include "reaction/inputview/tekkinview.h"

#include "common/vb/vbnum.h"

namespace kovo {

using namespace inputview;

namespace {

// Returns nullopt for a box that is written empty and for one that is not written at all. The
// recorded failure tells the two apart, so a test that expects a box to be left alone must ask
// v.writes instead.
std::optional<double> boxOf(const AncPlateView& v, const char* name)
{
    const auto it = v.boxes.find(QString::fromLatin1(name));
    EXPECT_NE(it, v.boxes.end()) << name << " is not written";
    return it == v.boxes.end() ? std::nullopt : it->second;
}

// A missing label records a failure and yields a default LabelShow, so the remaining checks of the
// test still run without dereferencing end().
LabelShow labelOf(const AncPlateView& v, const char* name)
{
    const auto it = v.labels.find(QString::fromLatin1(name));
    EXPECT_NE(it, v.labels.end()) << name << " is not shown";
    return it == v.labels.end() ? LabelShow{} : it->second;
}

// Sets up the state first and then a record for one plate method. Both anchor forces are 400, so a
// load taken from Td equals one taken from Td' and the expected figures hold for either. Callers
// change single fields afterwards, before they ask for the view.
typHanInf plateRecord(int16_t method)
{
    frametest::freshState(1);
    typHanInf r = frametest::record(0, 0, 0, 1, 1, 0, 0, 1, 1);
    r.PIsCalc = true;
    r.PPlate = method;
    r.SekkeiAnchor = 400;
    r.HoseiAnchor = 400;
    r.Shiatsu[2] = 200; // u
    r.Shiatsu[3] = 100; // D1
    r.PAtsusa = 30;
    return r;
}

} // namespace

// Record indexes count from 1 and list positions from 0, so index 3 of 12 is position 2. An unset
// index and one past the end, such as 13 of 12, both give -1, and -1 goes back to the unset value
// rather than to index 0.
TEST(TekkinView, ListPositionsAndCellRules)
{
    EXPECT_EQ(ListPositionOf(3, 12), 2);
    EXPECT_EQ(ListPositionOf(1, 12), 0);
    EXPECT_EQ(ListPositionOf(vb::UnsetInteger, 12), -1);
    EXPECT_EQ(ListPositionOf(13, 12), -1);
    EXPECT_EQ(IndexOfListPosition(0), 1);
    EXPECT_EQ(IndexOfListPosition(-1), vb::UnsetInteger);

    // One cell text with the outcome of both cell rules, so that a text on which they differ
    // stands out.
    struct Case {
        const char* text;
        bool maxKeep;
        double maxNum;
        bool wholeKeep;
        double whole;
    };
    // CellValue holds its number as a double, so the unset integer is widened once here for the
    // comparisons.
    const double unset = vb::UnsetInteger;
    // The rules part at "1": it is kept as a whole number but refused as a maximum count, which
    // starts at 2. Empty text, "0" and "x" are refused by both and come back as unset.
    const Case cases[] = {
        {"", false, unset, false, unset},
        {"0", false, unset, false, unset},
        {"1", false, unset, true, 1},
        {"2", true, 2, true, 2},
        {"12", true, 12, true, 12},
        {"x", false, unset, false, unset},
    };
    for (const Case& c : cases) {
        const CellValue m = MaxNumFromCell(QString::fromLatin1(c.text));
        EXPECT_EQ(m.keep, c.maxKeep) << c.text;
        EXPECT_EQ(m.value, c.maxNum) << c.text;
        const CellValue w = WholeFromCell(QString::fromLatin1(c.text));
        EXPECT_EQ(w.keep, c.wholeKeep) << c.text;
        EXPECT_EQ(w.value, c.whole) << c.text;
    }
    // An empty cell here gives the unset value of a Single, not that of an Integer as in the two
    // rules above.
    EXPECT_EQ(MarumeFromCell(QString()).value, double(vb::UnsetSingle));
    EXPECT_EQ(MarumeFromCell(QStringLiteral("25")).value, 25.0);

    // A minimum size of 0 means unset, whether the box is empty or holds "0".
    EXPECT_EQ(MinSizeFromBox(QString(), 0), vb::UnsetSingle);
    EXPECT_EQ(MinSizeFromBox(QStringLiteral("0"), 0), vb::UnsetSingle);
    EXPECT_EQ(MinSizeFromBox(QStringLiteral("40"), 40), 40.0f);
}

TEST(TekkinView, SketchAndCaption)
{
    // The picture number is 1 plus the second argument, plus 2 when the flag is set: true with 1
    // gives 4.
    EXPECT_EQ(SectionPicture(false, 0), 1);
    EXPECT_EQ(SectionPicture(false, 1), 2);
    EXPECT_EQ(SectionPicture(true, 0), 3);
    EXPECT_EQ(SectionPicture(true, 1), 4);

    const QString place = QStringLiteral("スターラップを配置する");
    const QString check = QStringLiteral("スターラップを検討する(τc＞τcaとなる時に配置)");
    // A first argument of 2 gives the checking caption whatever the second one is. With 1, the
    // second argument decides.
    EXPECT_EQ(StirrupCaption(0, 0), place);
    EXPECT_EQ(StirrupCaption(1, 0), place);
    EXPECT_EQ(StirrupCaption(1, 1), check);
    EXPECT_EQ(StirrupCaption(2, 0), check);
    EXPECT_EQ(StirrupCaption(2, 1), check);
}

TEST(AncPlateView, JapanAnchorAssociationWithAndWithoutCorrection)
{
    // Td and Td' are equal in the record, so the correction may change the picture and the formula
    // text but none of the numbers.
    for (int16_t hosei : {0, 1}) {
        typHanInf r = plateRecord(0);
        r.Hosei = hosei;
        const AncPlateView v = RefreshAncPlate(r);
        EXPECT_EQ(v.method, 0);
        EXPECT_EQ(v.picture, hosei ? 2 : 1);
        EXPECT_EQ(labelOf(v, "LblTdShiki_0").text,
                  hosei ? QStringLiteral("Px ＝ Py ＝ Td' / 2") : QStringLiteral("Px ＝ Py ＝ Td / 2"));
        // Px = 400 / 2 kN, M = Px * D1 / 4, t' = sqrt(6M / (u * 140)) rounded up.
        EXPECT_EQ(boxOf(v, "imnAPPx_0"), 200000.0);
        // M = 200000 × 100 / 4 = 5000000 N·mm. The thickness is then sqrt(6 × 5000000 / (200 ×
        // 140)) = 32.73, which rounds up to 32.8.
        EXPECT_EQ(boxOf(v, "imnAPM_0"), 5000000.0);
        EXPECT_NEAR(*boxOf(v, "imnAPHAtsusa_0"), 32.8, 1e-4);
        EXPECT_EQ(boxOf(v, "imnPAtsusa_0"), 30.0);
    }
    // Values that are 0 leave their boxes as they were.
    typHanInf r = plateRecord(0);
    r.HoseiAnchor = 0;
    r.PAtsusa = 0;
    const AncPlateView v = RefreshAncPlate(r);
    // These ask writes rather than boxOf, because a box left alone is absent from the map, while
    // an emptied one is present without a value. The width box below is still written, which shows
    // that the view itself was built.
    EXPECT_FALSE(v.writes(QStringLiteral("imnAPPx_0")));
    EXPECT_FALSE(v.writes(QStringLiteral("imnAPM_0")));
    EXPECT_FALSE(v.writes(QStringLiteral("imnPAtsusa_0")));
    EXPECT_TRUE(v.writes(QStringLiteral("imnAPHaba_0")));
}

TEST(AncPlateView, SeeeThicknessAndItsNotes)
{
    struct Case {
        const char* what;
        float nut, hole;
        const char* thickness;
        const char* note; // nullptr: the note is hidden
    };
    // For the first case M = 40 × 100000 / 2 = 2000000 and t' = sqrt(12000000 / 22400) = 23.15, up
    // to 23.2. The 160 in the formula is the plate width 200 less the hole 40. With a hole of 200
    // that width is 0 and the thickness cannot be divided out, although a moment exists; with D2
    // at or above D1 there is no moment to design for.
    const Case cases[] = {
        // M = (100 - 60) * 100000 / 2; t' = sqrt(6M / (160 * 140)) up.
        {"plate bends", 60, 40, "23.2", nullptr},
        {"nut as wide as the box-out", 100, 40, "****", "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。"},
        {"nut wider than the box-out", 120, 40, "****", "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。"},
        {"hole as wide as the plate", 60, 200, "****", "計算不可"},
    };
    for (const Case& c : cases) {
        typHanInf r = plateRecord(1);
        r.PNut = c.nut;
        r.PAna = c.hole;
        const AncPlateView v = RefreshAncPlate(r);
        EXPECT_EQ(v.picture, 3) << c.what;
        EXPECT_EQ(labelOf(v, "LblAPHAtsusa1").text, QString::fromUtf8(c.thickness)) << c.what;
        const LabelShow note = labelOf(v, "LbltdashComment");
        EXPECT_EQ(note.visible, c.note != nullptr) << c.what;
        if (c.note)
            EXPECT_EQ(note.text, QString::fromUtf8(c.note)) << c.what;
        // The load formula is shown even where no thickness can be given.
        EXPECT_EQ(labelOf(v, "LblTdShiki_1").text, QStringLiteral("Px ＝ Py ＝ Td / 4")) << c.what;
    }
}

TEST(AncPlateView, KtbVerdicts)
{
    struct Case {
        const char* what;
        float tau, tsa, sigma, ssa, d1, nut;
        const char* shear;
        uint32_t shearColor;
        const char* bending;
        uint32_t bendingColor;
        bool note;
        bool sigmaShown;
    };
    // A stress equal to its allowable still holds. When D1 is not greater than D2 there is no
    // bending, so the second verdict becomes a black dash even though 100 is within 140, while the
    // shear verdict goes on independently.
    const Case cases[] = {
        {"both hold", 50, 80, 100, 140, 100, 60, "OK", VerdictBlue, "OK", VerdictBlue, false, true},
        {"shear above", 81, 80, 100, 140, 100, 60, "OUT", VerdictRed, "OK", VerdictBlue, false, true},
        {"shear equal", 80, 80, 140, 140, 100, 60, "OK", VerdictBlue, "OK", VerdictBlue, false, true},
        {"bending above", 50, 80, 141, 140, 100, 60, "OK", VerdictBlue, "OUT", VerdictRed, false, true},
        {"D1 = D2", 50, 80, 100, 140, 100, 100, "OK", VerdictBlue, " －", Black, true, false},
        {"D1 < D2, shear above", 90, 80, 100, 140, 80, 100, "OUT", VerdictRed, " －", Black, true, false},
    };
    for (const Case& c : cases) {
        typHanInf r = plateRecord(2);
        r.PKTB_Tau = c.tau;
        r.P_Tsa = c.tsa;
        r.PKTB_Sigma = c.sigma;
        r.P_Ssa = c.ssa;
        r.Shiatsu[3] = c.d1;
        r.PNut = c.nut;
        // AncPlateViewOf shows the stresses just put into the record; RefreshAncPlate would be the
        // wrong call here, as it works them out from the inputs.
        const AncPlateView v = AncPlateViewOf(r);
        EXPECT_EQ(labelOf(v, "lblAPok_2").text, QString::fromUtf8(c.shear)) << c.what;
        EXPECT_EQ(labelOf(v, "lblAPok_2").color, c.shearColor) << c.what;
        EXPECT_EQ(labelOf(v, "lblAPok_3").text, QString::fromUtf8(c.bending)) << c.what;
        EXPECT_EQ(labelOf(v, "lblAPok_3").color, c.bendingColor) << c.what;
        EXPECT_EQ(labelOf(v, "LblComment").visible, c.note) << c.what;
        // boxOf also demands that the box is written, so without bending the stress box must be
        // emptied, not left with its former value.
        EXPECT_EQ(boxOf(v, "imnAPSs_3").has_value(), c.sigmaShown) << c.what;
    }

    // A stress not computed empties its box and its verdict, which keeps its
    // colour.
    typHanInf r = plateRecord(2);
    // Zero stands for not computed. Compared as a number, 0 against 80 would wrongly read as OK.
    r.PKTB_Tau = 0;
    r.P_Tsa = 80;
    const AncPlateView v = AncPlateViewOf(r);
    EXPECT_EQ(boxOf(v, "imnAPSs_2"), std::nullopt);
    EXPECT_TRUE(labelOf(v, "lblAPok_2").text.isEmpty());
    EXPECT_FALSE(labelOf(v, "lblAPok_2").color.has_value());

    // From the inputs: the check runs on Td and the KTB plate width.
    r = plateRecord(2);
    // The correction is switched on to show that this method keeps the Td/4 picture regardless.
    r.Hosei = 1;
    r.PNut = 100;
    r.PAna = 40;
    r.PHaba = 200;
    r.PAtsusa = 10;
    const AncPlateView checked = RefreshAncPlate(r);
    EXPECT_EQ(checked.picture, 5); // Td/4: the load the check uses
    // The sheared area is the nut's circumference times the thickness, pi × 100 × 10 = 3142.
    // 400000 / 3141.6 = 127.32 rounds up to 127.4, which exceeds 80 and gives the OUT below.
    EXPECT_NEAR(*boxOf(checked, "imnAPSs_2"), 127.4, 1e-3); // 400 kN / 3142 mm2, rounded up
    EXPECT_EQ(labelOf(checked, "lblAPok_2").text, QStringLiteral("OUT"));
    EXPECT_EQ(boxOf(checked, "imnAPSsa_2"), 80.0);
    EXPECT_EQ(boxOf(checked, "imnAPSsa_3"), 140.0);
}

TEST(AncPlateView, SslVerdictAndMoments)
{
    struct Case {
        float needh, h;
        const char* verdict;
        uint32_t color;
        const char* needText;
    };
    // A needed thickness of 0 means that none was found. It has to be caught before the
    // comparison, since 13 is at least 0 and would otherwise pass as OK.
    const Case cases[] = {
        {13, 12, "OUT", VerdictRed, "13"},
        {13, 13, "OK", VerdictBlue, "13"},
        {0, 13, "計算不能", VerdictRed, ""},
    };
    for (const Case& c : cases) {
        typHanInf r = plateRecord(3);
        r.p_Needh = c.needh;
        r.PAtsusa = c.h;
        // The fractions lie on either side of a half, so the labels must round to the nearest
        // whole number: 1234.4 goes down and 1500.6 goes up.
        r.P_MaxMr = 1234.4f;
        r.P_MaxMt = 1500.6f;
        const AncPlateView v = AncPlateViewOf(r);
        EXPECT_EQ(v.picture, 0);
        EXPECT_EQ(labelOf(v, "LblSSLHantei").text, QString::fromUtf8(c.verdict)) << c.needh << " " << c.h;
        EXPECT_EQ(labelOf(v, "LblSSLHantei").color, c.color);
        EXPECT_EQ(labelOf(v, "LblAtusa").text, QString::fromUtf8(c.needText));
        EXPECT_EQ(labelOf(v, "LblMr").text, QStringLiteral("1234"));
        EXPECT_EQ(labelOf(v, "LblMMax").text, QStringLiteral("1501"));
    }

    // Inputs below their thresholds keep the boxes; the width is shown from 0.
    typHanInf r = plateRecord(3);
    r.Shiatsu[2] = 0;
    r.PSayou = 0.5f;
    r.PPoason = 0.005f;
    const AncPlateView v = AncPlateViewOf(r);
    EXPECT_EQ(boxOf(v, "imnAPHaba_3"), 0.0);
    EXPECT_FALSE(v.writes(QStringLiteral("imnAPSayou")));
    EXPECT_FALSE(v.writes(QStringLiteral("imnAPPoason")));
}

TEST(AncPlateView, AllowableBendingStressLabelsAreSi)
{
    frametest::freshState(0); // gravitational units: the labels stay SI
    // The short-term value is 1.5 times the long-term one, and both carry one decimal.
    const auto [longTerm, shortTerm] = PlateSigmasaTexts();
    EXPECT_EQ(longTerm, QStringLiteral("140.0"));
    EXPECT_EQ(shortTerm, QStringLiteral("210.0"));
}

TEST(ShiatsuView, LabelsAndVerdict)
{
    struct Case {
        const char* what;
        int16_t danmen, menseki;
        float u, d1, b1, b2;
        const char* aa;
        const char* sba1;
        const char* sb;
        const char* verdict;
    };
    // sigma_ck 24, Td' 400 kN. Aa = 200² - pi 100² / 4 = 32146; A = 500².
    const Case cases[] = {
        {"complete", 0, 0, 200, 100, 500, 0, "32146", "15.33", "12.45", "OUT"},
        {"u below 100", 0, 0, 90, 50, 500, 0, "", "", "", ""},
        {"D1 = 0", 0, 0, 200, 0, 500, 0, "", "", "", ""},
        {"D1 = u", 0, 0, 200, 200, 500, 0, "", "", "", ""},
        {"b = 0", 0, 0, 200, 100, 0, 0, "32146", "", "12.45", ""},
        {"two sides, b2 = 0", 1, 0, 200, 100, 500, 0, "32146", "", "12.45", ""},
        {"two sides", 1, 0, 200, 100, 500, 400, "32146", "13.46", "12.45", "OUT"},
    };
    for (const Case& c : cases) {
        // State and record are made anew for each case, so a blank expected here cannot be hiding
        // behind a result of the case before.
        frametest::freshState(1);
        typHanInf r = frametest::record(0, 0, 0, 1, 1, 0, 0, 1, 1);
        r.Type_Danmen = c.danmen;
        r.Type_Menseki = c.menseki;
        r.Shiatsu[1] = 24;
        r.Shiatsu[2] = c.u;
        r.Shiatsu[3] = c.d1;
        r.Shiatsu[4] = c.b1;
        r.Shiatsu[5] = c.b2;
        r.HoseiAnchor = 400;
        const ShiatsuView v = RefreshShiatsu(r);
        EXPECT_EQ(v.aa, QString::fromLatin1(c.aa)) << c.what;
        EXPECT_EQ(v.sigmaba1, QString::fromLatin1(c.sba1)) << c.what;
        EXPECT_EQ(v.sigmab, QString::fromLatin1(c.sb)) << c.what;
        EXPECT_EQ(v.verdict.text, QString::fromLatin1(c.verdict)) << c.what;
        // A blank verdict must not set a colour either.
        if (*c.verdict == 0)
            EXPECT_FALSE(v.verdict.color.has_value()) << c.what;
    }

    // Equal stresses hold.
    typHanInf r;
    // The verdict compares S_Sb with S_Sba as they stand in the record; ShiatsuViewOf is given no
    // other inputs here.
    r.S_Sb = 12.0f;
    r.S_Sba = 12.0f;
    EXPECT_EQ(ShiatsuViewOf(r).verdict.text, QStringLiteral("OK"));
    EXPECT_EQ(ShiatsuViewOf(r).verdict.color, VerdictBlue);
}

TEST(ShiatsuView, LayoutByRecord)
{
    typHanInf r;
    r.Type_Han = 1;
    r.FukitukeZai = QStringLiteral("モルタル");
    r.WakuCalcType = 0;
    r.Type_Danmen = 1;
    r.Shiatsu[1] = 18;
    r.Shiatsu[2] = 0;
    r.Shiatsu[3] = 120;
    ShiatsuLayout l = ShiatsuLayoutOf(r);
    EXPECT_EQ(l.areaFrame, 1);
    // A u of 0 gives an empty value, so it is not shown as 0, while D1 is passed on as it is.
    EXPECT_FALSE(l.u.has_value());
    EXPECT_EQ(l.d1, 120.0);
    EXPECT_EQ(l.sigmaCk, QStringLiteral("18.0"));
    EXPECT_EQ(l.areaCaption, QStringLiteral("モルタル面の全面積の計算方法"));
    EXPECT_EQ(l.sigmaCkCaption, QStringLiteral("モルタルの設計基準強度"));
    EXPECT_TRUE(l.noteVisible);

    // FukitukeZai still holds the mortar name, yet the caption must now say concrete, so the name
    // alone does not decide it. Three fields change together here, so a failure does not by itself
    // tell which one is responsible.
    r.Type_Han = 2;
    r.WakuCalcType = 1;
    r.Type_Danmen = 0;
    l = ShiatsuLayoutOf(r);
    EXPECT_EQ(l.areaFrame, 0);
    EXPECT_EQ(l.areaCaption, QStringLiteral("コンクリート面の全面積の計算方法"));
    EXPECT_FALSE(l.noteVisible);
}

} // namespace kovo
