/*
 * Checks the section's data in memory and in its binary file form, then the point and scaffolding
 * lists. The file tests start from one filled section whose values follow from their subscripts,
 * so a value found at a byte offset tells which element was written there. Errors are compared by
 * number, with 0 standing for a call that raised nothing. The list tests mainly settle which
 * copies share their objects and which get new ones.
 */
#include "main/section/datapoint.h"
#include "main/section/sectiondata.h"

#include "common/text/cp932.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstring>
#include <memory>

namespace tervan {

using namespace section;

namespace {

// Copies the bytes out because a double in the file may start at an unaligned offset. The offset
// isn't checked against the array, so the caller has to verify the size first.
double doubleAtData(const QByteArray& b, qsizetype off)
{
    double v;
    std::memcpy(&v, b.constData() + off, 8);
    return v;
}

int16_t int16At(const QByteArray& b, qsizetype off)
{
    int16_t v;
    std::memcpy(&v, b.constData() + off, 2);
    return v;
}

// Runs the call and turns a VbError into its number, or 0 when nothing is thrown. An exception of
// another type passes through and fails the test.
int sectionErrorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// A section with every array filled with distinct values and Japanese memos.
std::unique_ptr<SectionData> filledSection()
{
    auto s = std::make_unique<SectionData>();
    s->DrawRange = {-12.5, 250.25, 3.0, 88.0, 0, 1, 5, 2.5, 25, 12.5};
    // X runs from 0 to 250 within a kind and the kinds lie 1000 apart, so no X occurs twice and
    // swapped subscripts show up.
    for (int i = 0; i < PointCount; ++i)
        for (int k = 0; k < LineKindCount; ++k)
            s->Lines.Zahyou(i, k) = {i * 0.5 + k * 1000.0, -i * 0.25 - k};
    for (int k = 0; k < LineKindCount; ++k)
        s->Lines.ZahyouCount[static_cast<std::size_t>(k)] = static_cast<int16_t>(k == 0 ? 501 : k * 7);
    for (int i = 0; i < PointCount; ++i) {
        // The two shape arrays differ at each point, for example 1 and 4 at point 7, so mixing
        // them up can't go unnoticed.
        s->Lines.SuberimenKeijyou[static_cast<std::size_t>(i)] = static_cast<int16_t>(i % 6);
        s->Lines.TeityakuKeijyou[static_cast<std::size_t>(i)] = static_cast<int16_t>((i + 3) % 6);
    }
    for (int n = 0; n < StrataSoilCount; ++n)
        s->Lines.TisouDoshitu[static_cast<std::size_t>(n)] = static_cast<int16_t>(n % 11);
    s->TanenkoData = {41.5, 77.25, 33.0};
    SlopeRanges& r = s->Ranges;
    for (int n = 0; n < SlopeRanges::RangeCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        r.NoriIdx(0, n) = static_cast<int16_t>(n + 1);
        r.NoriIdx(1, n) = static_cast<int16_t>(n + 20);
        for (int m = 0; m < 5; ++m)
            r.NoriPich(n, m) = n + m * 0.125;
        r.NoriHaitiType[i] = static_cast<int16_t>(n % 5);
        r.NoriJyogaiFlg[i] = static_cast<int16_t>(n % 2);
        r.NoriLineType[i] = static_cast<int16_t>((n + 1) % 2);
        // Range 3 alone has no limit, so the layout test can find that marker among ordinary
        // numbers.
        r.NoriMaxAnc[i] = n == 3 ? SlopeRanges::NoLimit : static_cast<int16_t>(n * 3);
        for (int k = 0; k < 3; ++k)
            r.NoriJyogaiLen(k, n) = n * 0.1 + k;
        r.NoriMemo[i] = QStringLiteral("範囲%1：のり面①～").arg(n + 1);
    }
    return s;
}

} // namespace

TEST(SectionData, NewProjectDefaults)
{
    // Starting from filled data proves that the reset overwrites old values and doesn't merely
    // leave a new object's zeros.
    auto s = filledSection();
    s->resetToDefaults();

    EXPECT_EQ(s->DrawRange, (typDRAWRANGE{0, 100, 0, 100, 1, 1, 10, 10, 20, 20}));
    for (int k = 0; k < LineKindCount; ++k) {
        EXPECT_EQ(s->Lines.ZahyouCount[static_cast<std::size_t>(k)], 0);
        EXPECT_EQ(s->Lines.Zahyou(PointUpper, k), typZAHYOU{});
    }
    EXPECT_EQ(s->Lines.TeityakuKeijyou[PointUpper], 0);
    EXPECT_EQ(s->Lines.TisouDoshitu[StrataSoilUpper], 0);
    // The circle values go back to the unset marker and not to 0, which would be a real number.
    for (double t : s->TanenkoData)
        EXPECT_EQ(t, vb::UnsetDouble);

    const SlopeRanges& r = s->Ranges;
    for (int n = 0; n < SlopeRanges::UsedRanges; ++n) {
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(r.NoriHaitiType[i], 4);
        EXPECT_EQ(r.NoriIdx(0, n), 0);
        EXPECT_EQ(r.NoriIdx(1, n), 0);
        EXPECT_EQ(r.NoriJyogaiFlg[i], 0);
        EXPECT_TRUE(r.NoriMemo[i].isEmpty());
        EXPECT_EQ(r.NoriPich(n, 1), 0);
        EXPECT_EQ(r.NoriPich(n, 2), 0);
        EXPECT_EQ(r.NoriPich(n, 3), 0.5);
        EXPECT_EQ(r.NoriPich(n, 4), 0.5);
        EXPECT_EQ(r.NoriMaxAnc[i], -32768);
    }
    // The full reset reaches the limit of range 10 too, although initListRows leaves that range
    // alone.
    EXPECT_EQ(r.NoriMaxAnc[10], -32768);
}

TEST(SectionData, RangeResetLeavesWhatItDoesNotOwn)
{
    auto s = filledSection();
    SlopeRanges& r = s->Ranges;
    // A copy, not a reference, so it keeps the values from before the reset.
    const SlopeRanges before = r;
    r.initListRows();

    // The row reset leaves the third excluded length, the first start value and the anchor limit
    // as they were. Code that needs the limits cleared has to call resetMaxAnc as well.
    for (int n = 0; n < SlopeRanges::UsedRanges; ++n) {
        EXPECT_EQ(r.NoriJyogaiLen(2, n), before.NoriJyogaiLen(2, n)) << n;
        EXPECT_EQ(r.NoriPich(n, 0), before.NoriPich(n, 0)) << n;
        EXPECT_EQ(r.NoriMaxAnc[static_cast<std::size_t>(n)], before.NoriMaxAnc[static_cast<std::size_t>(n)]);
        EXPECT_EQ(r.NoriJyogaiLen(0, n), 0);
        EXPECT_EQ(r.NoriLineType[static_cast<std::size_t>(n)], 0);
    }
    // Range 10 is stored but never reset with the others.
    EXPECT_EQ(r.NoriIdx(0, 10), before.NoriIdx(0, 10));
    EXPECT_EQ(r.NoriMemo[10], before.NoriMemo[10]);

    r.resetMaxAnc();
    EXPECT_EQ(r.NoriMaxAnc[10], SlopeRanges::NoLimit);
    EXPECT_EQ(sectionErrorNumber([&] { r.initListRow(11); }), 9);
}

TEST(SectionData, FileLayoutAndSizes)
{
    auto s = filledSection();
    // Three marker points: the first two differ only in which subscript is 1, which fixes the
    // storage order, and the third is the last element.
    s->Lines.Zahyou(1, 0) = {1.5, 2.5};
    s->Lines.Zahyou(0, 1) = {3.5, 4.5};
    s->Lines.Zahyou(500, 23) = {7.0, 8.0};
    s->Ranges.NoriMemo.fill(QString());
    s->Ranges.NoriMemo[0] = QStringLiteral("のり枠");

    vbio::BinaryWriter w;
    s->write(w);
    const QByteArray b = w.bytes();
    ASSERT_EQ(SectionLines::PointBytes, 192384);
    // The sum follows the file order: 24 counts, two shape arrays of 501, 21 soil numbers, 3
    // circle values, then the range arrays. The 11 memos each take a 2-byte count, and the one
    // text adds 6 bytes. ASSERT stops here on a wrong size, before the reads below use fixed
    // offsets.
    ASSERT_EQ(b.size(), 68 + 192384 + 48 + 1002 + 1002 + 42 + 24 + 44 + 440 + 88 + 264 + 11 * 2 + 6);

    // Display range as one 68-byte record.
    EXPECT_EQ(doubleAtData(b, 0), -12.5);
    // Four doubles fill bytes 0 to 31, the two integers follow at 32 and 34, and the next double
    // starts at 36 without padding.
    EXPECT_EQ(int16At(b, 32), 0);
    EXPECT_EQ(int16At(b, 34), 1);
    EXPECT_EQ(doubleAtData(b, 60), 12.5);

    // Points: point by point, every line kind of a point in turn.
    const qsizetype pts = 68;
    // A point takes 16 bytes, X then Y. One kind further is 16 bytes on, one point further 24 * 16
    // = 384.
    EXPECT_EQ(doubleAtData(b, pts + 16), 3.5);             // point 0 of kind 1
    EXPECT_EQ(doubleAtData(b, pts + 24 * 16), 1.5);        // point 1 of kind 0
    EXPECT_EQ(doubleAtData(b, pts + 24 * 16 + 8), 2.5);
    EXPECT_EQ(doubleAtData(b, pts + 192384 - 8), 8.0);     // point 500 of kind 23

    const qsizetype counts = pts + 192384;
    EXPECT_EQ(int16At(b, counts), 501);
    EXPECT_EQ(int16At(b, counts + 48 + 2 * 7), 1);      // slip shape of point 7
    EXPECT_EQ(int16At(b, counts + 48 + 1002 + 2 * 7), 4); // anchorage shape of point 7
    EXPECT_EQ(int16At(b, counts + 48 + 2004 + 2 * 20), 9);

    const qsizetype circle = counts + 48 + 2004 + 42;
    EXPECT_EQ(doubleAtData(b, circle + 8), 77.25);

    // Ranges: end points end by end, start values range by range, the four
    // settings per range, excluded lengths kind by kind, then the memos.
    const qsizetype rng = circle + 24;
    // The end is the outer subscript: range 3 holds 3 + 1 = 4 at its upper end, and 11 places
    // later 3 + 20 = 23.
    EXPECT_EQ(int16At(b, rng + 2 * 3), 4);               // (0, 3)
    EXPECT_EQ(int16At(b, rng + 2 * (11 + 3)), 23);       // (1, 3)
    // Here the range is the outer subscript, with five doubles each: (2, 4) is element 14 and
    // holds 2 + 4 * 0.125 = 2.5.
    EXPECT_EQ(doubleAtData(b, rng + 44 + 8 * (2 * 5 + 4)), 2.5); // NoriPich(2, 4)
    // Four 2-byte settings make 8 bytes per range. For range 3 they are 3 % 5 = 3, 3 % 2 = 1, (3 +
    // 1) % 2 = 0 and the no-limit value.
    const qsizetype settings = rng + 44 + 440 + 8 * 3;  // range 3
    EXPECT_EQ(int16At(b, settings), 3);
    EXPECT_EQ(int16At(b, settings + 2), 1);
    EXPECT_EQ(int16At(b, settings + 4), 0);
    EXPECT_EQ(int16At(b, settings + 6), -32768);
    EXPECT_NEAR(doubleAtData(b, rng + 44 + 440 + 88 + 8 * (2 * 11 + 5)), 2.5, 1e-12); // (2, 5)
    const qsizetype memo = rng + SlopeRanges::FixedFileBytes;
    // The count is in CP932 bytes, not characters: three characters give 6. The ten empty memos
    // after it are bare zero counts, 20 bytes.
    EXPECT_EQ(b.mid(memo, 8), QByteArray("\x06\x00", 2) + cp932::encode(QStringLiteral("のり枠")));
    EXPECT_EQ(b.mid(memo + 8), QByteArray(20, '\0'));
}

TEST(SectionData, RoundTripOfAFullSection)
{
    auto s = filledSection();
    vbio::BinaryWriter w;
    s->write(w);
    const QByteArray bytes = w.take();

    auto back = std::make_unique<SectionData>();
    vbio::BinaryReader r(bytes);
    back->read(r);
    // Bytes left over would mean that read and write disagree on the length.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(*back, *s);
    EXPECT_EQ(back->Ranges.NoriMemo[9], QStringLiteral("範囲10：のり面①～"));

    // Writing it again gives the same bytes.
    vbio::BinaryWriter w2;
    back->write(w2);
    EXPECT_EQ(w2.bytes(), bytes);
}

TEST(SectionData, TruncatedDataRaise62)
{
    auto s = filledSection();
    vbio::BinaryWriter w;
    s->write(w);
    const QByteArray full = w.take();

    const qsizetype fixed = SectionData::FixedFileBytes;
    // The cuts fall at the start, around the end of the display range, among the points, on both
    // sides of the fixed part's end and one byte short of the whole.
    for (qsizetype cut : {qsizetype(0), qsizetype(1), qsizetype(67), qsizetype(68 + 100000),
                          fixed - 1, fixed, fixed + 1, full.size() - 1}) {
        auto target = std::make_unique<SectionData>();
        vbio::BinaryReader r(full.left(cut));
        EXPECT_EQ(sectionErrorNumber([&] { target->read(r); }), 62) << cut;
        // From the fixed length on only the error number is checked, not what the target holds by
        // then.
        if (cut < fixed) {
            SectionData fresh;
            EXPECT_EQ(*target, fresh) << "a cut in the fixed part changes nothing: " << cut;
        }
    }

    // A memo whose count runs past the end.
    QByteArray bad = full;
    // Steps back over the last memo's text and its 2-byte count to reach the count's low byte. Set
    // to 127, it asks for more bytes than the text has left.
    const qsizetype lastMemo = full.size() - (2 + cp932::byteLength(s->Ranges.NoriMemo[10]));
    bad[lastMemo] = '\x7f';
    auto target = std::make_unique<SectionData>();
    vbio::BinaryReader r(bad);
    EXPECT_EQ(sectionErrorNumber([&] { target->read(r); }), 62);
}

// Display bounds or intervals beyond the drawing's limits are damage: the
// read raises Overflow and changes nothing.
// A NaN or an infinity is a damaged number; a number outside what the
// display settings take is read, for the project file's reader to name.
TEST(SectionData, DisplayRangeNotANumberRaises6)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double typDRAWRANGE::*member;
        double value;
        int error;
    } cases[] = {
        {&typDRAWRANGE::XMax, std::numeric_limits<double>::quiet_NaN(), 6}, {&typDRAWRANGE::GridStepX, inf, 6},
        {&typDRAWRANGE::LabelStepY, -inf, 6}, {&typDRAWRANGE::YMin, -DrawRangeLimit - 1, 0},
        {&typDRAWRANGE::XMin, 1e300, 0},      {&typDRAWRANGE::GridStepY, 0, 0},
    };
    // Each case spoils one member of a default range. The 7 in the target must survive a read that
    // raises, and an accepted read must replace it.
    for (const auto& c : cases) {
        typDRAWRANGE stored;
        stored.*c.member = c.value;
        vbio::BinaryWriter w;
        stored.write(w);
        typDRAWRANGE target;
        target.XMin = 7;
        vbio::BinaryReader r(w.take());
        EXPECT_EQ(sectionErrorNumber([&] { target.read(r); }), c.error) << c.value;
        EXPECT_EQ(target.XMin, c.error ? 7 : stored.XMin) << c.value;
    }
}

TEST(SectionData, SubscriptsOutsideTheBoundsRaise9)
{
    auto s = std::make_unique<SectionData>();
    EXPECT_EQ(sectionErrorNumber([&] { s->Lines.Zahyou(501, 0); }), 9);
    EXPECT_EQ(sectionErrorNumber([&] { s->Lines.Zahyou(0, 24); }), 9);
    EXPECT_EQ(sectionErrorNumber([&] { s->Lines.Zahyou(-1, 0); }), 9);
    EXPECT_EQ(sectionErrorNumber([&] { s->Ranges.NoriPich(0, 5); }), 9);
    // The highest valid pair raises nothing, so the errors above begin exactly one past each
    // bound.
    EXPECT_EQ(sectionErrorNumber([&] { s->Lines.Zahyou(500, 23) = {1, 1}; }), 0);
}

// --- points and scaffolding polygons -------------------------------------

TEST(SectionPoints, PointsCompareExactly)
{
    CDataPoint a, b;
    EXPECT_EQ(a.PtX, vb::UnsetDouble);
    EXPECT_FALSE(a.CheckModify(b));
    a.PtY = 1.0;
    // The next double after 1.0 already counts as a change, so the comparison has no tolerance.
    b.PtY = std::nextafter(1.0, 2.0);
    EXPECT_TRUE(a.CheckModify(b));
    b.Copy(a);
    EXPECT_FALSE(a.CheckModify(b));
}

TEST(SectionPoints, PointListCopiesAndDeletes)
{
    CDataPointList src;
    for (int i = 1; i <= 3; ++i) {
        auto p = src.AddNew();
        p->PtX = i;
        p->PtY = i * 10;
    }
    // Positions count from 1 and later items move up: after the second is deleted, item 2 is the
    // former third.
    src.itemDelete(2);
    ASSERT_EQ(src.count(), 2);
    EXPECT_EQ(src.item(2)->PtX, 3);

    CDataPointList dst;
    // Five points already in the target show that Copy drops the old content and doesn't append.
    for (int i = 0; i < 5; ++i)
        dst.AddNew();
    dst.Copy(src);
    ASSERT_EQ(dst.count(), 2);
    EXPECT_NE(dst.item(1), src.item(1)); // new objects
    EXPECT_FALSE(dst.CheckModify(src));
    dst.item(1)->PtX = 99;
    EXPECT_EQ(src.item(1)->PtX, 1);
    EXPECT_TRUE(dst.CheckModify(src));

    auto clone = src.GetClone();
    EXPECT_EQ(clone->count(), 2);
    EXPECT_NE(clone->item(2), src.item(2));

    auto shared = std::make_shared<CDataPoint>();
    // Add stores the given pointer itself, unlike Copy and GetClone, which make new points.
    dst.Add(shared);
    EXPECT_EQ(dst.item(3), shared);
    EXPECT_EQ(sectionErrorNumber([&] { dst.item(4); }), 9);
    EXPECT_EQ(sectionErrorNumber([&] { dst.itemDelete(0); }), 9);
}

TEST(SectionPoints, ScaffoldListSharesItemsAndSumsSetAreas)
{
    CDataAshibaList list;
    EXPECT_EQ(list.GetTotalArea(), 0);
    EXPECT_TRUE(list.IsDirectRight);
    auto a = list.AddNew();
    auto b = list.AddNew();
    auto c = list.AddNew();
    EXPECT_EQ(list.GetTotalArea(), 0); // no area set yet
    a->Area = 12.5;
    b->Area = 0;
    c->Area = -5;
    // 12.5 + 0 - 5: a negative area is summed like any other, and only an unset one is left out.
    EXPECT_EQ(list.GetTotalArea(), 7.5);

    auto replacement = std::make_shared<CDataAshibaItem>();
    list.setItem(1, replacement);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(1), replacement);
    EXPECT_EQ(list.item(2), b);
    EXPECT_EQ(list.item(3), c);

    CDataAshibaList other;
    auto first = other.AddNew();
    list.IsDirectRight = false;
    // Unlike the point list, this Copy appends: one item plus three makes four, and item 3 is the
    // source's item 2. The direction flag is taken over as well.
    other.Copy(list);
    ASSERT_EQ(other.count(), 4);
    EXPECT_EQ(other.item(1), first);
    EXPECT_EQ(other.item(3), b); // the same objects
    EXPECT_FALSE(other.IsDirectRight);

    auto clone = list.GetClone();
    EXPECT_FALSE(clone->CheckModify(list));
    clone->IsDirectRight = true;
    EXPECT_TRUE(clone->CheckModify(list));
    EXPECT_EQ(list.count(), 3);
}

TEST(SectionPoints, ScaffoldItemComparesOutlineThenArea)
{
    CDataAshibaItem x, y;
    EXPECT_FALSE(x.CheckModify(y));
    x.AshibaPoints()->AddNew()->PtX = 1;
    EXPECT_TRUE(x.CheckModify(y));
    // Copying an item duplicates its outline points, so the two outlines can be edited apart.
    y.Copy(x);
    EXPECT_FALSE(x.CheckModify(y));
    EXPECT_NE(y.AshibaPoints()->item(1), x.AshibaPoints()->item(1));
    y.Area = 3;
    EXPECT_TRUE(x.CheckModify(y));

    auto outline = std::make_shared<CDataPointList>();
    // Passing a list replaces the outline with that very object, so the caller's pointer and the
    // item share it.
    x.DataAshibaPoints(outline);
    EXPECT_EQ(x.AshibaPoints(), outline);
}

} // namespace tervan
