// The anchor design records of older project files: each layout read back
// through the reader of its header and brought to the current record, the
// earth-retaining record of files that have none, damaged and short records,
// and the reordering of the oldest files' tendons.

#include "main/project/ancconvert.h"
#include "main/project/fileversion.h"

#include "oldlayouts.h"

#include "common/vb/vberror.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tervan {

using namespace prj;
using lumo::AncLayout;
using testing::sampleDetail;
using testing::sampleTendon;

namespace {

QByteArray bytesOfCurrent(const lumo::typANCINF& a)
{
    vbio::BinaryWriter w;
    writeAncInf(w, a);
    return w.take();
}

// The sample record of a layout followed by a marker Integer, so a reader
// that takes too few or too many bytes shows.
QByteArray sampleFile(AncLayout layout)
{
    vbio::BinaryWriter w;
    testing::appendSampleAncInf(w, layout);
    w.writeInt16(0x5A5A);
    return w.take();
}

lumo::typANCINF readBack(const QByteArray& bytes, const QString& version)
{
    vbio::BinaryReader r(bytes);
    lumo::typANCINF a;
    ReadAncInf(r, headerOf(version), a);
    EXPECT_EQ(r.readInt16(), 0x5A5A) << qPrintable(version) << ": the reader stopped elsewhere";
    return a;
}

void expectDetail(const lumo::TypDetailItemInf& got, const lumo::TypDetailItemInf& want, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(got.sngSigmaca, want.sngSigmaca);
    EXPECT_EQ(got.IntGenbaHikinuki, want.IntGenbaHikinuki);
    EXPECT_EQ(got.IntKyokugen, want.IntKyokugen);
    EXPECT_EQ(got.sngMaxKajyuu, want.sngMaxKajyuu);
    EXPECT_EQ(got.sngqu, want.sngqu);
    EXPECT_EQ(got.sngC, want.sngC);
    EXPECT_EQ(got.RSI_TauR, want.RSI_TauR);
    EXPECT_EQ(got.RSI_TauTa, want.RSI_TauTa);
    EXPECT_EQ(got.KUSABI_k_type, want.KUSABI_k_type);
    EXPECT_EQ(got.KUSABI_k, want.KUSABI_k);
}

// The detail entry i that a layout's sample comes back with.
lumo::TypDetailItemInf expectedDetail(AncLayout layout, int i)
{
    using enum AncLayout;
    lumo::TypDetailItemInf want;
    if (layout <= OLD602) {
        // Rebuilt from the record's grout stress: only the chosen tendon of
        // material 1, method 7 (entry 0) gets it; layout 2 had none.
        if (i == 0 && layout != OLD2)
            want.sngSigmaca = testing::kSampleSigmaca;
        return want;
    }
    if (i > testing::kSampleTendonNum && layout != Current)
        return want; // carried only up to intTendonNum
    if (i >= testing::kSampleDetailEntries)
        return want;
    const lumo::TypDetailItemInf s = sampleDetail(i);
    want = s;
    if (layout < OLD1002)
        want.RSI_TauR = want.RSI_TauTa = 0;
    if (layout < Current) {
        want.KUSABI_k_type = 0;
        want.KUSABI_k = 0;
    }
    return want;
}

} // namespace

TEST(AncConvert, HeadersSelectTheirLayouts)
{
    using enum AncLayout;
    const std::pair<const char*, AncLayout> cases[] = {
        {"1.00", OLD2},     {"2.02", OLD2},     {"B3.002", OLD5},   {"3.02", OLD5},    {"4.00", OLD5},
        {"5.00", OLD5},     {"6.00", OLD602},   {"6.03", OLD703},   {"7.002", OLD703}, {"8.001", OLD901},
        {"8.002", OLD901},  {"8.041", OLD901},  {"9.00", OLD901},   {"9.02", OLD1002}, {"10.000", OLD1002},
        {"11.004", OLD1104}, {"11.021", OLD1104}, {"12.001", OLD1202}, {"13.001", Current}, {"13.002", Current},
        {"13.010", Current}, {"13.030", Current},
    };
    for (const auto& [version, layout] : cases)
        EXPECT_EQ(AncLayoutForHeader(headerOf(QString::fromLatin1(version))), layout) << version;
}

// Every layout read through the header of one of its versions: the members
// all layouts share are carried, the members a layout lacks take the values
// the steps give them, and the per-tendon values follow the chain.
TEST(AncConvert, EveryLayoutReadsIntoTheCurrentRecord)
{
    using enum AncLayout;
    const std::pair<const char*, AncLayout> cases[] = {
        {"2.02", OLD2},    {"4.00", OLD5},     {"6.00", OLD602},   {"7.002", OLD703}, {"8.041", OLD901},
        {"10.000", OLD1002}, {"11.021", OLD1104}, {"12.001", OLD1202}, {"13.002", Current},
    };
    for (const auto& [version, L] : cases) {
        SCOPED_TRACE(version);
        const lumo::typANCINF a = readBack(sampleFile(L), QString::fromLatin1(version));

        // Shared members, first to last.
        EXPECT_EQ(a.strDistName, QStringLiteral("旧地区"));
        EXPECT_EQ(a.strNote, QStringLiteral("備考"));
        EXPECT_EQ(a.bytAssType, 1);
        EXPECT_EQ(a.sngGRest[1], 122.5f);
        EXPECT_EQ(a.sngGIncInt, 5.0f);
        EXPECT_EQ(a.usrHor[1].bytHorUnit, 1);
        EXPECT_EQ(a.usrHor[1].sngHori, 196.0f);
        EXPECT_EQ(a.sngIncInt, 5.0f);
        EXPECT_EQ(a.sngAngFri, 0.6f);
        EXPECT_EQ(a.intTendonNum, testing::kSampleTendonNum);
        EXPECT_EQ(a.bytTensType, 2);
        EXPECT_EQ(a.usrCond[1].sngRndUnit, 1.0f);
        EXPECT_EQ(a.bytBindType, 2);

        // Members that appeared on the way keep their initial values.
        EXPECT_EQ(a.bytNType, L >= OLD5 ? 1 : 0);
        EXPECT_EQ(a.sngSigmaca, L >= OLD5 ? testing::kSampleSigmaca : 0.0f);
        EXPECT_EQ(a.intPrType, L >= OLD703 ? 1 : 0);
        EXPECT_EQ(a.sngAncNum, L >= OLD703 ? 2.0f : 0.0f);
        EXPECT_EQ(a.intGSakukou, L >= OLD901 ? 135 : 0);
        EXPECT_EQ(a.intHSakukouType, L >= OLD901 ? 1 : 0);
        EXPECT_EQ(a.intASakukou, L >= OLD901 ? 90 : 0);
        EXPECT_EQ(a.IsFixTd, L >= OLD1104);
        EXPECT_EQ(a.sngTdLimit, L >= OLD1104 ? 500.0f : 0.0f);

        // All 33 tendon entries are carried; names only from 7.002 on,
        // the anchorage type and head indices only from 12.001 on.
        for (int i : {0, 1, 2, 5}) {
            const lumo::typTENINF want = sampleTendon(i);
            const lumo::typTENINF& t = a.usrTENDON[std::size_t(i)];
            EXPECT_EQ(t.intCode, want.intCode) << i;
            EXPECT_EQ(t.intMeCode, want.intMeCode) << i;
            EXPECT_EQ(t.intStaNo, want.intStaNo) << i;
            EXPECT_EQ(t.sngStrsAdh[1], want.sngStrsAdh[1]) << i;
            EXPECT_EQ(t.strStaName, L >= OLD703 ? want.strStaName : QString()) << i;
            EXPECT_EQ(t.FixingIndex, L >= OLD1202 ? want.FixingIndex : -1) << i;
        }
        EXPECT_EQ(a.usrTENDON[32].TeityakuType, -1);

        for (int i = 0; i < lumo::kTendonEntries; ++i)
            expectDetail(a.usrTENDONDetail[std::size_t(i)], expectedDetail(L, i),
                         qPrintable(QStringLiteral("detail %1").arg(i)));
    }
}

TEST(AncConvert, CurrentLayoutComesBackExactlyAsStored)
{
    const lumo::typANCINF stored = testing::sampleOldAncInf<lumo::typANCINF>();
    for (const char* version : {"13.001", "13.030"}) {
        vbio::BinaryReader r(bytesOfCurrent(stored));
        lumo::typANCINF a;
        ReadAncInf(r, headerOf(QString::fromLatin1(version)), a);
        EXPECT_EQ(bytesOfCurrent(a), bytesOfCurrent(stored)) << version;
    }
}

// The oldest layout through all eight steps, with the values the oldest
// files could hold and the members only they had.
TEST(AncConvert, OldestLayoutThroughTheWholeChain)
{
    lumo::typOLD2ANCINF old = testing::sampleOldAncInf<lumo::typOLD2ANCINF>();
    old.usrTENDON[32].intCode = 2;
    old.usrTENDON[32].intMeCode = 3;

    const lumo::typANCINF a = ConvertAncInfToCurrent(old);
    EXPECT_EQ(a.strLineName, QStringLiteral("測線A"));
    EXPECT_EQ(a.usrTENDON[32].intMeCode, 3);
    EXPECT_EQ(a.usrTENDON[32].TeityakuType, -1);
    for (const lumo::typTENINF& t : a.usrTENDON) {
        EXPECT_TRUE(t.strAncName.isEmpty());
        EXPECT_EQ(t.LiftoffIndex, -1);
    }
    EXPECT_EQ(a.intGSakukouType, 0);
    EXPECT_EQ(a.intASakukouType, 0);
    EXPECT_FALSE(a.IsTdLimit);
    EXPECT_EQ(a.sngFixTd, 0.0f);

    // The same record read from a 1.00 file gives the same result.
    vbio::BinaryWriter w;
    testing::appendOldAncInf(w, old);
    vbio::BinaryReader r(w.bytes());
    lumo::typANCINF read;
    ReadAncInf(r, headerOf(QStringLiteral("1.00")), read);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(bytesOfCurrent(read), bytesOfCurrent(a));
}

// The grout stress goes only to the chosen tendons of material 1, method 7;
// a layout with no tendon chosen rebuilds nothing, while the later steps
// still carry detail entry 0.
TEST(AncConvert, PerTendonValuesFollowTheTendonCount)
{
    lumo::typOLD5ANCINF five = testing::sampleOldAncInf<lumo::typOLD5ANCINF>();
    five.usrTENDON[2] = five.usrTENDON[0]; // a second 1/7 tendon, chosen
    five.usrTENDON[3] = five.usrTENDON[0]; // and one beyond the count
    lumo::typANCINF a = ConvertAncInfToCurrent(five);
    EXPECT_EQ(a.usrTENDONDetail[0].sngSigmaca, testing::kSampleSigmaca);
    EXPECT_EQ(a.usrTENDONDetail[1].sngSigmaca, 0.0f);
    EXPECT_EQ(a.usrTENDONDetail[2].sngSigmaca, testing::kSampleSigmaca);
    EXPECT_EQ(a.usrTENDONDetail[3].sngSigmaca, 0.0f);

    five.intTendonNum = 0;
    a = ConvertAncInfToCurrent(five);
    EXPECT_EQ(a.usrTENDONDetail[0].sngSigmaca, 0.0f);

    lumo::typOLD1002ANCINF later = testing::sampleOldAncInf<lumo::typOLD1002ANCINF>();
    later.intTendonNum = 0;
    a = ConvertAncInfToCurrent(later);
    EXPECT_EQ(a.usrTENDONDetail[0].sngqu, sampleDetail(0).sngqu);
    EXPECT_EQ(a.usrTENDONDetail[1].sngqu, 0.0f);

    // Every entry chosen: all 33 carried, none beyond.
    later.intTendonNum = lumo::kTendonEntries;
    later.usrTENDONDetail[32].sngC = 99.0f;
    a = ConvertAncInfToCurrent(later);
    EXPECT_EQ(a.usrTENDONDetail[4].sngqu, sampleDetail(4).sngqu);
    EXPECT_EQ(a.usrTENDONDetail[32].sngC, 99.0f);

    // A count beyond the entries (only a damaged file holds one) goes no further.
    lumo::typOLD901ANCINF damaged = testing::sampleOldAncInf<lumo::typOLD901ANCINF>();
    damaged.intTendonNum = 300;
    damaged.usrTENDONSSL[32].sngFai = 41.0f;
    EXPECT_EQ(ConvertAncInf901To1002(damaged).usrTENDONDetail[32].sngFai, 41.0f);
    lumo::typOLD602ANCINF damaged602 = testing::sampleOldAncInf<lumo::typOLD602ANCINF>();
    damaged602.intTendonNum = -5;
    EXPECT_EQ(ConvertAncInf602To703(damaged602).usrTENDONSSL[0].sngSigmaca, 0.0f);
}

// A short record raises 62, a tendon count no file can hold is damage; the
// record in memory stays as it was either way.
TEST(AncConvert, ShortOrDamagedRecordsLeaveTheRecordAlone)
{
    using enum AncLayout;
    const std::pair<const char*, AncLayout> cases[] = {
        {"1.00", OLD2},   {"B3.002", OLD5}, {"6.00", OLD602},  {"6.03", OLD703},   {"9.00", OLD901},
        {"9.02", OLD1002}, {"11.004", OLD1104}, {"12.001", OLD1202}, {"13.010", Current},
    };
    lumo::typANCINF untouched = lumo::DefaultAncInf();
    untouched.strNote = QStringLiteral("元のまま");
    const QByteArray keep = bytesOfCurrent(untouched);
    for (const auto& [version, L] : cases) {
        SCOPED_TRACE(version);
        const QByteArray header = headerOf(QString::fromLatin1(version));
        vbio::BinaryWriter w;
        testing::appendSampleAncInf(w, L);
        const QByteArray whole = w.take();
        for (qsizetype cut : {qsizetype(0), whole.size() / 2, whole.size() - 1}) {
            vbio::BinaryReader r(whole.left(cut));
            lumo::typANCINF a = untouched;
            try {
                ReadAncInf(r, header, a);
                ADD_FAILURE() << "cut at " << cut << " was read";
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), 62);
            }
            EXPECT_EQ(bytesOfCurrent(a), keep);
        }
    }

    // Tendon counts past the 33 entries or below zero, in an old and the
    // current layout.
    for (int16_t count : {int16_t(34), int16_t(-1)}) {
        auto old = testing::sampleOldAncInf<lumo::typOLD1002ANCINF>();
        old.intTendonNum = count;
        vbio::BinaryWriter w;
        testing::appendOldAncInf(w, old);
        vbio::BinaryReader r(w.bytes());
        lumo::typANCINF a = untouched;
        EXPECT_THROW(ReadAncInf(r, headerOf(QStringLiteral("9.02")), a), BadProjectData);
        EXPECT_EQ(bytesOfCurrent(a), keep);

        auto cur = testing::sampleOldAncInf<lumo::typANCINF>();
        cur.intTendonNum = count;
        vbio::BinaryReader rc(bytesOfCurrent(cur));
        EXPECT_THROW(ReadAncInf(rc, currentHeader(), a), BadProjectData);
        EXPECT_EQ(bytesOfCurrent(a), keep);
    }
}

TEST(AncConvert, EarthRetainingRecordOfOlderFilesCopiesTheSlopeRecord)
{
    const lumo::typANCINF slope = testing::sampleOldAncInf<lumo::typANCINF>();

    // 9.02 has no such record: nothing is read.
    const QByteArray marker("\x5A\x5A", 2);
    vbio::BinaryReader r(marker);
    lumo::typANCINF dodome;
    ReadDodomeAncInf(r, headerOf(QStringLiteral("9.02")), slope, dodome);
    EXPECT_EQ(r.position(), 0);
    EXPECT_EQ(bytesOfCurrent(dodome), bytesOfCurrent(slope));

    // 10.000 holds its own, in the layout of the slope record.
    auto own = testing::sampleOldAncInf<lumo::typOLD1002ANCINF>();
    own.bytExtType = 1;
    own.strDistName = QStringLiteral("土留め");
    vbio::BinaryWriter w;
    testing::appendOldAncInf(w, own);
    vbio::BinaryReader r10(w.bytes());
    ReadDodomeAncInf(r10, headerOf(QStringLiteral("10.000")), slope, dodome);
    EXPECT_TRUE(r10.atEnd());
    EXPECT_EQ(dodome.strDistName, QStringLiteral("土留め"));
    EXPECT_EQ(dodome.usrTENDON[0].TeityakuType, -1);
}

// Detail entry i carries i + 1 in sngqu, so that a moved entry can be followed.
TEST(AncConvert, ReorderingMovesTendonsWithTheirDetails)
{
    struct Case {
        std::vector<std::pair<int16_t, int16_t>> tendons; // material, method
        std::vector<int16_t> methods;                     // methods after the pass
        std::vector<float> details;                       // detail sngqu after the pass
    };
    const Case cases[] = {
        // One pass: the largest method moves to the end, the rest stays unsorted.
        {{{1, 14}, {1, 7}, {1, 5}}, {7, 5, 14}, {2, 3, 1}},
        // Different materials never change places.
        {{{1, 14}, {2, 7}, {2, 5}}, {14, 5, 7}, {1, 3, 2}},
        {{{2, 3}, {2, 3}, {1, 1}}, {3, 3, 1}, {1, 2, 3}},
        // Fewer than two tendons: nothing to compare.
        {{{1, 14}}, {14}, {1}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        lumo::typANCINF a;
        for (std::size_t i = 0; i < c.tendons.size(); ++i) {
            a.usrTENDON[i].intCode = c.tendons[i].first;
            a.usrTENDON[i].intMeCode = c.tendons[i].second;
            a.usrTENDONDetail[i].sngqu = float(i + 1);
        }
        // An entry beyond the count is never compared.
        a.usrTENDON[c.tendons.size()].intCode = 1;
        a.intTendonNum = int16_t(c.tendons.size());
        ReorderTendons(a);
        for (std::size_t i = 0; i < c.methods.size(); ++i) {
            EXPECT_EQ(a.usrTENDON[i].intMeCode, c.methods[i]) << i;
            EXPECT_EQ(a.usrTENDONDetail[i].sngqu, c.details[i]) << i;
        }
        EXPECT_EQ(a.usrTENDON[c.tendons.size()].intMeCode, 0);
    }

    // Every entry chosen, methods descending: the first tendon travels to
    // entry 32 with its detail entry, and no index past it is touched.
    lumo::typANCINF full;
    full.intTendonNum = 40; // damaged count: the pass stays within the entries
    for (int i = 0; i < lumo::kTendonEntries; ++i) {
        full.usrTENDON[std::size_t(i)].intCode = 1;
        full.usrTENDON[std::size_t(i)].intMeCode = int16_t(100 - i);
        full.usrTENDONDetail[std::size_t(i)].sngqu = float(i + 1);
    }
    ReorderTendons(full);
    EXPECT_EQ(full.usrTENDON[32].intMeCode, 100);
    EXPECT_EQ(full.usrTENDONDetail[32].sngqu, 1.0f);
    EXPECT_EQ(full.usrTENDON[0].intMeCode, 99);
    EXPECT_EQ(full.usrTENDONDetail[0].sngqu, 2.0f);
}

} // namespace tervan
