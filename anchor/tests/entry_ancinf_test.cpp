/*
 * Checks the anchor record in three respects: its byte layout in a file, its default values, and
 * the conversion of its values between gravitational and SI units. Most tests start from
 * DefaultAncInf or from the fuller sampleRecord, and turn records into bytes to check offsets,
 * sizes or the equality of a whole record. Paired values keep the gravitational figure at index 0
 * and the SI figure at index 1, and ConvertAncUnits returns a new record with one side derived
 * from the other. The tests share no state, so they can run in any order.
 */
#include "anchor/entry/ancinf.h"
#include "common/vb/vberror.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Writes the record through the same writeRecord path as the file form. Comparing two results
// therefore compares every stored member at once, which the conversion tests use to show that
// nothing changed.
template <class T> QByteArray bytesOf(const T& rec)
{
    vbio::BinaryWriter w;
    vbio::writeRecord(w, rec);
    return w.take();
}

int16_t int16At(const QByteArray& b, int pos)
{
    // Reads the two bytes low byte first. The caller must pass a position with at least two bytes
    // left.
    return vbio::detail::loadLE<int16_t>(b.constData() + pos);
}

// A record with a value in every kind of member, names included.
typANCINF sampleRecord()
{
    typANCINF a = DefaultAncInf();
    a.strDistName = QStringLiteral("地区①");
    a.strNote = QStringLiteral("備考～");
    a.bytExtType = 1;
    a.sngGRest = {12.5f, 122.6f};
    a.IsFixTd = true;
    a.sngFixTd = 300.0f;
    a.usrHor[0] = {1, 20.0f};
    a.intTendonNum = 2;
    a.usrTENDON[0].intCode = 3;
    a.usrTENDON[0].strAncName = QStringLiteral("ＳＥＥＥ");
    a.usrTENDON[1].sngStrsAdh = {8.0f, 0.8f};
    // Entry 32 is the last of the 33, so a record that stored or read too few entries would lose
    // this value.
    a.usrTENDON[32].FixingIndex = 7;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrTENDONDetail[4].KUSABI_k_type = 1;
    // The unset marker has to survive as the exact same single, because it is compared for
    // equality after the round trip.
    a.usrTENDONDetail[4].KUSABI_k = vb::UnsetSingle;
    a.usrTENDONDetail[32].sngC = 15.0f;
    a.intASakukou = 0x1234;
    return a;
}

} // namespace

TEST(AncInfLayout, EmptyRecordIsFixedBytesPlusEmptyTextsAndFieldsSitInDeclaredOrder)
{
    typANCINF a = DefaultAncInf();
    // The two bytes differ, so a value stored in the wrong byte order would read back as 0x0201.
    a.intTendonNum = 0x0102;
    a.intASakukou = 0x0A0B;
    const QByteArray b = bytesOf(a);
    // The 69 texts are the three names and two in each of the 33 tendon entries (3 + 66). An empty
    // text still takes two bytes, which gives 2616 + 138 = 2754.
    ASSERT_EQ(b.size(), 2616 + 69 * 2);
    EXPECT_EQ(recordByteSize(a), b.size());
    // Three empty names, then the Byte pair and Single pair.
    EXPECT_EQ(b.left(6), QByteArray(6, '\0'));
    // 90 fixed bytes ahead of the tendon entries, 24 bytes per empty entry
    // (20 fixed + two empty texts): the tendon count follows them.
    EXPECT_EQ(int16At(b, 6 + 90 + 33 * 24), 0x0102);
    // An empty tendon entry holds -1 in its anchorage type and head indices.
    EXPECT_EQ(int16At(b, 6 + 90 + 18), -1);
    // This member closes the record, so its place is counted back from the end.
    EXPECT_EQ(int16At(b, b.size() - 2), 0x0A0B);
}

TEST(AncInfLayout, OlderLayoutsHaveTheirOwnWidths)
{
    // Fixed bytes + 2 per (empty) String of each layout, from its member list.
    EXPECT_EQ(bytesOf(typOLD1202ANCINF{}).size(), 2451 + 69 * 2);
    EXPECT_EQ(bytesOf(typOLD1104ANCINF{}).size(), 2326 + 69 * 2);
    EXPECT_EQ(bytesOf(typOLD1002ANCINF{}).size(), 2314 + 69 * 2);
    EXPECT_EQ(bytesOf(typOLD901ANCINF{}).size(), 2050 + 69 * 2);
    EXPECT_EQ(bytesOf(typOLD703ANCINF{}).size(), 2038 + 69 * 2);
    EXPECT_EQ(bytesOf(typOLD602ANCINF{}).size(), 2032 + 69 * 2);
    // The two oldest layouts hold only three texts, against 69 in the current record and the six
    // layouts above.
    EXPECT_EQ(bytesOf(typOLD5ANCINF{}).size(), 646 + 3 * 2);
    EXPECT_EQ(bytesOf(typOLD2ANCINF{}).size(), 641 + 3 * 2);

    // The leading bytCallType of the old layouts comes ahead of the names.
    typOLD1104ANCINF old;
    old.bytCallType = 9;
    old.autoExec.sngARndUnit = 1.0f;
    const QByteArray b = bytesOf(old);
    EXPECT_EQ(static_cast<uint8_t>(b[0]), 9);
    // These four bytes are 1.0 as a little-endian single (0x3F800000), which shows that
    // sngARndUnit closes this layout.
    EXPECT_EQ(b.right(4), QByteArray("\x00\x00\x80\x3F", 4));
}

TEST(AncInfLayout, RecordRoundTripsThroughItsFileForm)
{
    const typANCINF a = sampleRecord();
    const QByteArray b = bytesOf(a);
    EXPECT_EQ(recordByteSize(a), b.size());

    vbio::BinaryReader r(b);
    typANCINF back;
    back.read(r);
    // The reader must stop exactly where the writer did. A member read with the wrong width would
    // leave bytes over or run out of input.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(bytesOf(back), b);
    EXPECT_EQ(back.strDistName, a.strDistName);
    EXPECT_EQ(back.usrTENDON[0].strAncName, a.usrTENDON[0].strAncName);
    EXPECT_EQ(back.usrTENDONDetail[4].KUSABI_k, vb::UnsetSingle);
    EXPECT_TRUE(back.IsFixTd);
}

TEST(AncInfLayout, TruncatedInputLeavesTheRecordAndPositionAlone)
{
    const QByteArray b = bytesOf(sampleRecord());
    // The cuts cover no input at all, an end within the first few bytes, one in the middle, and a
    // record that lacks only its last byte.
    for (qsizetype cut : {qsizetype(0), qsizetype(5), b.size() / 2, b.size() - 1}) {
        vbio::BinaryReader r(b.left(cut));
        typANCINF target = DefaultAncInf();
        // A marker to detect partial reads. The text sits near the front of the record, so a read
        // that filled the target member by member would have replaced it long before the missing
        // last byte was noticed.
        target.strNote = QStringLiteral("元のまま");
        try {
            target.read(r);
            FAIL() << "read of " << cut << " bytes succeeded";
        } catch (const vb::VbError& e) {
            // Error 62 is Visual Basic's "Input past end of file".
            EXPECT_EQ(e.number(), 62);
        }
        EXPECT_EQ(target.strNote, QStringLiteral("元のまま"));
        EXPECT_EQ(target.bytExtType, 0);
        // The position is back at the start even after a long partial read, so another read can
        // begin from the same place.
        EXPECT_EQ(r.position(), 0);
    }
}

TEST(AncInfDefaults, DefaultRecordAsDescribed)
{
    const typANCINF a = DefaultAncInf();
    EXPECT_EQ(a.intTendonNum, 0);
    EXPECT_EQ(a.bytTensType, 1);
    EXPECT_EQ(a.bytEffPul, 1);
    EXPECT_EQ(a.bytCalType, 1);
    EXPECT_EQ(a.bytEffClamp, 0);
    EXPECT_EQ(a.usrCond[0].sngRndUnit, 0.5f);
    EXPECT_EQ(a.usrCond[1].sngRndUnit, 0.5f);
    // These members start at the unset marker while sngGHInterval starts at a plain zero, so a
    // test for "no value" has to use the right form for each member.
    for (float v : {a.sngGrade, a.sngIncLow, a.sngIncUpp, a.sngIncInt, a.sngGIncLow,
                    a.sngGIncUpp, a.sngGIncInt})
        EXPECT_EQ(v, vb::UnsetSingle);
    EXPECT_EQ(a.sngGHInterval, 0.0f);
    EXPECT_FALSE(a.IsFixTd);
    for (const typTENINF& t : a.usrTENDON) {
        EXPECT_EQ(t.TeityakuType, -1);
        EXPECT_EQ(t.LiftoffIndex, -1);
        EXPECT_EQ(t.FixingIndex, -1);
    }
    // Detail entries are all zero, the KUSABI coefficient included.
    for (const TypDetailItemInf& d : a.usrTENDONDetail)
        EXPECT_EQ(d.KUSABI_k, 0.0f);
}

TEST(AncInfDefaults, ClearTendonEntriesFromAPositionOnLeavesDetailsAlone)
{
    typANCINF a = sampleRecord();
    a.usrTENDON[2].intCode = 5;
    a.usrTENDONDetail[2].sngqu = 3.0f;
    // Clears entries 1 to 32 and keeps entry 0. Cleared means the default entry and not all zero
    // bits: FixingIndex of entry 32 goes from 7 back to -1.
    ClearTendonEntries(a.usrTENDON, 1);
    EXPECT_EQ(a.usrTENDON[0].intCode, 3);
    EXPECT_EQ(a.usrTENDON[1].sngStrsAdh[0], 0.0f);
    EXPECT_EQ(a.usrTENDON[2].intCode, 0);
    EXPECT_EQ(a.usrTENDON[32].FixingIndex, -1);
    EXPECT_EQ(a.usrTENDONDetail[2].sngqu, 3.0f);
}

TEST(AncInfUnits, StressConversionRoundsToTheShownDecimals)
{
    struct Case { int unit; float value; float coef; float expected; };
    // Unit 1 multiplies by coef / 100 and rounds to two decimals: 8.0 * 9.80665 / 100 = 0.7845,
    // shown as 0.78. Unit 0 multiplies by 100 / coef and rounds to one decimal: 0.8 * 100 / 9.8 =
    // 8.163, shown as 8.2. Another unit number gives 0.
    const Case cases[] = {
        {1, 0.15f, 9.80665f, 0.01f}, // 0.0147 shown to two decimals
        {0, 0.01f, 9.80665f, 0.1f},  // 0.102 shown to one decimal
        {1, 8.0f, 9.80665f, 0.78f},
        {0, 0.8f, 9.8f, 8.2f},       // 8.163
        {0, 0.05f, 10.0f, 0.5f},
        {2, 8.0f, 9.8f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ConvStressUnit(c.unit, c.value, c.coef), c.expected)
            << c.unit << " " << c.value;
}

TEST(AncInfUnits, ConversionFillsTheChosenSystemFromTheOther)
{
    typANCINF a = sampleRecord();
    a.bytAssType = 0;
    a.sngGRest = {12.34f, 0.0f};
    a.usrHor[0].sngHori = 20.05f;
    a.usrHor[1].sngHori = 0.0f;
    a.usrTENDON[0].sngStrsAdh = {8.0f, 0.0f};
    a.usrTENDON[1].sngStrsAdh = {10.0f, 0.0f};
    a.usrTENDON[2].sngStrsAdh = {12.0f, 0.0f}; // beyond intTendonNum (2)
    a.usrCond[0].sngResFri = 2.0f;
    a.usrCond[0].sngStrsFri = 3.0f;

    // The last two arguments are the mode and the target system. Mode 0 overwrites the target
    // side, and system 1 derives index 1 from index 0.
    const typANCINF si = ConvertAncUnits(a, 9.80665f, 0, 1);
    EXPECT_FLOAT_EQ(si.sngGRest[1], 121.0f);       // 121.014
    EXPECT_FLOAT_EQ(si.usrHor[1].sngHori, 196.6f); // 196.623
    EXPECT_FLOAT_EQ(si.usrTENDON[0].sngStrsAdh[1], 0.78f);
    EXPECT_FLOAT_EQ(si.usrTENDON[1].sngStrsAdh[1], 0.98f);
    // Conversion stops at intTendonNum, so entry 2 keeps its zero although its gravitational value
    // is set.
    EXPECT_EQ(si.usrTENDON[2].sngStrsAdh[1], 0.0f);
    EXPECT_FLOAT_EQ(si.usrCond[1].sngResFri, 0.2f);
    EXPECT_EQ(si.usrCond[1].sngStrsFri, 0.0f); // standard 0 converts only tau
    // Values that never convert.
    EXPECT_EQ(si.sngFixTd, a.sngFixTd);
    EXPECT_EQ(si.usrCond[1].sngRndUnit, a.usrCond[1].sngRndUnit);

    // And back: gravitational from SI.
    typANCINF g = si;
    // The gravitational values are cleared because mode 1 fills only a target that is zero.
    g.sngGRest[0] = 0;
    g.usrHor[0].sngHori = 0;
    g.usrTENDON[0].sngStrsAdh[0] = 0;
    g.usrCond[0].sngResFri = 0;
    const typANCINF back = ConvertAncUnits(g, 9.80665f, 1, 0);
    // Forces round the opposite way to stresses: one decimal in SI (121.0) and two in
    // gravitational units (12.34).
    EXPECT_FLOAT_EQ(back.sngGRest[0], 12.34f);   // 121 / 9.80665 = 12.3386
    EXPECT_FLOAT_EQ(back.usrHor[0].sngHori, 20.05f); // 196.6 / 9.80665 = 20.0476
    EXPECT_FLOAT_EQ(back.usrTENDON[0].sngStrsAdh[0], 8.0f); // 7.954
    EXPECT_FLOAT_EQ(back.usrCond[0].sngResFri, 2.0f);       // 2.039
    // Mode 1 leaves the filled targets alone.
    EXPECT_FLOAT_EQ(back.usrTENDON[1].sngStrsAdh[0], 10.0f);
}

TEST(AncInfUnits, ModeOneOnlyFillsGapsAndOtherModesChangeNothing)
{
    typANCINF a = sampleRecord();
    // Standard 1 converts sngStrsFri and leaves sngResFri, the reverse of standard 0.
    a.bytAssType = 1;
    a.sngGRest = {10.0f, 55.5f};
    a.usrCond[0].sngStrsFri = 3.0f;
    a.usrCond[1].sngStrsFri = 0.0f;

    const typANCINF fill = ConvertAncUnits(a, 9.8f, 1, 1);
    // A conversion would give 10.0 * 9.8 = 98.0, so 55.5 shows that the entered value was kept;
    // mode 0 below does replace it.
    EXPECT_EQ(fill.sngGRest[1], 55.5f);
    EXPECT_FLOAT_EQ(fill.usrCond[1].sngStrsFri, 0.29f); // 0.294
    EXPECT_EQ(fill.usrCond[1].sngResFri, a.usrCond[1].sngResFri);

    const typANCINF over = ConvertAncUnits(a, 9.8f, 0, 1);
    EXPECT_FLOAT_EQ(over.sngGRest[1], 98.0f);

    for (int16_t mode : {int16_t(2), int16_t(-1)})
        EXPECT_EQ(bytesOf(ConvertAncUnits(a, 9.8f, mode, 1)), bytesOf(a));
    // An unknown unit system converts nothing; a standard other than 0 and 1
    // leaves the ground values.
    EXPECT_EQ(bytesOf(ConvertAncUnits(a, 9.8f, 0, 2)), bytesOf(a));
    a.bytAssType = 2;
    EXPECT_EQ(ConvertAncUnits(a, 9.8f, 0, 1).usrCond[1].sngStrsFri, 0.0f);
}

TEST(AncInfUnits, GravitationalRoundTripKeepsTheDesignValues)
{
    // Entered in gravitational units, derived to SI and back with mode 0: the
    // gravitational values come back unchanged for typical entries.
    typANCINF a = sampleRecord();
    a.bytAssType = 0;
    const float rests[] = {5.0f, 12.5f, 30.0f, 47.3f};
    const float bonds[] = {6.0f, 8.0f, 10.0f, 12.0f};
    for (float coef : {9.80665f, 9.8066f, 9.807f, 9.81f, 9.8f}) {
        for (float rest : rests) {
            for (float bond : bonds) {
                a.sngGRest[0] = rest;
                a.usrTENDON[0].sngStrsAdh[0] = bond;
                a.usrCond[0].sngResFri = bond / 2;
                const typANCINF si = ConvertAncUnits(a, coef, 0, 1);
                const typANCINF back = ConvertAncUnits(si, coef, 0, 0);
                // SI forces are rounded to 0.1, an error of up to 0.05, or about 0.0051 after
                // dividing by 9.8. Rounding back to two decimals adds up to 0.005, hence a
                // tolerance just above 0.01.
                EXPECT_NEAR(back.sngGRest[0], rest, 0.011f) << coef;
                EXPECT_FLOAT_EQ(back.usrTENDON[0].sngStrsAdh[0], bond) << coef << " " << bond;
                // Both values have one decimal, so the nearest wrong result would be 0.1 away and
                // fall outside this tolerance.
                EXPECT_NEAR(back.usrCond[0].sngResFri, bond / 2, 0.051f) << coef;
            }
        }
    }
}

TEST(AncInfUnits, ZeroCoefficientRaisesTheDivisionError)
{
    typANCINF a = sampleRecord();
    // The SI value is nonzero and the target is system 0, so the conversion has to divide by the
    // coefficient.
    a.sngGRest = {0.0f, 50.0f};
    try {
        ConvertAncUnits(a, 0.0f, 0, 0);
        FAIL();
    } catch (const vb::VbError& e) {
        // Error 11 is "Division by zero". A float division by zero in C++ normally yields infinity
        // without raising anything, so the conversion has to raise this itself.
        EXPECT_EQ(e.number(), 11);
    }
}
