// Serializers of the library data objects in the project data file: sizes,
// round trips, the version rule of the back-fill settings and bad counts.

#include "main/project/datacheckserz.h"
#include "main/project/sectionserializers.h"

#include "projectfixtures.h"

#include "common/vb/vberror.h"
#include "testsupport/vberrorof.h"

#include <gtest/gtest.h>

namespace tervan {

using namespace prj;

using testsupport::errorOf;

namespace {

// Serialize works in both directions; here SerzFile wraps a writer, so the object is written. The
// version passed is 0, yet the back-fill block still comes out with its day list, so writing does
// not follow the version.
template <class Serz, class Obj>
QByteArray bytesOfSerializers(Obj& obj)
{
    vbio::BinaryWriter w;
    SerzFile file(w);
    Serz().Serialize(obj, file, 0.0f);
    return w.take();
}

// The counterpart for reading: the same Serialize call over a reader fills obj, and docVersion
// tells it which layout the bytes have. The default stands for a current file.
template <class Serz, class Obj>
void readInto(const QByteArray& bytes, Obj& obj, float docVersion = 13.03f, qsizetype* used = nullptr)
{
    vbio::BinaryReader r(bytes);
    SerzFile file(r);
    Serz().Serialize(obj, file, docVersion);
    // Tells the caller how far the reader got, to check that a block consumes its own bytes and no
    // more.
    if (used)
        *used = r.position();
}
} // namespace

// The sizes are part of the file format, so a change here means that existing files can no longer
// be read.
TEST(ProjectSerializers, FixedSizesOfTheBlocks)
{
    kovo::CDataTekkinRange t;
    kovo::CDataStirrupRange s;
    kovo::CDataDanmenCommon c;
    kovo::CDataGammaKeisuu g;
    EXPECT_EQ(bytesOfSerializers<SerzDataTekkinRange>(t).size(), 6);
    EXPECT_EQ(bytesOfSerializers<SerzDataStirrupRange>(s).size(), 10);
    EXPECT_EQ(bytesOfSerializers<SerzDataDanmenCommon>(c).size(), 12);
    EXPECT_EQ(bytesOfSerializers<SerzDataGammaKeisuu>(g).size(), 60);

    kovo::CDataDanmen d;
    // The list tests below rely on these 38 bytes per section for their sizes.
    EXPECT_EQ(bytesOfSerializers<SerzDataDanmen>(d).size(), 38);

    kovo::CDataSeinouKeisuu k;
    // Emptied first, so that 106 is the size of the fixed part alone.
    k.Tekkin.clear();
    k.Stirrup.clear();
    EXPECT_EQ(bytesOfSerializers<SerzDataSeinouKeisuu>(k).size(), 106);
    k.Tekkin = QStringLiteral("ＳＤ");     // four CP932 bytes each
    k.Stirrup = QStringLiteral("ABCD");
    // The size counts encoded bytes and not characters: two full-width letters and four ASCII
    // letters take 4 bytes each, and 106 + 8 = 114.
    EXPECT_EQ(bytesOfSerializers<SerzDataSeinouKeisuu>(k).size(), 114);

    lumo::CDataCheck dc;
    // Five groups with a 2-byte flag and a 4-byte count each, plus 14 choices of 2 bytes: 30 + 28
    // = 58.
    EXPECT_EQ(bytesOfSerializers<CDataCheckSerz>(dc).size(), 5 * 6 + 2 * 14);
}

TEST(ProjectSerializers, EmptyListsAreWrittenAsTheirCountsAndEmptyWhatTheyRead)
{
    kovo::CDataDanmenList empty;
    empty.CheckValueType = 1;
    const QByteArray e = bytesOfSerializers<SerzDataDanmenList>(empty);
    // Little-endian: the 16-bit check type 1, then the 32-bit count 0.
    EXPECT_EQ(e, QByteArray::fromHex("0100" "00000000"));

    kovo::CDataDanmenList full;
    full.Add(prjtest::makeDanmen(1));
    full.Add(prjtest::makeDanmen(2));
    // The list already holds two sections, so reading must empty it first and not append.
    readInto<SerzDataDanmenList>(e, full);
    EXPECT_EQ(full.Count(), 0);
    EXPECT_EQ(full.CheckValueType, 1);

    kovo::CDataGenbaFrameList frames;
    frames.AddNew();
    // The 4-byte frame count, then one frame made of an empty section list (6) and its common data
    // (12).
    EXPECT_EQ(bytesOfSerializers<SerzDataGenbaFrameList>(frames).size(), 4 + 6 + 12);
    readInto<SerzDataGenbaFrameList>(QByteArray(4, '\0'), frames);
    EXPECT_EQ(frames.Count(), 0);
}

// Writes a nested structure, reads it back and writes it again; equal bytes in the end catch what
// the member checks leave out.
TEST(ProjectSerializers, NestedListsComeBackInOrderAsNewObjects)
{
    prj::ProjectData p;
    prjtest::fillSectionObjects(p);
    kovo::CDataGenbaFrameList& src = *p.gGenbaFrameList;
    const QByteArray bytes = bytesOfSerializers<SerzDataGenbaFrameList>(src);

    kovo::CDataGenbaFrameList back;
    qsizetype used = 0;
    readInto<SerzDataGenbaFrameList>(bytes, back, 0.0f, &used);
    // A reader that stopped early or ran on would spoil the block that follows in a real file.
    EXPECT_EQ(used, bytes.size());
    ASSERT_EQ(back.Count(), src.Count());
    // CheckModify returns false when the two hold the same data.
    EXPECT_FALSE(back.CheckModify(src));
    // The items of these lists are counted from 1.
    for (int16_t f = 1; f <= src.Count(); ++f) {
        EXPECT_EQ(back.item(f)->DanmenList->CheckValueType, src.item(f)->DanmenList->CheckValueType);
        // The pointers must differ, or the two lists would share a frame and a change in one would
        // show in the other.
        EXPECT_NE(back.item(f), src.item(f));
        for (int16_t s = 1; s <= src.item(f)->DanmenList->Count(); ++s) {
            // The section's own CheckValueType is not stored: a new section's.
            EXPECT_EQ(back.item(f)->DanmenList->item(s)->CheckValueType, kovo::CDataDanmen().CheckValueType);
            EXPECT_EQ(back.item(f)->DanmenList->item(s)->h, src.item(f)->DanmenList->item(s)->h);
        }
    }
    EXPECT_EQ(bytesOfSerializers<SerzDataGenbaFrameList>(back), bytes);

    kovo::CDataSeinouKeisuu& sk = *p.gSeinouKeisuu;
    kovo::CDataSeinouKeisuu skBack;
    readInto<SerzDataSeinouKeisuu>(bytesOfSerializers<SerzDataSeinouKeisuu>(sk), skBack);
    EXPECT_FALSE(skBack.CheckModify(sk));
    EXPECT_EQ(skBack.Tekkin, QStringLiteral("ＳＤ３４５"));
}

TEST(ProjectSerializers, BackFillSettingsAndTheDayListOfOlderFiles)
{
    kovo::CDataUragome u; // five entries in each list
    const QByteArray bytes = bytesOfSerializers<SerzDataUragome>(u);
    // 22 bytes of single values and counts, then three lists of five 4-byte entries: 3 x 5 x 4 =
    // 60.
    EXPECT_EQ(bytes.size(), 22 + 60);

    // Lists of other lengths round-trip into the object's own lists.
    kovo::CDataUragome src;
    *src.SetSizeList = {1, 2, 3};
    *src.SetPriceList = {};
    *src.SetDayList = {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    src.Ritu = 70;
    kovo::CDataUragome dst;
    // Keeps the pointer to the list, so that a replaced list can be told from a refilled one.
    const auto ownList = dst.SetSizeList;
    readInto<SerzDataUragome>(bytesOfSerializers<SerzDataUragome>(src), dst);
    EXPECT_EQ(dst.SetSizeList, ownList) << "refilled in place";
    EXPECT_EQ(*dst.SetSizeList, *src.SetSizeList);
    // An empty list in the file has to empty the five entries a new object starts with.
    EXPECT_TRUE(dst.SetPriceList->empty());
    EXPECT_EQ(*dst.SetDayList, *src.SetDayList);
    EXPECT_EQ(dst.Ritu, 70);

    // A block of a file before version 13 has no day list: 20 + 40 bytes,
    // and the object keeps its own day list.
    vbio::BinaryWriter old;
    old.writeBool(true);
    old.writeInt16(2);
    old.writeInt16(4);
    old.writeInt16(60);
    // Each list is preceded by its 16-bit count.
    old.writeInt16(5);
    for (int i = 0; i < 5; ++i)
        old.writeInt32(100 + i);
    old.writeInt16(5);
    for (int i = 0; i < 5; ++i)
        old.writeInt32(900 + i);
    // The single values after the lists follow directly, since no day list stands between them in
    // this layout.
    old.writeInt16(90);
    old.writeBool(false);
    old.writeInt16(1);
    old.writeInt16(40);
    ASSERT_EQ(old.size(), 60);
    kovo::CDataUragome target;
    *target.SetDayList = {9.5f};
    qsizetype used = 0;
    // Version 12 selects the old layout; with the default 13.03 the reader would take the 90 that
    // follows as the count of a day list.
    readInto<SerzDataUragome>(old.bytes(), target, 12.0f, &used);
    EXPECT_EQ(used, 60);
    EXPECT_EQ(*target.SetDayList, kovo::CDataUragome::SingleList{9.5f});
    // The last entry, 900 + 4, shows that the whole list was read.
    EXPECT_EQ(target.SetPriceList->at(4), 904);
    EXPECT_EQ(target.Ritu, 90);
    EXPECT_EQ(target.MortarH, 40);
}

// The count of a group is stored with it, so a group with fewer items than the object has is a
// valid block.
TEST(ProjectSerializers, CheckSelectionRoundTripAndShortLists)
{
    prj::ProjectData p;
    prjtest::fillFullProject(p);
    lumo::CDataCheck back;
    readInto<CDataCheckSerz>(bytesOfSerializers<CDataCheckSerz>(*p.gDataCheck), back);
    EXPECT_FALSE(back.CheckModify(*p.gDataCheck));

    // A group stored with no items changes none of that group's choices.
    vbio::BinaryWriter w;
    // Five groups of flag and count without a single choice; only the third has its flag off.
    for (int g = 0; g < 5; ++g) {
        w.writeBool(g != 2);
        w.writeInt32(0);
    }
    lumo::CDataCheck target;
    // All four choices are switched on, so one that was wrongly reset would be seen.
    target.setKataType({true, true, true, true});
    readInto<CDataCheckSerz>(w.bytes(), target);
    EXPECT_EQ(target.KataType(), QList<bool>({true, true, true, true}));
    EXPECT_FALSE(target.Teityakugu());
}

// Each damaged block has to raise a Visual Basic error before much is allocated or read: 62 for
// reading past the end, 9 for an index out of range, 6 for an overflow.
TEST(ProjectSerializers, CountsThatNoFileCanHoldAreRefused)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::function<void(const QByteArray&)> read;
        int error;
    };
    // Each reader works on a new object, so no case depends on what an earlier one left behind.
    auto danmenList = [](const QByteArray& b) { kovo::CDataDanmenList l; readInto<SerzDataDanmenList>(b, l); };
    auto frameList = [](const QByteArray& b) { kovo::CDataGenbaFrameList l; readInto<SerzDataGenbaFrameList>(b, l); };
    auto uragome = [](const QByteArray& b) { kovo::CDataUragome u; readInto<SerzDataUragome>(b, u); };
    auto check = [](const QByteArray& b) { lumo::CDataCheck c; readInto<CDataCheckSerz>(b, c); };
    // Eight bytes for the flag and three 16-bit values that come before the first list count, so
    // the next two bytes added are that count.
    const QByteArray uragomeHead = QByteArray::fromHex("ffff" "0000" "ffff" "0080");
    // Some counts are wrong by little: two sections are announced with 38 bytes for one, and five
    // entries need 20 bytes where 16 follow. In the last row the four choices are all present, but
    // the group has fewer, so the error is 9 and not 62.
    const Case cases[] = {
        {"negative section count", QByteArray::fromHex("0000" "ffffffff"), danmenList, 62},
        {"section count past the end", QByteArray::fromHex("0000" "02000000") + QByteArray(38, '\0'), danmenList, 62},
        {"huge frame count", QByteArray::fromHex("ffffff7f") + QByteArray(100, '\0'), frameList, 62},
        {"frame list cut inside a frame", QByteArray::fromHex("01000000" "0000" "00000000"), frameList, 62},
        {"negative back-fill count", uragomeHead + QByteArray::fromHex("ffff"), uragome, 62},
        {"back-fill count past the end", uragomeHead + QByteArray::fromHex("0500") + QByteArray(16, '\0'), uragome, 62},
        {"negative choice count", QByteArray::fromHex("ffff" "ffffffff"), check, 62},
        {"more choices than the group has", QByteArray::fromHex("ffff" "04000000" "ffffffffffffffff"), check, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { c.read(c.bytes); }), c.error) << c.what;

    // 40 000 sections fit neither the 16-bit member index nor this data.
    QByteArray many = QByteArray::fromHex("0000") + QByteArray::fromHex("409c0000");
    // 40000 x 38 bytes are really supplied, so the count passes as far as the data goes and the
    // 16-bit index, which ends at 32767, is what fails.
    many += QByteArray(40000 * 38, '\0');
    EXPECT_EQ(errorOf([&] { danmenList(many); }), 6);
}

} // namespace tervan
