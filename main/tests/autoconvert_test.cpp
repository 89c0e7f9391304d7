// The cost choices and automatic-design conditions of older project files:
// each old choice layout comes out as the current record with the library's
// defaults where it had nothing, the old frame and slab rules land in their
// members with the new members 6 and 7 settled, the block factors of
// versions before 8.002 are corrected, and every reader takes exactly the
// bytes of its version or, when they run short, nothing.

#include "main/project/autoconvert.h"
#include "main/project/condchoiceio.h"
#include "main/project/fileversion.h"

#include "oldlayouts_han.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "cost/records/condchoice.h"

#include <gtest/gtest.h>

#include <functional>

namespace tervan {

using namespace prj;
using autodesign::AutoCalcConditions;
using oldlayouts::distinctRecord;

namespace {

// Takes plain version text such as "7.002" and builds the form of header that the
// version-dependent readers receive as an argument.
QByteArray header(const char* version)
{
    return headerOf(QString::fromLatin1(version));
}

// Serves two purposes: as the expected value of members an old layout does not have, and as the
// recognisable starting content of a record that a failed read must leave untouched.
qost::typCOND_CHOICE libraryDefaults()
{
    qost::typCOND_CHOICE c;
    qost::FillDefaultCondChoice(c, false);
    return c;
}

// Goes through the same record writer that lays out project files, so the bytes follow member
// order and stored sizes, not the padding of the C++ struct. This makes comparisons by byte offset
// possible further down.
template <class Rec> QByteArray bytesOfAutoconvert(const Rec& rec)
{
    vbio::BinaryWriter w;
    vbio::writeRecord(w, rec);
    return w.take();
}

// Expects f to raise "input past end of file".
void expectPastEnd(const std::function<void()>& f, const char* what)
{
    // Three outcomes: a normal return is recorded as a failure, a VbError must carry number 62,
    // and an exception of another type leaves the helper and fails the calling test. The failure
    // is non-fatal, so a loop over versions goes on to its next row.
    try {
        f();
        ADD_FAILURE() << what << ": no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 62) << what;
    }
}

} // namespace

TEST(CondChoiceConvert, OldLayoutsKeepTheirMembersAndTakeDefaultsForTheRest)
{
    const qost::typCOND_CHOICE d = libraryDefaults();

    // The whole record is compared here, not chosen members. Four members are carried over from
    // the old layout, the two switches IsIsetu and IsAshiba are forced off whatever the library
    // default is, and what remains must equal the defaults.
    qost::typOLD_COND_CHOICE o;
    o.bytMethodANC = 1;
    o.bytDigTypeANC = 0;
    o.strFileNameT = QStringLiteral("Old.t130");
    o.strFileNameB = QStringLiteral("Old.b130");
    qost::typCOND_CHOICE expected = d;
    expected.bytMethodANC = 1;
    expected.bytDigTypeANC = 0;
    expected.strFileNameT = o.strFileNameT;
    expected.strFileNameB = o.strFileNameB;
    expected.IsIsetu = false;
    expected.IsAshiba = false;
    EXPECT_EQ(ConvertOLD_COND_CHOICE(o), expected);

    // This layout leaves IsDayConstruct at the library default after conversion, while the V1202
    // conversion below turns it off itself. Whoever calls this converter directly must therefore
    // not expect the flag to be false.
    qost::typOLD_COND_CHOICE_V1104 o1104;
    o1104.strFileNameT = QStringLiteral("A.t130");
    o1104.bytAssembleType = 0;
    const qost::typCOND_CHOICE c1104 = ConvertOLD_COND_CHOICE_V1104(o1104);
    EXPECT_EQ(c1104.strFileNameT, QStringLiteral("A.t130"));
    EXPECT_EQ(c1104.bytAssembleType, 0);
    EXPECT_EQ(c1104.TeityakuMethod, d.TeityakuMethod);
    EXPECT_EQ(c1104.IsDayConstruct, d.IsDayConstruct); // the reader switches it off
    EXPECT_FALSE(c1104.IsIsetu);
    EXPECT_FALSE(c1104.IsAshiba);

    auto o1202 = distinctRecord<qost::typOLD_COND_CHOICE_V1202>();
    const qost::typCOND_CHOICE c1202 = ConvertOLD_COND_CHOICE_V1202(o1202);
    EXPECT_EQ(c1202.LiftoffZairyoumei, o1202.LiftoffZairyoumei);
    EXPECT_EQ(c1202.FixRitu, o1202.FixRitu);
    EXPECT_EQ(c1202.Liftoffkusabinut, o1202.Liftoffkusabinut);
    // These members get fixed values: 20 working days, 30 calendar days, rate type 0 and an unset
    // rate. They are written as literals, so a change of the library defaults would not silently
    // change what an old file loads as.
    EXPECT_FALSE(c1202.IsDayConstruct);
    EXPECT_EQ(c1202.ExchangeRateType, 0);
    EXPECT_EQ(c1202.WorkDay, 20);
    EXPECT_EQ(c1202.CalendarDay, 30);
    EXPECT_EQ(c1202.ExchangeRate, vb::UnsetSingle);
    EXPECT_FALSE(c1202.IsIsetu);
    EXPECT_FALSE(c1202.IsAshiba);
    EXPECT_EQ(c1202.IsetuEntyou, d.IsetuEntyou);
    EXPECT_EQ(c1202.AshibaHaba, d.AshibaHaba);

    // Here the day and exchange-rate members exist in the file, so they must survive. The scaffold
    // members are the ones still filled from the defaults, with both switches off.
    auto o1300 = distinctRecord<qost::typOLD_COND_CHOICE_V1300>();
    const qost::typCOND_CHOICE c1300 = ConvertOLD_COND_CHOICE_V1300(o1300);
    EXPECT_TRUE(c1300.IsDayConstruct); // stored True stays
    EXPECT_EQ(c1300.WorkDay, o1300.WorkDay);
    EXPECT_EQ(c1300.ExchangeRate, o1300.ExchangeRate);
    EXPECT_FALSE(c1300.IsIsetu);
    EXPECT_FALSE(c1300.IsAshiba);
    EXPECT_EQ(c1300.AshibaHaba, d.AshibaHaba);
    EXPECT_EQ(c1300.AshibaHikou, d.AshibaHikou);
}

TEST(CondChoiceConvert, TheReaderTakesTheLayoutOfEachVersion)
{
    qost::typOLD_COND_CHOICE o;
    o.strFileNameT = QStringLiteral("単価.t130");
    o.strFileNameB = QStringLiteral("歩掛.b130");
    // Holds the same two file names as the older layout, so one check function can serve both. The
    // Japanese names also take the text through the file encoding and back.
    qost::typOLD_COND_CHOICE_V1104 o1104;
    o1104.strFileNameT = o.strFileNameT;
    o1104.strFileNameB = o.strFileNameB;
    o1104.bytAssembleType = 0;
    auto o1202 = distinctRecord<qost::typOLD_COND_CHOICE_V1202>();
    auto o1300 = distinctRecord<qost::typOLD_COND_CHOICE_V1300>();
    auto current = distinctRecord<qost::typCOND_CHOICE>();

    // One row pairs a version with the bytes a file of that version would hold and with the
    // members worth checking after the read.
    struct Case {
        const char* version;
        QByteArray bytes;
        std::function<void(const qost::typCOND_CHOICE&)> check;
    };
    auto oldNames = [&](const qost::typCOND_CHOICE& c) {
        EXPECT_EQ(c.strFileNameT, o.strFileNameT); // stored before the labour-rate name
        EXPECT_EQ(c.strFileNameB, o.strFileNameB);
        EXPECT_FALSE(c.IsDayConstruct);
    };
    // The versions lie on both sides of the layout changes: up to B3.002 the oldest layout, 3.02
    // to 11.021 the V1104 one, 12.001 the V1202 one, 13.002 the V1300 one and 13.010 the current
    // record. The leading "B" of B3.002 must not hinder the version comparison.
    const Case cases[] = {
        {"1.00", bytesOfAutoconvert(o), oldNames},
        {"2.02", bytesOfAutoconvert(o), oldNames},
        {"B3.002", bytesOfAutoconvert(o), oldNames},
        {"3.02", bytesOfAutoconvert(o1104), [&](const qost::typCOND_CHOICE& c) {
             oldNames(c);
             EXPECT_EQ(c.bytAssembleType, 0);
         }},
        {"11.021", bytesOfAutoconvert(o1104), [&](const qost::typCOND_CHOICE& c) { EXPECT_EQ(c.bytAssembleType, 0); }},
        {"12.001", bytesOfAutoconvert(o1202), [&](const qost::typCOND_CHOICE& c) {
             EXPECT_EQ(c.LiftoffZairyouTanka, o1202.LiftoffZairyouTanka);
             EXPECT_EQ(c.WorkDay, 20);
         }},
        {"13.002", bytesOfAutoconvert(o1300), [&](const qost::typCOND_CHOICE& c) {
             EXPECT_EQ(c.CalendarDay, o1300.CalendarDay);
             EXPECT_TRUE(c.IsDayConstruct);
             EXPECT_FALSE(c.IsIsetu);
         }},
        {"13.010", bytesOfAutoconvert(current), [&](const qost::typCOND_CHOICE& c) { EXPECT_EQ(c, current); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Being at the end after the read matters as much as the values: a layout chosen too short
        // would leave bytes over, and the next block of a real project file would then be read
        // from the wrong place.
        vbio::BinaryReader r(c.bytes);
        qost::typCOND_CHOICE got;
        ReadCondChoiceByVersion(r, header(c.version), got);
        EXPECT_TRUE(r.atEnd());
        c.check(got);

        // Cut short by one byte: an error, and nothing taken.
        vbio::BinaryReader cut(c.bytes.left(c.bytes.size() - 1));
        // With just the last byte missing, nearly the whole record can be read before the error
        // comes. The target stays at its defaults only if the reader fills a temporary record
        // first and assigns it after the last member, and the position must go back to 0.
        qost::typCOND_CHOICE kept = libraryDefaults();
        expectPastEnd([&] { ReadCondChoiceByVersion(cut, header(c.version), kept); }, c.version);
        EXPECT_EQ(kept, libraryDefaults());
        EXPECT_EQ(cut.position(), 0);
    }
}

TEST(AutoConvert, OldFrameAndSlabRulesFillEverythingButMembersSixAndSeven)
{
    // The old cut flag decides the new member 6 in reverse: 1 gives 0 and 0 gives 1. Both values
    // are run, as either alone would also fit a constant.
    for (int16_t cut : {0, 1}) {
        auto frame = distinctRecord<typOLD_AUTO_NORIWAKU>(10);
        auto slab = distinctRecord<typOLD_AUTO_RENZOKU>(50);
        frame.intHaridashiCut = cut;
        slab.intHaridashiCut = cut;
        AutoCalcConditions conds; // a new project
        // Kept to show that converting the frame and slab rules leaves the flat-block and precast
        // rules alone.
        const AutoCalcConditions before = conds;
        ConvertAutoCalOld(frame, slab, conds);

        // Without members 6 and 7 the records are the old ones, member for member.
        QByteArray f = bytesOfAutoconvert(conds.AutoNoriwaku);
        // Members 6 and 7 are a 2-byte Integer and an 8-byte Double, together 10 bytes. In the
        // frame record they begin at offset 28 and in the slab record at 16. Cutting them out in
        // place must give exactly the old record, which checks the remaining members without
        // naming them.
        EXPECT_EQ(f.remove(28, 10), bytesOfAutoconvert(frame)) << cut;
        QByteArray s = bytesOfAutoconvert(conds.AutoRenzoku);
        EXPECT_EQ(s.remove(16, 10), bytesOfAutoconvert(slab)) << cut;

        EXPECT_EQ(conds.AutoNoriwaku.intReserve2, cut == 1 ? 0 : 1);
        EXPECT_EQ(conds.AutoNoriwaku.dblReserve2, 0.5);
        EXPECT_EQ(conds.AutoRenzoku.intReserve1, cut == 1 ? 0 : 1);
        EXPECT_EQ(conds.AutoRenzoku.dblReserve1, 0.5);
        EXPECT_EQ(conds.AutoHeiban, before.AutoHeiban);
        EXPECT_EQ(conds.AutoNiji, before.AutoNiji);
    }
}

TEST(AutoConvert, BlockFactorsOutOfRangeAreCorrected)
{
    struct Case {
        double length, spacing;     // factors given
        double lengthTo, spacingTo; // after the correction
    };
    // A length factor above 1 becomes 0.5 while exactly 1.0 stays; a spacing factor is already
    // replaced at 1.0. So the pair 1.0 and 1.0 comes out as 1.0 and 0.5, and values below 1 are
    // kept.
    const Case cases[] = {
        {1.5, 0.8, 0.5, 0.8},
        {1.0, 1.0, 1.0, 0.5},
        {0.7, 1.2, 0.7, 0.5},
    };
    for (const Case& c : cases) {
        AutoCalcConditions conds;
        // The same rule covers the vertical and horizontal factors of both block records, so all
        // eight are set and later compared.
        for (auto* b : {&conds.AutoHeiban.dblTateRatio, &conds.AutoHeiban.dblYokoRatio,
                        &conds.AutoJyuji.dblTateRatio, &conds.AutoJyuji.dblYokoRatio})
            *b = c.length;
        for (auto* b : {&conds.AutoHeiban.dblTateAkiRatio, &conds.AutoHeiban.dblYokoAkiRatio,
                        &conds.AutoJyuji.dblTateAkiRatio, &conds.AutoJyuji.dblYokoAkiRatio})
            *b = c.spacing;
        // A length and not a factor: 3 lies above the limit of 1 and must still come through
        // unchanged.
        conds.AutoJyuji.dblHariNaga = 3;
        CorrectOldBlockFactors(conds);
        for (double v : {conds.AutoHeiban.dblTateRatio, conds.AutoHeiban.dblYokoRatio, conds.AutoJyuji.dblTateRatio,
                         conds.AutoJyuji.dblYokoRatio})
            EXPECT_EQ(v, c.lengthTo) << c.length;
        for (double v : {conds.AutoHeiban.dblTateAkiRatio, conds.AutoHeiban.dblYokoAkiRatio,
                         conds.AutoJyuji.dblTateAkiRatio, conds.AutoJyuji.dblYokoAkiRatio})
            EXPECT_EQ(v, c.spacingTo) << c.spacing;
        EXPECT_EQ(conds.AutoJyuji.dblHariNaga, 3.0);
    }
}

TEST(AutoConvert, BlocksTwentyOneToTwentyFourByVersion)
{
    // The flat block breaks both limits, 1.5 for length and 1.2 for spacing; the cross block has a
    // spacing factor exactly on its limit.
    autodesign::typAUTO_HEIBAN flat;
    flat.dblTateRatio = 1.5;
    flat.dblTateAkiRatio = 1.2;
    autodesign::typAUTO_JYUJI cross;
    cross.dblYokoAkiRatio = 1.0;
    typOLD_AUTO_NORIWAKU frame = distinctRecord<typOLD_AUTO_NORIWAKU>();
    frame.intHaridashiCut = 1;
    const typOLD_AUTO_RENZOKU slab = distinctRecord<typOLD_AUTO_RENZOKU>(40);

    // 7.002: the old records converted, the blocks corrected.
    vbio::BinaryWriter old;
    oldlayouts::appendOldAutoRecords(old, frame, flat, cross, slab);
    // Pins the stored sizes of the four old records, 394 bytes together, before the reader depends
    // on them.
    EXPECT_EQ(old.size(), 124 + 82 + 96 + 92);
    vbio::BinaryReader r(old.bytes());
    AutoCalcConditions conds;
    ReadAutoRecordsByVersion(r, header("7.002"), conds);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(conds.AutoNoriwaku.dblSpanNum, frame.dblSpanNum);
    EXPECT_EQ(conds.AutoNoriwaku.intReserve2, 0);
    EXPECT_EQ(conds.AutoRenzoku.sngAncNukikei, slab.sngAncNukikei);
    EXPECT_EQ(conds.AutoHeiban.dblTateRatio, 0.5);
    EXPECT_EQ(conds.AutoHeiban.dblTateAkiRatio, 0.5);
    EXPECT_EQ(conds.AutoJyuji.dblYokoAkiRatio, 0.5);

    // 8.002: the current records as they stand.
    autodesign::typAUTO_NORIWAKU frameNow;
    // A conversion would write 0 or 1 into this member, so 7 coming back shows that the current
    // record was taken without one.
    frameNow.intReserve2 = 7;
    autodesign::typAUTO_RENZOKU slabNow;
    slabNow.intSpanNum = 6;
    vbio::BinaryWriter now;
    // The order frame, flat, cross, slab is the order in which the reader expects the records.
    for (const QByteArray& b : {bytesOfAutoconvert(frameNow), bytesOfAutoconvert(flat), bytesOfAutoconvert(cross), bytesOfAutoconvert(slabNow)})
        now.writeBytes(b);
    vbio::BinaryReader rn(now.bytes());
    AutoCalcConditions current;
    ReadAutoRecordsByVersion(rn, header("8.002"), current);
    EXPECT_TRUE(rn.atEnd());
    EXPECT_EQ(current.AutoNoriwaku, frameNow);
    EXPECT_EQ(current.AutoHeiban, flat); // 1.5 and 1.2 stay
    EXPECT_EQ(current.AutoRenzoku, slabNow);

    // 3.02: four older records stepped over, nothing changed.
    vbio::BinaryWriter oldest;
    oldlayouts::appendOld302AutoRecords(oldest);
    vbio::BinaryReader ro(oldest.bytes());
    AutoCalcConditions untouched;
    ReadAutoRecordsByVersion(ro, header("3.02"), untouched);
    EXPECT_TRUE(ro.atEnd());
    EXPECT_EQ(untouched, AutoCalcConditions{});

    // Cut short anywhere: an error, the conditions and the position as they were.
    for (const auto& [version, bytes] : {std::pair{"7.002", old.bytes()}, std::pair{"8.002", now.bytes()},
                                         std::pair{"3.02", oldest.bytes()}}) {
        // 100 bytes end the data early, and one byte less than the full length ends it in the last
        // record, when the earlier ones have already been read. Both must leave conditions and
        // position alone, so the four records are taken together or not at all.
        for (qsizetype keep : {qsizetype(100), bytes.size() - 1}) {
            vbio::BinaryReader cut(bytes.left(keep));
            AutoCalcConditions kept;
            expectPastEnd([&] { ReadAutoRecordsByVersion(cut, header(version), kept); }, version);
            EXPECT_EQ(kept, AutoCalcConditions{}) << version;
            EXPECT_EQ(cut.position(), 0) << version;
        }
    }
}

TEST(AutoConvert, PrecastRulesAreReadAsFarAsTheVersionHasThem)
{
    const auto stored = distinctRecord<autodesign::typAUTO_NIJI>();
    struct Case {
        const char* version;
        int members;
        qsizetype bytes;
    };
    // The record grew at its end: 7 members take 38 bytes, four more add 14, and the last, a
    // 2-byte Boolean, makes 54. A version with a shorter record must stop at its own end and not
    // read into the next block.
    for (const Case& c : {Case{"10.000", 7, 38}, Case{"11.004", 11, 52}, Case{"12.001", 11, 52},
                          Case{"13.001", 12, 54}}) {
        SCOPED_TRACE(c.version);
        vbio::BinaryWriter w;
        oldlayouts::appendAutoPrecastCond(w, stored, c.members);
        // Stops here when the written length is wrong, since the results of the read would then
        // say nothing about the reader.
        ASSERT_EQ(w.size(), c.bytes);
        vbio::BinaryReader r(w.bytes());
        autodesign::typAUTO_NIJI rules; // a new project's rules
        const autodesign::typAUTO_NIJI before = rules;
        ReadAutoPrecastCondByVersion(r, header(c.version), rules);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(rules.dblYokoAkiRatio, stored.dblYokoAkiRatio); // member 7
        // Members that the version does not store keep the values of a new project; they are not
        // reset to zero. The last member needs all 12 to be present, so 11.004 and 12.001 still
        // show the old value there.
        EXPECT_EQ(rules.bolMinSize, c.members >= 11 ? stored.bolMinSize : before.bolMinSize);
        EXPECT_EQ(rules.dblMinSize, c.members >= 11 ? stored.dblMinSize : before.dblMinSize);
        EXPECT_EQ(rules.bolSemiSquer45do, c.members >= 11 ? stored.bolSemiSquer45do : before.bolSemiSquer45do);
        EXPECT_EQ(rules.bolPriorityTa, c.members == 12 ? stored.bolPriorityTa : before.bolPriorityTa);

        vbio::BinaryReader cut(w.bytes().left(c.bytes - 1));
        autodesign::typAUTO_NIJI kept;
        expectPastEnd([&] { ReadAutoPrecastCondByVersion(cut, header(c.version), kept); }, c.version);
        EXPECT_EQ(kept, before);
        EXPECT_EQ(cut.position(), 0);
    }
}

TEST(AutoConvert, TheOldestFilesTakeTheBoxOutDiameterFromTheBearingCheck)
{
    // The diameter comes from this one element of the bearing-check record and goes to the frame,
    // flat, cross and slab rules alike.
    kovo::typHanInf han;
    han.Shiatsu[3] = 65;
    for (const char* version : {"1.00", "2.02", "B3.002", "3.02", "4.00", "13.030"}) {
        AutoCalcConditions conds;
        SetOldBoxOutDiameters(header(version), han, conds);
        // Versions up to 3.02 take the 65, while from 4.00 on the diameters stay at their initial
        // 0. The QByteArray makes the comparison one of text; two char pointers would be compared
        // by address.
        const float expected = QByteArray(version) == "4.00" || QByteArray(version) == "13.030" ? 0.0f : 65.0f;
        for (float d : {conds.AutoNoriwaku.sngAncNukikei, conds.AutoHeiban.sngAncNukikei,
                        conds.AutoJyuji.sngAncNukikei, conds.AutoRenzoku.sngAncNukikei})
            EXPECT_EQ(d, expected) << version;
    }
}

} // namespace tervan
