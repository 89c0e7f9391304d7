// The reaction-structure record: its exchanged layout (every member's offset
// and the totals), its defaults, and its project-file form.

#include "reaction/record/hanauto.h"
#include "reaction/record/haninf.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/record/haninfio.h"
#include "reaction/record/recordlayout.h"

#include "common/text/cp932.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kovo {

using hanrec::layoutOf;
using hanrec::RecordLayout;

namespace {

// One row of an expected layout: the member's name as Latin-1 text and its byte offset from the
// start of the record.
struct Expected {
    const char* name;
    int offset;
};

// Rows stand in the order in which layoutOf reports the members, because expectOffsets pairs the
// two lists by index. The gaps show the packing: Type_Han at 24 and FukitukeZaiIndex at 26 take
// two bytes apiece, while WakuCalcType at 32 is followed by two bytes of padding so that Han_Title
// starts at 36. G_Select runs from 428 to 684, which is 16 cells of 16 bytes. Inserting or
// resizing a member shifts the rows behind it and so changes the exchanged format.
const std::vector<Expected> hanInfOffsets = {
    {"Chikumei", 0},
    {"Sokusenmei", 4},
    {"Bikou", 8},
    {"Hosei", 12},
    {"Hosei_H", 16},
    {"Hosei_V", 20},
    {"Type_Han", 24},
    {"FukitukeZaiIndex", 26},
    {"FukitukeZai", 28},
    {"WakuCalcType", 32},
    {"Han_Title", 36},
    {"Type_PC", 40},
    {"Type_PUC", 44},
    {"Type_FIT", 50},
    {"Type_FFU", 52},
    {"AlfaLimit1", 56},
    {"AlfaLimit2", 60},
    {"Kouzou", 64},
    {"Buntan", 66},
    {"Type_lh", 68},
    {"Type_lw", 70},
    {"Type_w", 72},
    {"BuntanRitsu", 76},
    {"KajuuBuntan", 92},
    {"Jiban", 96},
    {"HariDan", 100},
    {"Type_Harihaba", 104},
    {"Siji", 108},
    {"IsSiji", 112},
    {"J_Av", 116},
    {"J_Bv", 120},
    {"J_Eo", 124},
    {"J_Alfa", 128},
    {"J_Kvo", 132},
    {"Kyoyou", 136},
    {"Type_SendanOuryoku", 160},
    {"Type_Sendan", 162},
    {"Type_SmaxSyousa", 164},
    {"SmaxSyousa", 168},
    {"SmaxX", 172},
    {"Type_MmaxSyousa", 180},
    {"MmaxSyousa", 184},
    {"MmaxX", 188},
    {"Type_Mmax", 196},
    {"Type_Smax", 198},
    {"MmaxHosei", 200},
    {"MmaxHoseiLimit", 202},
    {"SekkeiAnchor", 204},
    {"HoseiAnchor", 208},
    {"Type_Haikin", 212},
    {"TekkinHi", 216},
    {"WakuKeijou", 220},
    {"Type_Danmen", 260},
    {"DanmenKeijou", 264},
    {"Shiatsu", 312},
    {"Type_Menseki", 332},
    {"Type_CalcHaitiLen", 334},
    {"HaitiLenKeijyou", 336},
    {"PKyoyou", 352},
    {"PPlate", 354},
    {"PAtsusa", 356},
    {"PNut", 360},
    {"PAna", 364},
    {"PHaba", 368},
    {"PHAna", 372},
    {"PHAtsusa", 376},
    {"PHZH", 380},
    {"PHZp", 384},
    {"PRAtsusa", 388},
    {"PSayou", 392},
    {"PPoason", 396},
    {"PAncplateAna", 400},
    {"PIsCalc", 404},
    {"G_Type_Saku", 406},
    {"G_TL", 408},
    {"G_TL_X", 412},
    {"G_Jiban", 416},
    {"G_Ouryokudo", 420},
    {"G_Select", 428},
    {"G_Space", 684},
    {"G_Tekkin", 712},
    {"G_RC_B", 740},
    {"G_RC_t", 744},
    {"G_BP_B", 748},
    {"G_BP_t", 752},
    {"G_TekkinNum", 756},
    {"KH_Td", 760},
    {"KH_ln", 764},
    {"KH_l", 768},
    {"KH_ll", 772},
    {"KH_lr", 776},
    {"KH_alfa", 780},
    {"KH_LB", 784},
    {"KH_n", 788},
    {"KH_m", 792},
    {"KH_Kouzai", 796},
    {"KH_Honsuu", 798},
    {"KH_Sabishiro", 800},
    {"KH_Kyoyou", 804},
    {"KH_Sayou", 806},
    {"KH_YoyuuNaga", 808},
    {"KH_nmCalcType", 812},
    {"KH_d3", 816},
    {"KH_KouzaiType", 820},
    {"q", 824},
    {"Sekimen", 828},
    {"lh", 832},
    {"lw", 836},
    {"w", 840},
    {"p", 852},
    {"Mmax", 864},
    {"mmaxc", 876},
    {"mmaxa", 884},
    {"MmaxHoseichi", 892},
    {"MmaxHoseichi10", 900},
    {"MmaxHoseichiHari", 908},
    {"MmaxHoseiMae", 916},
    {"Smax", 924},
    {"smaxc", 936},
    {"smaxa", 944},
    {"SmaxAd", 952},
    {"As1", 960},
    {"As2", 968},
    {"S_A", 976},
    {"S_AA", 980},
    {"S_Sba", 984},
    {"S_Sba1", 988},
    {"S_Sba2", 992},
    {"S_Sb", 996},
    {"O_up", 1000},
    {"O_Tp", 1004},
    {"P_Ssa", 1008},
    {"P_p", 1012},
    {"P_M", 1016},
    {"P_td", 1020},
    {"P_Tsa", 1024},
    {"P_Ss", 1028},
    {"PKTB_As", 1032},
    {"PKTB_Tau", 1036},
    {"PKTB_M", 1040},
    {"PKTB_Z", 1044},
    {"PKTB_Sigma", 1048},
    {"P_A0", 1052},
    {"P_A", 1056},
    {"P_NeedLs", 1060},
    {"P_Ps", 1064},
    {"P_MaxMr", 1068},
    {"P_MaxMt", 1072},
    {"P_MaxMrR", 1076},
    {"P_MaxMtR", 1080},
    {"p_Needh", 1084},
    {"KasouHariLimit", 1088},
    {"BR_typYousetsu", 1090},
    {"BR_Kyokutyou", 1092},
    {"BR_TdKeiSuu", 1096},
    {"BR_NB1", 1100},
    {"BR_Yousetsu", 1104},
    {"BR_AB", 1108},
    {"BR_DB", 1116},
    {"BR_BC", 1124},
    {"BR_Sita", 1132},
    {"BR_KouzaiType", 1140},
    {"BR_DB1Type", 1142},
    {"BR_Futanritu", 1144},
    {"BR_W", 1148},
    {"BR_NB2", 1156},
    {"BR_PLt", 1160},
    {"BR_KuiAtu", 1168},
    {"BR_SyousaType", 1172},
    {"BR_IsSameBC", 1174},
    {"BR_InputYousetsu", 1176},
    {"KD_t1", 1180},
    {"KD_a", 1184},
    {"KD_b", 1188},
    {"KD_h1", 1192},
    {"KD_h2", 1196},
    {"KD_h3", 1200},
    {"KD_Dr", 1204},
    {"KD_G", 1208},
    {"KD_D", 1212},
    {"KD_u", 1216},
    {"KD_t2", 1220},
    {"KDcalc_G1", 1224},
    {"KDcalc_G2", 1228},
    {"KDcalc_E1", 1232},
    {"KDcalc_E2", 1236},
    {"KDcalc_D", 1240},
    {"KDcalc_MarumeType", 1244},
    {"KD_CalcType", 1246},
    {"KD_uDash", 1248},
    {"Type_KTB", 1252},
    {"Type_DCR", 1254},
    {"Type_ACR", 1256},
    {"Type_GET", 1258},
    {"Type_KAL", 1260},
    {"intKoalaUnpanCheck", 1264},
    {"sngKoalaUnpan", 1268},
    {"intKoalaKoubaiCheck", 1280},
    {"sngKoalaKoubai", 1284},
    {"intKoalaDoshitu", 1296},
    {"Type_RCC", 1298},
    {"Type_KIT", 1300},
    {"Type_DSC", 1302},
    {"IsAPLSheetDevo", 1304},
    {"bolShiatuCalcONOFF", 1306},
};

// Compares names as well as offsets, so two neighbours of equal size that trade places, such as
// KH_l and KH_ll, are caught. The ASSERT inside leaves just this helper; the calling test carries
// on with its own checks.
void expectOffsets(const RecordLayout& layout, const std::vector<Expected>& expected)
{
    // Must hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(layout.members.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.members[i].name, QString::fromLatin1(expected[i].name)) << "member " << i;
        EXPECT_EQ(layout.members[i].offset, expected[i].offset) << expected[i].name;
    }
}

RecordLayout hanInfLayout()
{
    // typHanInf needs no visitor argument here, unlike the automatic sizing records below, which
    // pass their own visit function.
    return layoutOf<typHanInf>();
}

} // namespace

TEST(RecordLayout, HanInfMembersLieAtTheirExchangedOffsets)
{
    const RecordLayout layout = hanInfLayout();
    expectOffsets(layout, hanInfOffsets);
    // Pins the count apart from the table: a member dropped together with its row would satisfy
    // expectOffsets but fail here.
    EXPECT_EQ(layout.members.size(), 205u);
    // The last member starts at 1306 and takes two bytes, so the record ends at 1308 with no tail
    // padding.
    EXPECT_EQ(layout.totalSize, 1308);
}

TEST(RecordLayout, TwoDimensionalElementsLieDirectionByDirection)
{
    const RecordLayout layout = hanInfLayout();
    typHanInf r;
    // Adds the element's distance from the start of its array, in floats of four bytes, to the
    // member's offset. This ties the in-memory index order to the exchanged one.
    const auto at = [&](const char* member, const float* base, const float* element) {
        return layout.offsetOf(QString::fromLatin1(member)) + int(element - base) * 4;
    };
    // WakuKeijou holds 2 x 5 floats and the second index runs fastest, so (2, 1) comes after five
    // elements: 220 + 5 * 4 = 240. DanmenKeijou is 2 x 6, giving 264 + 6 * 4 = 288, and (2, 2) of
    // the 2 x 2 HaitiLenKeijyou is its fourth element: 336 + 3 * 4 = 348.
    EXPECT_EQ(at("WakuKeijou", r.WakuKeijou.items.data(), &r.WakuKeijou(2, 1)), 240);
    EXPECT_EQ(at("DanmenKeijou", r.DanmenKeijou.items.data(), &r.DanmenKeijou(2, 1)), 288);
    EXPECT_EQ(at("HaitiLenKeijyou", r.HaitiLenKeijyou.items.data(), &r.HaitiLenKeijyou(2, 2)), 348);
    // Both indices lie one past the end: the first dimension of WakuKeijou stops at 2, and the
    // three elements of Mmax run from 0 to 2. The containers must raise the error rather than
    // reach into the next member.
    EXPECT_THROW(r.WakuKeijou(3, 1), vb::VbError);
    EXPECT_THROW(r.Mmax[3], vb::VbError);
}

TEST(RecordLayout, SupplementAndAutomaticSizingRecords)
{
    const auto han2 = layoutOf<typHan2Inf>();
    expectOffsets(han2, {{"KH_S_lr", 0}, {"KH_S_LB", 4}, {"Grasp_dType", 8}, {"Grasp_c", 12}});
    // Grasp_c is an eight-byte double at offset 12, so the layout aligns doubles to four bytes,
    // not eight. With eight-byte alignment it would move to 16 and the total would grow to 24.
    EXPECT_EQ(han2.totalSize, 20);

    // The generic lambda hands the record and the layout callback on to the record's own visit
    // function, whose visiting order decides the order of layout.members.
    const auto n = layoutOf<typHanAutoN>([](auto& r, auto&& v) { visitHanAutoNMembers(r, v); });
    expectOffsets(n, {{"b", 0}, {"h", 2}, {"l", 4}, {"ln", 12}, {"la", 16}, {"lb", 24}, {"AnchorPow", 32},
                      {"sngAncNukikei", 36}, {"bolShiatuONOFF", 40}, {"HanOK", 42}, {"Bars", 44}, {"BarCnt", 48},
                      {"Stirrup", 52}, {"StirrupSpc", 56}, {"DanmenCommon", 60}, {"TekkinRange", 64},
                      {"StirrupRange", 68}, {"Type_CalcHaitiLen", 72}, {"HaitiLenKeijyou", 76}});
    EXPECT_EQ(n.totalSize, 84);

    // These five records are checked by offset alone, in visiting order: typHanAutoH, J, R, G and
    // 2. A failure message gives the record's position in this list, counted from 0.
    const std::vector<std::pair<RecordLayout, std::vector<int>>> others = {
        {layoutOf<typHanAutoH>([](auto& r, auto&& v) { visitHanAutoHMembers(r, v); }),
         {0, 2, 4, 12, 20, 24, 26, 28, 32, 34, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72}},
        {layoutOf<typHanAutoJ>([](auto& r, auto&& v) { visitHanAutoJMembers(r, v); }),
         {0, 2, 4, 12, 20, 24, 28, 30, 32, 36, 40, 44, 48, 52, 56, 60, 64}},
        {layoutOf<typHanAutoR>([](auto& r, auto&& v) { visitHanAutoRMembers(r, v); }),
         {0, 2, 4, 12, 16, 24, 32, 36, 38, 40, 44, 46, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84}},
        {layoutOf<typHanAutoG>([](auto& r, auto&& v) { visitHanAutoGMembers(r, v); }),
         {0, 8, 10, 16, 24, 28, 30, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68}},
        {layoutOf<typHanAuto2>([](auto& r, auto&& v) { visitHanAuto2Members(r, v); }),
         {0, 8, 10, 16, 24, 28, 30, 32, 36, 44, 48, 52, 56, 60, 62, 64, 68, 72, 80, 82, 84, 86}},
    };
    // Runs parallel to the list above, so a record added there needs its total at the same index.
    // The totals lie 8, 8, 8, 4 and 2 bytes behind the last offsets, for example 72 + 8 = 80 for
    // the first.
    const std::vector<int> totals = {80, 72, 92, 72, 88};
    for (std::size_t i = 0; i < others.size(); ++i) {
        const auto& [layout, offsets] = others[i];
        // Ends the whole test on a mismatch, since the inner loop would otherwise index members
        // beyond their end.
        ASSERT_EQ(layout.members.size(), offsets.size()) << "record " << i;
        for (std::size_t m = 0; m < offsets.size(); ++m)
            EXPECT_EQ(layout.members[m].offset, offsets[m]) << "record " << i << " member " << m;
        EXPECT_EQ(layout.totalSize, totals[i]) << "record " << i;
    }
}

TEST(RecordDefaults, DataInitSetsTheWorkingDefaults)
{
    typHanInf r;
    typHan2Inf r2;
    // Leftovers from an earlier record, set on purpose: DataInitHanInf must reset members that
    // have no special default as well, which the checks on Chikumei and Mmax[1] below confirm.
    r.Chikumei = QStringLiteral("前の値");
    r.Mmax[1] = 5.0f;
    hanrec::DataInitHanInf(r, r2);

    EXPECT_EQ(r.Type_Han, 1);
    EXPECT_EQ(r.Han_Title, QStringLiteral("吹付枠"));
    EXPECT_FLOAT_EQ(r.HariDan, 1.4f);
    EXPECT_EQ(r.Type_Harihaba, 2);
    EXPECT_FLOAT_EQ(r.TekkinHi, 1.0f);
    EXPECT_EQ(r.G_TL_X, 30);
    EXPECT_EQ(r.Type_SendanOuryoku, 1);
    EXPECT_EQ(r.Type_w, 1);
    EXPECT_TRUE(r.IsSiji);
    EXPECT_EQ(r.Type_Mmax, 2);
    EXPECT_EQ(r.Type_Smax, 2);
    EXPECT_TRUE(r.Chikumei.isEmpty());
    EXPECT_EQ(r.Mmax[1], 0.0f);
    // Kind-16 factors.
    EXPECT_EQ(r.intKoalaUnpanCheck, 1);
    EXPECT_EQ(r.intKoalaKoubaiCheck, 1);
    EXPECT_EQ(r.sngKoalaUnpan.items, (std::array<float, 3>{1.0f, 1.2f, 1.4f}));
    EXPECT_EQ(r.sngKoalaKoubai.items, (std::array<float, 3>{1.0f, 1.2f, 1.5f}));
    // Steel waler, brackets and pedestal.
    for (float v : {r.KH_Td, r.KH_l, r.KH_ll, r.KH_lr, r.KH_alfa, r.KH_LB, r.KH_n, r.KH_m, r.KH_YoyuuNaga, r.KH_d3,
                    r.BR_TdKeiSuu, r.BR_KuiAtu, r.BR_InputYousetsu, r.BR_AB[1], r.BR_AB[2], r.BR_BC[1], r.BR_BC[2],
                    r.BR_W[1], r.BR_W[2], r.KD_t1, r.KD_a, r.KD_b, r.KD_h1, r.KD_h2, r.KD_h3, r.KD_Dr, r.KD_G,
                    r.KD_D, r.KD_u, r.KD_t2, r.KD_uDash, r.KDcalc_G1, r.KDcalc_G2, r.KDcalc_E1, r.KDcalc_E2,
                    r.KDcalc_D})
        EXPECT_EQ(v, -1E+38f);
    // KH_ln gets the lowest 16-bit integer where the float members above get -1E+38, a value far
    // outside the integer range.
    EXPECT_EQ(r.KH_ln, -32768);
    EXPECT_EQ(r.BR_typYousetsu, 1);
    EXPECT_EQ(r.BR_NB1, 2);
    EXPECT_EQ(r.BR_NB2, 2);
    // The pair is indexed from 1 and starts as 0 and 100, not as two equal values.
    EXPECT_EQ(r.BR_Futanritu[1], 0);
    EXPECT_EQ(r.BR_Futanritu[2], 100);
    EXPECT_TRUE(r.BR_IsSameBC);
    // BR_DB starts at zero, although its neighbours BR_AB and BR_BC start at -1E+38.
    EXPECT_EQ(r.BR_DB[1], 0.0f);
    // An invalid QVariant is the empty cell, which the file stores as tag 0.
    EXPECT_FALSE(r.G_Select[1].isValid());
    // Supplement.
    EXPECT_EQ(r2.KH_S_lr, -1E+38f);
    EXPECT_EQ(r2.KH_S_LB, -1E+38f);
    EXPECT_EQ(r2.Grasp_dType, 0);
    EXPECT_EQ(r2.Grasp_c, 88.0);

    // Kinds run from 0 to 20, so 21 names are needed. The ASSERT protects the at() calls below
    // from an index past the end.
    ASSERT_EQ(hanrec::HanKindNames().size(), 21);
    EXPECT_EQ(hanrec::HanKindNames().at(0), QStringLiteral("現場打コンクリート枠"));
    EXPECT_EQ(hanrec::HanKindNames().at(20), QStringLiteral("アンカーパネル"));
}

namespace {

// Builds on the defaults and then sets members of different kinds: texts, a short, floats, array
// elements, Variant cells and a flag. The round trip and the damaged-input tests both start from
// it.
typHanInf filledRecord()
{
    typHanInf r;
    typHan2Inf r2;
    hanrec::DataInitHanInf(r, r2);
    // The texts mix one-byte and two-byte CP932 characters, so a length counted in characters
    // would be wrong. Bikou below has 7 characters but 9 bytes: four half-width kana and a space
    // at one byte, two kanji at two.
    r.Chikumei = QStringLiteral("○○地区～①");
    r.Sokusenmei = QStringLiteral("No.12＋5.0");
    r.Bikou = QStringLiteral("ｱﾝｶｰ 備考");
    r.FukitukeZai = QStringLiteral("モルタル");
    r.G_TekkinNum = QStringLiteral("8");
    r.Type_Han = 4;
    r.Hosei_H = 12.5f;
    r.Kyoyou[6] = 180.0f;
    r.WakuKeijou(2, 5) = 6.75f;
    r.DanmenKeijou(1, 6) = 0.35f;
    r.Mmax[0] = -12.25f;
    // fromValue with short keeps the 16-bit type; a plain QVariant(7) would hold an int. The cells
    // below vary the stored type in the same way.
    r.G_Select[1] = QVariant::fromValue<short>(7);
    r.G_Select[2] = QVariant(qlonglong(-15000));
    r.G_Select[3] = QVariant(2.5f);
    r.G_Select[4] = QVariant(true);
    // A valid QVariant that holds a null pointer, which is not the same as the empty, invalid
    // QVariant; the round trip has to keep the two apart.
    r.G_Select[5] = QVariant::fromValue(nullptr);
    r.G_Select[6] = QVariant(123456);
    r.G_Select[7] = QVariant(0.125);
    r.bolShiatuCalcONOFF = true;
    return r;
}

} // namespace

TEST(RecordFile, NewRecordHasTheFileSizeOfTheExchangedMembers)
{
    typHanInf r;
    typHan2Inf r2;
    hanrec::DataInitHanInf(r, r2);
    vbio::BinaryWriter w;
    hanrec::PutHanInf(w, r);
    // 1230 bytes of numbers and Variant cells, then ten texts: nine empty ones
    // (a count alone) and the title's count and six bytes.
    EXPECT_EQ(w.size(), 1230 + 10 * 2 + 6);
    const QByteArray& b = w.bytes();
    // Type_Han follows three empty texts, Hosei and the two angles.
    EXPECT_EQ(b.mid(16, 2), QByteArray::fromHex("0100"));
    // Han_Title: "吹付枠" as a CP932 byte count and bytes.
    EXPECT_EQ(b.mid(24, 2), QByteArray::fromHex("0600"));
    EXPECT_EQ(b.mid(26, 6), cp932::encode(QStringLiteral("吹付枠")));

    vbio::BinaryWriter w2;
    hanrec::PutHan2Inf(w2, r2);
    // Little-endian members without gaps: -1E+38 twice, a two-byte zero and the double 88.0. That
    // is 18 bytes against 20 in the layout, where Grasp_dType is padded.
    EXPECT_EQ(w2.bytes(), QByteArray::fromHex("997696fe" "997696fe" "0000" "0000000000005640"));
}

TEST(RecordFile, RoundTripKeepsEveryMember)
{
    const typHanInf original = filledRecord();
    vbio::BinaryWriter w;
    hanrec::PutHanInf(w, original);
    typHan2Inf r2;
    r2.Grasp_c = 91.5;
    hanrec::PutHan2Inf(w, r2);

    // The supplement carries no header of its own, so the two records must be read in the order in
    // which they were written.
    vbio::BinaryReader r(w.bytes());
    typHanInf back;
    typHan2Inf back2;
    hanrec::GetHanInf(r, back);
    hanrec::GetHan2Inf(r, back2);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back, original);
    EXPECT_EQ(back2, r2);
    // QVariant compares numbers by value across types, so a short that came back as an int could
    // still compare equal. The stored types are therefore checked separately.
    EXPECT_EQ(back.G_Select[1].typeId(), QMetaType::Short);
    EXPECT_EQ(back.G_Select[3].typeId(), QMetaType::Float);
}

TEST(RecordFile, ShortOrDamagedInputLeavesTheRecordAsItWas)
{
    vbio::BinaryWriter w;
    hanrec::PutHanInf(w, filledRecord());
    const QByteArray whole = w.bytes();

    typHanInf kept;
    kept.Chikumei = QStringLiteral("元のまま");
    const typHanInf before = kept;
    // The cuts fall at different depths: no data, half of the first count, inside the second text,
    // the middle, and one byte short. At 20, Chikumei (2 + 12 bytes) has been read in full and
    // Sokusenmei has started, so a reader that filled the record directly would already have
    // changed it.
    for (qsizetype cut : {qsizetype(0), qsizetype(1), qsizetype(20), whole.size() / 2, whole.size() - 1}) {
        vbio::BinaryReader r(whole.left(cut));
        EXPECT_THROW(hanrec::GetHanInf(r, kept), vb::VbError) << "cut at " << cut;
        EXPECT_EQ(kept, before);
        // The failed read also gives back the bytes it consumed, so the caller finds the stream at
        // the start of the record.
        EXPECT_EQ(r.position(), 0);
    }

    // A Variant cell with a tag the record never holds.
    QByteArray bad = QByteArray::fromHex("0900") + QByteArray(14, '\0');
    vbio::BinaryReader r(bad);
    try {
        hanrec::GetVariant(r);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        // 13 is Visual Basic's type mismatch; EXPECT_THROW would not show the number, hence the
        // explicit catch.
        EXPECT_EQ(e.number(), 13);
    }
    EXPECT_EQ(r.position(), 0);
}

TEST(RecordFile, VariantCellsTakeSixteenBytes)
{
    vbio::BinaryWriter w;
    hanrec::PutVariant(w, QVariant());
    hanrec::PutVariant(w, QVariant(true));
    hanrec::PutVariant(w, QVariant(2.5f));
    // A cell is a two-byte tag, six zero bytes and eight bytes of value padded with zeros. True is
    // tag 11 with the 16-bit value -1 (ffff), as in Visual Basic, and 2.5f is tag 4 with
    // 0x40200000 stored low byte first.
    EXPECT_EQ(w.bytes(), QByteArray::fromHex("0000" "000000000000" "0000000000000000"
                                             "0b00" "000000000000" "ffff000000000000"
                                             "0400" "000000000000" "0000204000000000"));
    // A text does not fit a cell: nothing is written.
    vbio::BinaryWriter t;
    EXPECT_THROW(hanrec::PutVariant(t, QVariant(QStringLiteral("選択"))), vb::VbError);
    EXPECT_EQ(t.size(), 0);
    typHanInf r;
    // The bad value sits in the last cell, behind many members that can be written. The writer
    // must still be empty afterwards, so a failing PutHanInf leaves no partial record.
    r.G_Select[16] = QVariant(QStringLiteral("選択"));
    EXPECT_THROW(hanrec::PutHanInf(t, r), vb::VbError);
    EXPECT_EQ(t.size(), 0);
}

} // namespace kovo
