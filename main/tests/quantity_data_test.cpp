/*
 * Pins down the stored record of the quantity conditions and the arithmetic of the anchor types
 * held in them. One object with changed fields is written to bytes, and those bytes are compared
 * at fixed offsets, read back, cut short, patched, or stripped of fields to stand for older
 * versions. The expected positions are worked out from field sizes and the cp932 length of the
 * texts, so a change of the layout has to be followed here by hand. The other tests work on
 * objects in memory: totals, lengths, rounding, copying and list access, with failures checked by
 * their VbError number.
 */
#include "main/quantity/suuryoujyouken.h"

#include "common/text/cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tervan {

using namespace quantity;

namespace {

constexpr double UData = vb::UnsetDouble;

// Turns the outcome of f into a number: that of the VbError raised, or 0 when f returns normally.
// Other exception types pass through to the calling test.
int errorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// Takes the bytes as they lie in memory, so the result is little-endian where the host is.
template <class T> QByteArray leData(T v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

// Copies the bytes out because record fields are packed without alignment, such as the double at
// 78. Keeping off plus the size of T within b is the caller's duty.
template <class T> T at(const QByteArray& b, qsizetype off)
{
    T v;
    std::memcpy(&v, b.constData() + off, sizeof v);
    return v;
}

// The first of the lengths belongs to soil class 1, and UData leaves a class not entered. Grout is
// not set here and keeps its initial marker.
std::shared_ptr<CDataAncTyouItem> makeType(const QString& name, int16_t count, double thick,
                                           std::array<double, 5> lengths, const QString& note = {})
{
    auto t = std::make_shared<CDataAncTyouItem>();
    t->AncName = name;
    t->AncHonsuu = count;
    t->HanPlateAtusa = thick;
    t->setSakukouList(lengths);
    t->Bikou = note;
    return t;
}

// Every stored field away from its initial value, with Japanese texts.
CDataSuuryouJyouken changedConditionsData()
{
    CDataSuuryouJyouken c;
    c.KouzaiIndex = 4;
    c.KouhouIndex = 17;
    c.KikakuIndex = 2;
    c.YobinaIndex = 3;
    c.Td = 512.5f;
    c.yotyou = 1.5;
    c.La = 6.25;
    c.Fai = 135;
    c.PlateHaba = 250;
    c.PlateAtusa = 32;
    c.Sakukoutype = 1;
    c.IsBousyoku = false;
    c.BousyokuType = 1;
    c.KumitateType = 0;
    c.TeityakuMethodType = 1;
    c.LossRitu = 1.8f;
    c.Isetu = 3;
    c.Ashiba = 420.5f;
    c.SEEEKousoku = 1;
    c.SSLExtention = 4;
    c.HanryokuType = 2;
    c.RSITyuunyuuType = 0;
    c.SSLHeisoutyou = 0.75;
    c.PrintSoukatu = false;
    c.IsIsetu = false;
    c.IsAshiba = false;
    c.SyousaiInfo = true;
    c.InputType = 0;
    // Six full-width characters take 12 bytes in cp932, so a length counted in characters would
    // not match the one in the record.
    c.InputAddString = QStringLiteral("ｍ型（上段）");
    c.IchiranHeaderType = 0;
    c.KusabiKousokugutyou = 0.45;
    // The three types cover a gap between entered lengths, a full set under an empty name, and a
    // type with neither thickness nor lengths.
    c.AnctyouList->Add(makeType(QStringLiteral("上段①"), 12, 0.5, {3.0, UData, 2.25, UData, UData}, QStringLiteral("～備考～")));
    c.AnctyouList->Add(makeType(QString(), 8, 0.35, {1.0, 2.0, 3.0, 4.0, 5.0}));
    c.AnctyouList->Add(makeType(QStringLiteral("L=5.750m"), 1, UData, {UData, UData, UData, UData, UData}));
    return c;
}

QByteArray bytesOfData(const CDataSuuryouJyouken& c)
{
    vbio::BinaryWriter w;
    c.write(w);
    return w.take();
}

} // namespace

TEST(QuantityConditions, NewObject)
{
    const CDataSuuryouJyouken c;
    EXPECT_EQ(c.KouzaiIndex, -1);
    EXPECT_EQ(c.YobinaIndex, -1);
    EXPECT_EQ(c.Td, vb::UnsetSingle);
    EXPECT_EQ(c.La, UData);
    EXPECT_FLOAT_EQ(c.LossRitu, 2.2f);
    EXPECT_EQ(c.SEEEKousoku, 0);
    EXPECT_EQ(c.SSLExtention, -32768);
    EXPECT_EQ(c.RSITyuunyuuType, 1);
    EXPECT_TRUE(c.IsBousyoku && c.PrintSoukatu && c.IsIsetu && c.IsAshiba);
    EXPECT_FALSE(c.SyousaiInfo);
    EXPECT_EQ(c.InputType, 1);
    EXPECT_EQ(c.IchiranHeaderType, 1);
    EXPECT_EQ(c.InputAddString, QStringLiteral(" タイプ"));
    EXPECT_EQ(c.AnctyouList->count(), 0);
    // With no types, the grout and drilling totals stay unset, while the number of anchors is 0.
    EXPECT_EQ(c.TotalGrout(), UData);
    EXPECT_EQ(c.TotalSakukouTyou(), UData);
    EXPECT_EQ(c.TotalAncHonsuu(), 0);
}

TEST(QuantityConditions, RecordSizesAndOffsets)
{
    CDataSuuryouJyouken c;
    // Without this text the record is 116 bytes: 100 before the text, 2 for its length, 2 more, 8
    // for KusabiKousokugutyou and 4 for the type count.
    c.InputAddString.clear();
    EXPECT_EQ(bytesOfData(c).size(), 116);

    c.AnctyouList->Add(makeType(QStringLiteral("L=5.750m"), 1, 0.5, {3.0, UData, 2.25, UData, UData}));
    const QByteArray b = bytesOfData(c);
    // The type's 64 bytes are 2 + 8 for the name, 2 for the count, 8 for the thickness, 2 for the
    // number of lengths, 5 x 8 for the lengths and 2 for the empty note.
    ASSERT_EQ(b.size(), 116 + 64);
    EXPECT_EQ(b.mid(112, 4), leData<int32_t>(1));
    EXPECT_EQ(b.mid(116, 10), leData<int16_t>(8) + QByteArray("L=5.750m"));
    EXPECT_EQ(b.mid(136, 2), leData<int16_t>(5));
    EXPECT_EQ(at<double>(b, 138), 3.0);
    EXPECT_EQ(at<double>(b, 146), UData);
    EXPECT_EQ(at<double>(b, 154), 2.25);
    EXPECT_EQ(b.right(2), leData<int16_t>(0));

    // Field offsets of the current layout; SSLHeisoutyou before HanryokuType.
    const QByteArray f = bytesOfData(changedConditionsData());
    EXPECT_EQ(at<int16_t>(f, 58), 0);       // KumitateType
    EXPECT_EQ(at<int16_t>(f, 60), 1);       // TeityakuMethodType
    EXPECT_EQ(at<float>(f, 62), 1.8f);      // LossRitu
    EXPECT_EQ(at<double>(f, 78), 0.75);     // SSLHeisoutyou
    EXPECT_EQ(at<int16_t>(f, 86), 2);       // HanryokuType
    EXPECT_EQ(at<int16_t>(f, 96), -1);      // SyousaiInfo True
    const QByteArray add = cp932::encode(QStringLiteral("ｍ型（上段）"));
    // The prefix holds the encoded size, 12, which puts KusabiKousokugutyou at 102 + 12 + 2 = 116
    // and the type count at 124.
    EXPECT_EQ(f.mid(100, 2 + add.size()), leData<int16_t>(static_cast<int16_t>(add.size())) + add);
    EXPECT_EQ(at<double>(f, 102 + add.size() + 2), 0.45); // KusabiKousokugutyou
    EXPECT_EQ(at<int32_t>(f, 102 + add.size() + 10), 3);  // three types
}

TEST(QuantityConditions, RoundTripKeepsStoredFieldsOnly)
{
    CDataSuuryouJyouken c = changedConditionsData();
    // Grout and kouzai get values the record does not carry, so the object read back must show
    // them in their initial state.
    c.AnctyouList->item(1)->Grout = 0.05;
    c.kouzai = QStringLiteral("ＰＣ鋼より線");
    const QByteArray b = bytesOfData(c);

    CDataSuuryouJyouken back;
    back.AnctyouList->AddNew(); // replaced by the stored types
    vbio::BinaryReader r(b);
    back.read(r);
    EXPECT_TRUE(r.atEnd());

    EXPECT_TRUE(back.kouzai.isEmpty());
    EXPECT_EQ(back.AnctyouList->item(1)->Grout, UData);
    EXPECT_EQ(back.AnctyouList->item(1)->Bikou, QStringLiteral("～備考～"));
    // Both fields go back to what a read leaves, so that the comparison covers what the bytes
    // carry.
    c.kouzai.clear();
    c.AnctyouList->item(1)->Grout = UData;
    EXPECT_EQ(back, c);
    EXPECT_EQ(bytesOfData(back), b);
}

TEST(QuantityConditions, OlderVersionsLackFields)
{
    const CDataSuuryouJyouken c = changedConditionsData();
    const QByteArray b = bytesOfData(c);
    const qsizetype addLen = 2 + cp932::byteLength(c.InputAddString);
    const qsizetype kusabi = 100 + addLen + 2;

    // 12.001 and 13.001: no KusabiKousokugutyou; the list follows at once.
    QByteArray v12 = b;
    v12.remove(kusabi, 8);
    for (float version : {12.0f, 13.0f}) {
        CDataSuuryouJyouken t;
        // A value set beforehand shows that a field absent from the record goes to its marker
        // instead of keeping what the object held.
        t.KusabiKousokugutyou = 9.0;
        vbio::BinaryReader r(v12);
        t.read(r, version);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(t.KusabiKousokugutyou, UData);
        EXPECT_EQ(t.TeityakuMethodType, 1);
        EXPECT_EQ(*t.AnctyouList, *c.AnctyouList);
    }

    // 11.004: no TeityakuMethodType either; the later fields 2 bytes earlier.
    QByteArray v11 = v12;
    // Cut from v12, where the later field is already gone. Removing these two bytes first would
    // have moved KusabiKousokugutyou from 116 to 114.
    v11.remove(60, 2);
    CDataSuuryouJyouken t;
    vbio::BinaryReader r(v11);
    t.read(r, 11.02f);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(t.TeityakuMethodType, -1);
    EXPECT_FLOAT_EQ(t.LossRitu, 1.8f);
    EXPECT_EQ(t.InputAddString, c.InputAddString);
    EXPECT_EQ(t.AnctyouList->count(), 3);

    // 13.002 reads both.
    CDataSuuryouJyouken t2;
    vbio::BinaryReader r2(b);
    t2.read(r2, 13.002f);
    EXPECT_EQ(t2.KusabiKousokugutyou, 0.45);
}

TEST(QuantityConditions, DamagedRecordsRaiseAndLeaveTheObject)
{
    const CDataSuuryouJyouken c = changedConditionsData();
    const QByteArray full = bytesOfData(c);

    // Every cut, from no bytes to one byte short, must raise 62, VB's input past end of file. The
    // failure can come as late as the last type's note, so a read may not change the object before
    // the whole record is in.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        CDataSuuryouJyouken t = changedConditionsData();
        // Differs from the 512.5 in the record; otherwise a Td assigned before the failure would
        // go unnoticed.
        t.Td = 1.0f;
        // Equality compares contents, so the pointer is kept too: a list swapped for an equal one
        // would pass the first check.
        const auto list = t.AnctyouList;
        const CDataSuuryouJyouken before = t;
        vbio::BinaryReader r(full.left(cut));
        ASSERT_EQ(errorNumber([&] { t.read(r); }), 62) << cut;
        EXPECT_EQ(t, before) << cut;
        EXPECT_EQ(t.AnctyouList, list);
    }

    const qsizetype countAt = 100 + 2 + cp932::byteLength(c.InputAddString) + 2 + 8;
    struct Case {
        const char* what;
        qsizetype offset;
        QByteArray value;
        int error;
    };
    // The first type's number of lengths: 124 for the type count's place, 4 for that count, 2 + 6
    // for the name, 2 for the anchors and 8 for the thickness give 146.
    const qsizetype firstN = countAt + 4 + 2 + cp932::byteLength(QStringLiteral("上段①")) + 2 + 8;
    // 40000 passes the 32767 of an Integer and gives error 6, VB's overflow. 30000 fits an Integer
    // but not the bytes left, so it gives 62 like the negative counts.
    const Case cases[] = {
        {"negative type count", countAt, leData<int32_t>(-1), 62},
        {"type count beyond an Integer", countAt, leData<int32_t>(40000), 6},
        {"type count beyond the bytes left", countAt, leData<int32_t>(30000), 62},
        {"negative length count", firstN, leData<int16_t>(-5), 62},
        {"length count beyond the bytes left", firstN, leData<int16_t>(32000), 62},
    };
    for (const Case& k : cases) {
        QByteArray bad = full;
        bad.replace(k.offset, k.value.size(), k.value);
        CDataSuuryouJyouken t;
        vbio::BinaryReader r(bad);
        EXPECT_EQ(errorNumber([&] { t.read(r); }), k.error) << k.what;
        EXPECT_EQ(t, CDataSuuryouJyouken{}) << k.what;
    }
}

TEST(QuantityConditions, OtherLengthCountsKeepFiveClasses)
{
    // A type stored with 7 lengths, and one with 3.
    vbio::BinaryWriter w;
    w.writeInt32(2);
    for (int n : {7, 3}) {
        w.writeStr(QStringLiteral("T"));
        w.writeInt16(1);
        w.writeDouble(0.5);
        w.writeInt16(static_cast<int16_t>(n));
        for (int i = 1; i <= n; ++i)
            w.writeDouble(i);
        w.writeStr(QString());
    }
    CDataAncTyouList list;
    vbio::BinaryReader r(w.bytes());
    list.read(r);
    EXPECT_TRUE(r.atEnd());
    // Lengths 6 and 7 have to be read and dropped; left in the stream, they would be taken for the
    // note and the second type. Classes without a stored length stay unset.
    EXPECT_EQ(list.item(1)->SakukouList(), (std::array<double, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list.item(2)->SakukouList(), (std::array<double, 5>{1, 2, 3, UData, UData}));
}

TEST(QuantityConditions, TotalsOverTheTypes)
{
    CDataSuuryouJyouken c;
    auto a = makeType({}, 10, 0.5, {3.0, 2.0, UData, UData, UData});
    a->Grout = 0.05;
    c.AnctyouList->Add(a);
    c.AnctyouList->Add(makeType({}, 4, 0.5, {UData, 1.5, UData, UData, UData}));

    // Lengths are multiplied by the number of anchors: 10 x 5.0 + 4 x 1.5 = 56. Class 1 has 10 x
    // 3.0 = 30 and class 2 has 10 x 2.0 + 4 x 1.5 = 26. A class entered in no type gives the
    // marker, not 0.
    EXPECT_DOUBLE_EQ(c.TotalSakukouTyou(), 56.0);
    EXPECT_DOUBLE_EQ(c.TotalSakukouTyouDoshitu(1), 30.0);
    EXPECT_DOUBLE_EQ(c.TotalSakukouTyouDoshitu(2), 26.0);
    EXPECT_EQ(c.TotalSakukouTyouDoshitu(3), UData);
    // 10 x 0.05; the second type's unset grout is left out of the sum.
    EXPECT_DOUBLE_EQ(c.TotalGrout(), 0.5);
    EXPECT_EQ(c.TotalAncHonsuu(), 14);
    // Classes run from 1 to 5, and 6 raises 9, VB's subscript out of range.
    EXPECT_EQ(errorNumber([&] { c.TotalSakukouTyouDoshitu(6); }), 9);
}

TEST(QuantityConditions, CopiesAreIndependent)
{
    const CDataSuuryouJyouken src = changedConditionsData();

    CDataSuuryouJyouken viaCopy;
    viaCopy.Copy(src);
    EXPECT_EQ(viaCopy, src);
    EXPECT_NE(viaCopy.AnctyouList->item(1), src.AnctyouList->item(1));
    viaCopy.AnctyouList->item(1)->SetSakukouList(9.0, 1);
    EXPECT_EQ(src.AnctyouList->item(1)->SakukouList()[0], 3.0);

    CDataSuuryouJyouken assigned = src;
    EXPECT_EQ(assigned, src);
    EXPECT_NE(assigned.AnctyouList, src.AnctyouList);

    // Copy appends the source's types behind those held.
    CDataSuuryouJyouken twice = src;
    // Gives 3 + 3 types, so a caller who wants a replacement has to empty the target's list first.
    twice.Copy(src);
    EXPECT_EQ(twice.AnctyouList->count(), 6);

    // InitData lets a list held elsewhere keep its types.
    CDataSuuryouJyouken held = src;
    const auto oldList = held.AnctyouList;
    held.InitData();
    EXPECT_EQ(oldList->count(), 3);
    EXPECT_EQ(held.AnctyouList->count(), 0);
}

// --- anchor types ---------------------------------------------------------

TEST(QuantityAnchorTypes, Lengths)
{
    struct Case {
        double thick;
        std::array<double, 5> lengths;
        double sakukou, anchor;
        QString name;
    };
    // Gaps are skipped: 3.0 + 2.25 = 5.25, and the thickness 0.5 makes the anchor length 5.75.
    // Entered zeros count as a length, so the last case gives 0 and 0.5 where the case without
    // lengths gives the marker.
    const Case cases[] = {
        {UData, {UData, UData, UData, UData, UData}, UData, 0, QStringLiteral("L=0.000m")},
        {0.5, {3.0, UData, 2.25, UData, UData}, 5.25, 5.75, QStringLiteral("L=5.750m")},
        {0.5, {UData, UData, UData, UData, UData}, UData, UData, {}},
        {0.5, {0, 0, UData, UData, UData}, 0, 0.5, QStringLiteral("L=0.500m")},
    };
    for (const Case& k : cases) {
        CDataAncTyouItem t;
        t.HanPlateAtusa = k.thick;
        t.setSakukouList(k.lengths);
        EXPECT_DOUBLE_EQ(t.SakukouTyou(), k.sakukou);
        EXPECT_DOUBLE_EQ(t.AnchorTyou(), k.anchor);
        // An empty name in the table means that the case does not check the name.
        if (!k.name.isEmpty()) {
            EXPECT_EQ(t.GetAncName(), k.name);
        }
    }

    CDataAncTyouItem t;
    t.HanPlateAtusa = 0.5;
    t.setSakukouList({3.0, UData, 2.25, UData, UData});
    // The anchor length 5.75 plus the allowance 1.2. A name that was entered, as below, takes the
    // place of the one built from the length.
    EXPECT_DOUBLE_EQ(t.TendonTyou(1.2), 6.95);
    t.AncName = QStringLiteral("上段タイプ");
    EXPECT_EQ(t.GetAncName(), QStringLiteral("上段タイプ"));

    // Two unset values do not slip through as infinity.
    CDataAncTyouItem empty;
    EXPECT_EQ(errorNumber([&] { empty.TendonTyou(UData); }), 6);
}

TEST(QuantityAnchorTypes, SetSakukouListRoundsTheOthers)
{
    CDataAncTyouItem t;
    t.setSakukouList({1.23456, 2.0, UData, 4.0004, 5.0});
    // Class 2 takes the new value while the other entered classes are rounded to three decimals,
    // 1.23456 to 1.235 and 4.0004 to 4.0. Markers pass through unrounded.
    t.SetSakukouList(7.0, 2);
    EXPECT_EQ(t.SakukouList(), (std::array<double, 5>{1.235, 7.0, UData, 4.0, 5.0}));

    t.setSakukouList({1.0005, 2.00049, UData, UData, UData});
    t.SetSakukouList(1.23456, 6); // outside: only rounds
    EXPECT_EQ(t.SakukouList(), (std::array<double, 5>{1.001, 2.0, UData, UData, UData}));

    CDataAncTyouItem s;
    s.setSakukouList({1.0, 2.0, UData, UData, UData});
    CDataAncTyouItem copy;
    copy.Copy(s);
    copy.SetSakukouList(3.0, 1);
    EXPECT_EQ(s.SakukouList()[0], 1.0);
}

TEST(QuantityAnchorTypes, ListOperations)
{
    CDataAncTyouList list;
    EXPECT_EQ(list.count(), 0);
    list.Clear();
    auto own = std::make_shared<CDataAncTyouItem>();
    list.Add(own);
    list.AddNew()->AncName = QStringLiteral("二");
    // Add keeps the caller's own object, not a copy, so changes made through own show in the list.
    // Positions count from 1, which makes 0 and 3 errors here.
    EXPECT_EQ(list.item(1), own);
    EXPECT_EQ(errorNumber([&] { list.item(3); }), 9);
    EXPECT_EQ(errorNumber([&] { list.item(0); }), 9);

    CDataAncTyouList other;
    other.AddNew();
    other.AddNew();
    // Appends copies behind the two types already held: list's second type arrives at position 4,
    // and position 3 is a new object equal to own.
    other.Copy(list);
    ASSERT_EQ(other.count(), 4);
    EXPECT_EQ(other.item(4)->AncName, QStringLiteral("二"));
    EXPECT_NE(other.item(3), own);
    list.Clear();
    EXPECT_EQ(list.count(), 0);
}

} // namespace tervan
