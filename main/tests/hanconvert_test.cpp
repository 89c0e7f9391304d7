// The reaction-structure record of older project files: every step carries
// what both layouts share and makes exactly its own exceptions, the
// completion steps give the old versions' missing members their values, and
// the reader picks the chain by the header (for 1.00 by the cost files the
// cost library lists) and reads the whole record or nothing.

#include "main/project/fileversion.h"
#include "main/project/hanconvert.h"

#include "oldlayouts_han.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "cost/engine/coststate.h"
#include "cost/entry/clsfrmset.h"
#include "testsupport/datatree.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace tervan {

using namespace prj;
using oldlayouts::distinctRecord;

namespace {

// The steps store this mark itself, so exact comparison is right. It must stay apart from 0, which
// a fresh record holds in members such as KH_Td.
constexpr float U = vb::UnsetSingle;

// Each member of a record as the texts of its elements in storage order.
template <class Rec> std::map<std::string, QStringList> flatten(const Rec& rec)
{
    // Only names and texts are kept, not types. An integer 1 and a float 1 both become "1", so a
    // member whose numeric type differs between two layouts can still be compared.
    std::map<std::string, QStringList> out;
    vbio::walkMembers(rec, [&](const char* name, const auto& m) {
        QStringList& e = out[name];
        // Seventeen significant digits reproduce a double exactly, so two different numbers never
        // share a text and a small change in a carried value is not hidden by formatting.
        auto add = [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, QString>)
                e << x;
            else if constexpr (std::is_same_v<T, QVariant>)
                e << x.toString();
            else
                e << QString::number(double(x), 'g', 17);
        };
        // A single member becomes a list of one. This lets a member that was single in the old
        // layout and is an array in the new one be compared: Type_PC = 1 in a typOLD401HanInf must
        // arrive in element 0, the remaining elements keeping their starting values.
        if constexpr (vbio::ArrayMember<std::decay_t<decltype(m)>>) {
            for (const auto& x : vbio::elementsOf(m))
                add(x);
        } else {
            add(m);
        }
    });
    return out;
}

// The rule of every step, checked member by member: a member the step sets
// is skipped (its own test checks it); one the step leaves behind, and one
// the old layout lacks, holds its starting value; any other takes the old
// member of the same name element by element, elements past the old bounds
// keeping their starting values.
template <class Dst, class Src>
void expectCarriedByName(const Dst& got, const Src& old, const std::set<std::string>& leftBehind,
                         const std::set<std::string>& set)
{
    const auto g = flatten(got);
    const auto o = flatten(old);
    // The starting values come from a freshly made record of the target layout, not from an
    // assumed 0, so the check follows the defaults that the type itself declares.
    const auto start = flatten(Dst{});
    // The loop follows the target layout. An old member without a namesake there is not looked at,
    // so a value that moves to another name, as P_Z does to P_Tsa, needs a test of its own.
    for (const auto& [name, elems] : g) {
        // Names must be spelled as walkMembers reports them. A member the step sets but that is
        // missing here would be compared with the old value or the starting value instead.
        if (set.count(name))
            continue;
        const auto from = o.find(name);
        // The member named dummy counts as left behind in every step, even where both layouts have
        // it.
        if (name == "dummy" || leftBehind.count(name) || from == o.end()) {
            EXPECT_EQ(elems, start.at(name)) << name;
            continue;
        }
        // With G_Space of the oldest layout, element 5 must equal the old element 5, while element
        // 6 lies past the old bounds and must equal the starting value.
        for (qsizetype i = 0; i < elems.size(); ++i)
            EXPECT_EQ(elems[i], i < from->second.size() ? from->second[i] : start.at(name)[i]) << name << "(" << i << ")";
    }
}

// All steps from typOLD303HanInf onwards leave these behind, even though the target layout has
// members of the same names.
const std::set<std::string> kPlateMaterial{"PSayou", "PPoason", "PAncplateAna"};
// The steps from typOLD303HanInf to typOLD702HanInf drop these. Those from typOLD803HanInf and
// typOLD901HanInf carry them, so the name is absent from their lists.
const std::set<std::string> kPlateResults{"P_A0", "P_A", "P_NeedLs", "P_Ps", "P_MaxMr",
                                          "P_MaxMt", "P_MaxMrR", "P_MaxMtR", "p_Needh"};
// Dropped by the 303, 803 and 901 steps but carried by the 401, 603 and 702 steps, so this group
// does not simply follow the age of the layout.
const std::set<std::string> kGraspTexts{"G_RC_B", "G_RC_t", "G_BP_B", "G_BP_t"};

// Both operands are standard library types, so argument-dependent lookup will not find this
// operator. It has to be declared in a scope the tests can see.
std::set<std::string> operator+(std::set<std::string> a, const std::set<std::string>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

QByteArray headerHanconvert(const char* version)
{
    return headerOf(QString::fromLatin1(version));
}

} // namespace

// The old records are filled by distinctRecord because a default record would make a carried
// member and a forgotten one look the same wherever both hold the starting value.
TEST(HanConvert, EachStepCarriesWhatBothLayoutsShareAndNothingElse)
{
    {
        const auto old = distinctRecord<kovo::typOLDHanInf>();
        expectCarriedByName(ConvertOLDHanInf(old), old, {}, {});
    }
    {
        const auto old = distinctRecord<kovo::typOLD2HanInf>();
        expectCarriedByName(ConvertOLD2HanInf(old), old, {}, {});
    }
    {
        // This step leads to typOLD401HanInf, not to the current record, and passes KH_n on
        // unscaled. The factor 1000 is applied once, by the following 401 step.
        const auto old = distinctRecord<kovo::typOLD303HanInf>();
        expectCarriedByName(ConvertOLD303HanInf(old), old,
                            kPlateMaterial + kPlateResults + kGraspTexts + std::set<std::string>{"P_As", "P_Sc2", "P_M2", "P_Z2", "P_Ss2"},
                            {"Type_KAL", "intKoalaUnpanCheck", "sngKoalaUnpan", "intKoalaKoubaiCheck", "sngKoalaKoubai",
                             "intKoalaDoshitu"});
    }
    {
        // From this layout onwards each step leads straight to the current record, so no later
        // step supplies a member that one of them misses.
        const auto old = distinctRecord<kovo::typOLD401HanInf>();
        expectCarriedByName(ConvertOLD401HanInf(old), old, kPlateMaterial + kPlateResults, {"P_Tsa", "KH_n", "KH_m"});
    }
    {
        const auto old = distinctRecord<kovo::typOLD603HanInf>();
        expectCarriedByName(ConvertOLD603HanInf(old), old, kPlateMaterial + kPlateResults,
                            {"P_Tsa", "KH_n", "KH_m", "KH_d3", "BR_Futanritu", "BR_W", "BR_NB2", "BR_KuiAtu",
                             "KDcalc_G1", "KDcalc_G2", "KDcalc_E1", "KDcalc_E2", "KDcalc_D"});
    }
    {
        // KH_n and KH_m are carried unchanged here, unlike in the 401 and 603 steps. Scaling them
        // again would make them a thousand times too large.
        const auto old = distinctRecord<kovo::typOLD702HanInf>();
        expectCarriedByName(ConvertOLD702HanInf(old), old, kPlateMaterial + kPlateResults, {"P_Tsa"});
    }
    {
        const auto old = distinctRecord<kovo::typOLD803HanInf>();
        expectCarriedByName(ConvertOLD803HanInf(old), old, kPlateMaterial + kGraspTexts,
                            {"PIsCalc", "BR_IsSameBC", "BR_InputYousetsu", "KD_uDash"});
    }
    {
        const auto old = distinctRecord<kovo::typOLD901HanInf>();
        expectCarriedByName(ConvertOLD901HanInf(old), old, kPlateMaterial + kGraspTexts, {"IsAPLSheetDevo"});
    }
}

TEST(HanConvert, OldestStepsGrowTheBarArraysAndSetTheKindSixteenValues)
{
    kovo::typOLDHanInf o;
    o.G_Space.fill(3.5f);
    o.G_Tekkin.fill(13.0f);
    const kovo::typOLD2HanInf two = ConvertOLDHanInf(o);
    EXPECT_EQ(two.G_Space[5], 3.5f);
    EXPECT_EQ(two.G_Space[6], 0.0f);
    EXPECT_EQ(two.G_Tekkin[7], 0.0f);

    kovo::typOLD303HanInf o303;
    // Members that are left behind get a value other than the starting one first; otherwise
    // dropping and carrying them would give the same result.
    o303.G_RC_B = QStringLiteral("D13");
    o303.PSayou = 140;
    const kovo::typOLD401HanInf r = ConvertOLD303HanInf(o303);
    EXPECT_EQ(r.G_RC_B, QString());
    EXPECT_EQ(r.PSayou, 0.0f);
    EXPECT_EQ(r.Type_KAL[0], 0);
    EXPECT_EQ(r.Type_KAL[1], 0);
    EXPECT_EQ(r.intKoalaUnpanCheck, 1);
    EXPECT_EQ(r.intKoalaKoubaiCheck, 1);
    // The expected factors for 1, 2 and 3 are 1.0, 1.2 and 1.4. They are computed in single
    // precision, hence the comparison with a small tolerance.
    for (int i : {1, 2, 3}) {
        EXPECT_FLOAT_EQ(r.sngKoalaUnpan[i], 1.0f + 0.2f * float(i - 1)) << i;
        EXPECT_FLOAT_EQ(r.sngKoalaKoubai[i], 1.0f + 0.2f * float(i - 1)) << i; // 1.4 last, not 1.5
    }
    EXPECT_EQ(r.intKoalaDoshitu, 0);
}

TEST(HanConvert, StepsToTheCurrentRecordReshapeRenameAndScale)
{
    kovo::typOLD401HanInf o401;
    o401.Type_PC = 1;
    o401.Type_PUC[0] = 2;
    o401.Type_PUC[1] = 1;
    o401.P_Z = 12.5f;
    o401.KH_n = 2.5f;
    o401.KH_m = 0;
    const kovo::typHanInf r401 = ConvertOLD401HanInf(o401);
    EXPECT_EQ(r401.Type_PC[0], 1);
    EXPECT_EQ(r401.Type_PC[1], 0);
    EXPECT_EQ(r401.Type_PUC[0], 2);
    EXPECT_EQ(r401.Type_PUC[1], 1);
    EXPECT_EQ(r401.Type_PUC[2], 0);
    EXPECT_EQ(r401.P_Tsa, 12.5f);
    EXPECT_EQ(r401.KH_n, 2500.0f);
    EXPECT_EQ(r401.KH_m, 0.0f); // 0 is not multiplied
    // These members stay 0 after the 401 step, whereas the 603 step below marks KH_d3 unset, sets
    // BR_NB2 to 2 and puts 100 in BR_Futanritu(2). The two steps are not interchangeable.
    EXPECT_EQ(r401.KH_d3, 0.0f);
    EXPECT_EQ(r401.BR_NB2, 0);
    EXPECT_EQ(r401.BR_Futanritu[1], 0);
    EXPECT_EQ(r401.BR_Futanritu[2], 0);

    kovo::typOLD603HanInf o603;
    o603.KH_n = 0.004f;
    o603.KH_m = 1.5f;
    o603.P_Z = 7;
    const kovo::typHanInf r603 = ConvertOLD603HanInf(o603);
    // 0.004 has no exact binary form, so the product is compared with a tolerance. 1.5 x 1000 is
    // exact and is compared directly. The small input also shows that scaling does not depend on
    // the size of the value.
    EXPECT_FLOAT_EQ(r603.KH_n, 4.0f);
    EXPECT_EQ(r603.KH_m, 1500.0f);
    EXPECT_EQ(r603.P_Tsa, 7.0f);
    EXPECT_EQ(r603.KH_d3, U);
    EXPECT_EQ(r603.BR_Futanritu[1], 0);
    EXPECT_EQ(r603.BR_Futanritu[2], 100);
    EXPECT_EQ(r603.BR_W[1], U);
    EXPECT_EQ(r603.BR_W[2], U);
    EXPECT_EQ(r603.BR_NB2, 2);
    EXPECT_EQ(r603.BR_KuiAtu, U);
    for (float v : {r603.KDcalc_G1, r603.KDcalc_G2, r603.KDcalc_E1, r603.KDcalc_E2, r603.KDcalc_D})
        EXPECT_EQ(v, U);

    kovo::typOLD702HanInf o702;
    o702.KH_n = 2.5f;
    o702.P_Z = 9;
    o702.BR_NB2 = 4;
    const kovo::typHanInf r702 = ConvertOLD702HanInf(o702);
    EXPECT_EQ(r702.KH_n, 2.5f);
    EXPECT_EQ(r702.P_Tsa, 9.0f);
    EXPECT_EQ(r702.BR_NB2, 4);
}

TEST(HanConvert, TheWeldOfAnEightZeroZeroTwoRecordFollowsTheSecondBracket)
{
    struct Case {
        float bc2;
        bool same;
        float weld;
    };
    // With BR_BC(2) = 0 the flag is False and the weld 0; with 35 the flag is True and the weld
    // takes the 35. The other members must come out the same in both cases.
    for (const Case& c : {Case{0, false, 0}, Case{35, true, 35}}) {
        kovo::typOLD803HanInf o;
        o.BR_BC[2] = c.bc2;
        o.PSayou = 205000;
        o.G_BP_t = QStringLiteral("22");
        const kovo::typHanInf r = ConvertOLD803HanInf(o);
        EXPECT_EQ(r.BR_IsSameBC, c.same) << c.bc2;
        EXPECT_EQ(r.BR_InputYousetsu, c.weld) << c.bc2;
        EXPECT_TRUE(r.PIsCalc);
        EXPECT_EQ(r.KD_uDash, U);
        EXPECT_FALSE(r.IsAPLSheetDevo);
        EXPECT_EQ(r.PSayou, 0.0f);
        EXPECT_EQ(r.G_BP_t, QString());
    }

    kovo::typOLD901HanInf o901;
    o901.bolShiatuCalcONOFF = true;
    // False is the telling value: the 803 step sets PIsCalc to True, whereas this one must carry
    // what the record holds.
    o901.PIsCalc = false;
    const kovo::typHanInf r = ConvertOLD901HanInf(o901);
    EXPECT_TRUE(r.IsAPLSheetDevo);
    EXPECT_TRUE(r.bolShiatuCalcONOFF);
    EXPECT_FALSE(r.PIsCalc);
}

TEST(HanConvert, CompletionStepAMarksTheEmptyWalerValuesUnset)
{
    kovo::typHanInf rec;
    rec.Type_PUC[1] = 2;
    rec.KH_l = 3.5f; // a given value stays
    for (const char* version : {"4.00", "5.00", "6.00", "6.03"}) {
        kovo::typHanInf r = rec;
        CompleteOldHanInfA(r, headerHanconvert(version));
        // This compares text, not numbers, and works only because these versions all have one
        // digit before the point. "13.030" would sort before "5.00".
        const bool upTo500 = QByteArray(version) <= "5.00";
        EXPECT_EQ(r.Type_PUC[1], upTo500 ? 0 : 2) << version;
        // KH_Td was never given and changes from 0 to unset, whereas KH_l keeps its 3.5. KH_ln is
        // an integer and therefore has an unset mark of its own.
        EXPECT_EQ(r.KH_Td, U);
        EXPECT_EQ(r.KH_ln, vb::UnsetInteger);
        EXPECT_EQ(r.KH_l, 3.5f);
        EXPECT_EQ(r.KH_alfa, U);
        EXPECT_EQ(r.KH_n, U);
        EXPECT_EQ(r.KH_m, U);
        EXPECT_EQ(r.KH_nmCalcType, 1);
    }
}

TEST(HanConvert, CompletionStepBSetsTheChoicesOfVersionEight)
{
    struct Case {
        int16_t plate;
        float thickness; // expected PAtsusa
    };
    // Plate kind 2 clears the thickness and the width; kind 1 keeps the 25 and the 200. The
    // remaining choices do not depend on the kind.
    for (const Case& c : {Case{2, 0}, Case{1, 25}}) {
        kovo::typHanInf r;
        r.PPlate = c.plate;
        r.PAtsusa = 25;
        r.PNut = 30;
        r.PHaba = 200;
        r.Type_Mmax = 1;
        r.Type_Smax = 0;
        r.HaitiLenKeijyou.fill(4);
        // For this same 0 ConvertOLD803HanInf answers False, so the two ways of filling
        // BR_IsSameBC must not be merged.
        r.BR_BC[2] = 0;
        r.BR_SyousaType = 3;
        // The step gets no header and overwrites without asking, for example BR_SyousaType from 3
        // to 0. Its caller must decide by version, or choices stored by newer files would be lost.
        CompleteOldHanInfB(r);
        EXPECT_EQ(r.FukitukeZaiIndex, 0);
        EXPECT_EQ(r.FukitukeZai, QStringLiteral("モルタル"));
        EXPECT_EQ(r.WakuCalcType, 1);
        EXPECT_TRUE(r.IsSiji);
        EXPECT_EQ(r.Type_CalcHaitiLen, 0);
        EXPECT_EQ(r.HaitiLenKeijyou(2, 2), 0.0f);
        EXPECT_EQ(r.Type_Smax, 1);
        EXPECT_EQ(r.PAtsusa, c.thickness) << c.plate;
        EXPECT_EQ(r.PHaba, c.plate == 2 ? 0.0f : 200.0f);
        EXPECT_TRUE(r.BR_IsSameBC); // whatever BR_BC(2) holds
        EXPECT_EQ(r.BR_InputYousetsu, 0.0f);
        EXPECT_EQ(r.BR_SyousaType, 0);
        EXPECT_TRUE(r.PIsCalc);
        EXPECT_EQ(r.KD_CalcType, 0);
        EXPECT_EQ(r.KD_uDash, U);
        EXPECT_EQ(r.Type_DSC, 0);
    }
}

namespace {

// What a reader made of one old record: the member values that tell the
// chain and the completion steps apart.
struct ReadBack {
    kovo::typHanInf rec;
    bool atEnd = false;
};

template <class Old> ReadBack readThrough(const char* version, Old old, const qost::clsFrmSet& set = {})
{
    // Three probes go into the record: the text shows that the layout lines up, KH_n whether
    // scaling took place, and Type_PUC(1) whether step A cleared it. The record is passed by
    // value, so the caller's copy keeps its own values.
    old.Chikumei = QStringLiteral("北側法面");
    old.KH_n = 2.5f;
    old.Type_PUC[1] = 1;
    vbio::BinaryWriter w;
    oldlayouts::appendOldHanInf(w, old);
    vbio::BinaryReader r(w.bytes());
    ReadBack out;
    ReadHanInfByVersion(r, headerHanconvert(version), set, out.rec);
    // Being at the end proves that the chosen layout has the length of the written one; a shorter
    // layout could fill the record plausibly and still leave bytes over.
    out.atEnd = r.atEnd();
    return out;
}

} // namespace

TEST(HanConvert, EachVersionIsReadInItsLayoutAndCompletedAsItNeeds)
{
    struct Case {
        const char* version;
        ReadBack got;
        bool scaled;   // KH_n × 1000
        bool stepA;    // the empty waler values marked unset
        bool upTo500;  // Type_PUC(1) cleared by step A
        bool stepB;    // the choices of version 8 set
        bool aplSheet; // IsAPLSheetDevo True
    };
    // All records are read while this table is built, before the loop sets its trace, so an error
    // raised by the reader is not labelled with the version.
    const Case cases[] = {
        {"2.02", readThrough("2.02", kovo::typOLD2HanInf{}), true, true, true, true, false},
        {"B3.002", readThrough("B3.002", kovo::typOLD303HanInf{}), true, true, true, true, false},
        {"3.02", readThrough("3.02", kovo::typOLD303HanInf{}), true, true, true, true, false},
        {"4.00", readThrough("4.00", kovo::typOLD401HanInf{}), true, true, true, true, false},
        {"5.00", readThrough("5.00", kovo::typOLD603HanInf{}), true, true, true, true, false},
        {"6.03", readThrough("6.03", kovo::typOLD603HanInf{}), true, true, false, true, false},
        {"7.002", readThrough("7.002", kovo::typOLD702HanInf{}), false, false, false, true, false},
        {"8.002", readThrough("8.002", kovo::typOLD803HanInf{}), false, false, false, false, false},
        {"8.041", readThrough("8.041", kovo::typOLD901HanInf{}), false, false, false, false, true},
        {"9.00", readThrough("9.00", kovo::typOLD901HanInf{}), false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const kovo::typHanInf& r = c.got.rec;
        EXPECT_TRUE(c.got.atEnd); // the whole record of the layout, no more
        EXPECT_EQ(r.Chikumei, QStringLiteral("北側法面"));
        // 2.5 becomes 2500 up to 6.03. In the older chains it passes several steps, and a factor
        // applied twice would show here as 2500000.
        EXPECT_EQ(r.KH_n, c.scaled ? 2500.0f : 2.5f);
        EXPECT_EQ(r.KH_Td, c.stepA ? U : 0.0f);
        EXPECT_EQ(r.Type_PUC[1], c.upTo500 ? 0 : 1);
        EXPECT_EQ(r.FukitukeZai, c.stepB ? QStringLiteral("モルタル") : QString());
        EXPECT_EQ(r.IsAPLSheetDevo, c.aplSheet);
    }
}

TEST(HanConvert, CurrentLayoutsAreReadAsTheyStand)
{
    const auto rec = distinctRecord<kovo::typHanInf>();
    // The layout does not simply follow the version number: 8.001 already has the current layout,
    // 8.002 to 9.00 are read through older ones, and 9.02 has the current one again.
    for (const char* version : {"8.001", "9.02", "11.004", "13.030"}) {
        vbio::BinaryWriter w;
        vbio::writeRecord(w, rec);
        vbio::BinaryReader r(w.bytes());
        kovo::typHanInf got;
        ReadHanInfByVersion(r, headerHanconvert(version), {}, got);
        // Equality of the whole record also shows that no completion step ran: step B alone would
        // replace FukitukeZai.
        EXPECT_EQ(got, rec) << version;
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(HanConvert, AShortRecordRaisesAndLeavesTheRecord)
{
    struct Case {
        const char* version;
        QByteArray bytes;
    };
    auto bytesOf = [](const auto& rec) {
        vbio::BinaryWriter w;
        vbio::writeRecord(w, rec);
        return w.take();
    };
    // The cases cover a chain of several steps, single steps to the current record, and the
    // current layout read without conversion.
    const Case cases[] = {
        {"2.02", bytesOf(kovo::typOLD2HanInf{})},
        {"6.00", bytesOf(kovo::typOLD603HanInf{})},
        {"9.00", bytesOf(kovo::typOLD901HanInf{})},
        {"13.030", bytesOf(kovo::typHanInf{})},
    };
    kovo::typHanInf kept;
    kept.Chikumei = QStringLiteral("元の記録");
    for (const Case& c : cases) {
        // Only the last byte is missing, so the failure comes after nearly everything has been
        // read. A reader that filled the caller's record as it went would be caught by the
        // comparison below.
        vbio::BinaryReader r(c.bytes.left(c.bytes.size() - 1));
        kovo::typHanInf rec = kept;
        try {
            ReadHanInfByVersion(r, headerHanconvert(c.version), {}, rec);
            ADD_FAILURE() << c.version << ": no error";
        } catch (const vb::VbError& e) {
            // 62 is Visual Basic's error for input past the end of a file.
            EXPECT_EQ(e.number(), 62) << c.version;
        }
        EXPECT_EQ(rec, kept) << c.version;
        // The position must be back where the record began, so a failed read consumes nothing.
        EXPECT_EQ(r.position(), 0) << c.version;
    }
}

// A 1.00 file holds the older of the two first layouts unless the cost
// library lists its unit-price or labour-rate file (any letter case).
class HanConvertVersion100 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so the layout is never decided
        // without the cost files in place.
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("DorEred/Default"), QStringLiteral("DorEred")));
        qost::resetState();
        // The path is set after the reset, so that the reset cannot undo it.
        qost::state().mainExePath = tree.root();
    }
    // The cost state is shared by all tests in the process; without this reset a later test would
    // inherit a path into this test's tree.
    void TearDown() override { qost::resetState(); }

    qost::clsFrmSet costFiles(const char* unitPrice, const char* labourRate)
    {
        qost::typCOND_CHOICE c;
        c.strFileNameT = QString::fromLatin1(unitPrice);
        c.strFileNameB = QString::fromLatin1(labourRate);
        qost::clsFrmSet set;
        set.SetCondChoice(c);
        return set;
    }

    testsupport::DataTree tree;
};

TEST_F(HanConvertVersion100, TheCostFilesDecideTheLayout)
{
    const QByteArray v100 = headerHanconvert("1.00");
    // Neither name is in the library, so the older layout is chosen. In the next two lines one
    // listed file is enough, whichever of the two it is.
    EXPECT_EQ(HanInfLayoutOfFile(v100, costFiles("none.t131", "none.b130")), kovo::HanLayout::OLD);
    EXPECT_EQ(HanInfLayoutOfFile(v100, costFiles("TANKA.T131", "none.b130")), kovo::HanLayout::OLD2);
    EXPECT_EQ(HanInfLayoutOfFile(v100, costFiles("none.t131", "bugakari.B130")), kovo::HanLayout::OLD2);
    // Other versions never ask.
    EXPECT_EQ(HanInfLayoutOfFile(headerHanconvert("2.02"), costFiles("none.t131", "none.b130")), kovo::HanLayout::OLD2);

    // Read through: the older layout has five bars, and the rest starts at 0.
    auto oldest = distinctRecord<kovo::typOLDHanInf>();
    const ReadBack a = readThrough("1.00", oldest, costFiles("none.t131", "none.b130"));
    EXPECT_TRUE(a.atEnd);
    EXPECT_EQ(a.rec.G_Space[5], oldest.G_Space[5]);
    EXPECT_EQ(a.rec.G_Space[6], 0.0f);
    EXPECT_EQ(a.rec.G_Tekkin[7], 0.0f);
    // The 2.5 put in by readThrough has passed the whole chain from the oldest layout and been
    // scaled once.
    EXPECT_EQ(a.rec.KH_n, 2500.0f);
    EXPECT_EQ(a.rec.FukitukeZai, QStringLiteral("モルタル"));

    auto second = distinctRecord<kovo::typOLD2HanInf>();
    const ReadBack b = readThrough("1.00", second, costFiles("Tanka.t131", "Bugakari.b130"));
    EXPECT_TRUE(b.atEnd);
    // Element 6 separates the two layouts: read as the older one it would be 0, as in the case
    // above.
    EXPECT_EQ(b.rec.G_Space[6], second.G_Space[6]);
    EXPECT_EQ(b.rec.Type_KTB, second.Type_KTB);
}

} // namespace tervan
