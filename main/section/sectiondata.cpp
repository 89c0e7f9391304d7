/*
 * Puts the parts of a section to their starting values and moves them to and from the byte stream
 * of the project file. A reader checks that its fixed part is complete, then takes the values in
 * exactly the order its writer put them, so both functions and the byte count in the header must
 * change together. Older layouts pass through the same code, with a form or a flag that leaves
 * fields out. SectionData chains the parts, and each starts at the byte where the one before it
 * stopped.
 */
#include "main/section/sectiondata.h"

#include <cmath>

namespace tervan {

namespace section {

namespace {

// A fixed-size part is read only when the data hold all of it, so that a
// truncated part leaves its target as it was.
void requireBytes(const vbio::BinaryReader& r, qsizetype n)
{
    // Exactly n bytes left is enough; the test consumes nothing, so the reader stays where it was
    // when this raises.
    if (r.remaining() < n)
        vb::raise(vb::ErrNo::InputPastEndOfFile);
}

// No element count goes into the file: the size N of the array alone tells the reader how much to
// take, so changing a bound changes the file layout.
template <class T, std::size_t N>
void putAll(vbio::BinaryWriter& w, const std::array<T, N>& a)
{
    for (const T& v : a)
        w.put(v);
}

template <class T, std::size_t N>
void getAll(vbio::BinaryReader& r, std::array<T, N>& a)
{
    for (T& v : a)
        r.get(v);
}

} // namespace

// --- display range ---------------------------------------------------------

void typDRAWRANGE::resetToDefaults()
{
    *this = typDRAWRANGE{};
}

// Written field by field, so padding inside the struct never reaches the file: eight doubles and
// two 16-bit switches make 64 + 4 = 68 bytes.
void typDRAWRANGE::write(vbio::BinaryWriter& w) const
{
    w.writeDouble(XMin);
    w.writeDouble(XMax);
    w.writeDouble(YMin);
    w.writeDouble(YMax);
    w.writeInt16(AxisOn);
    w.writeInt16(GridOn);
    w.writeDouble(GridStepX);
    w.writeDouble(GridStepY);
    w.writeDouble(LabelStepX);
    w.writeDouble(LabelStepY);
}

void typDRAWRANGE::read(vbio::BinaryReader& r)
{
    requireBytes(r, FileBytes);
    // Read into a copy and assigned only after the check, so a refused record leaves the object as
    // it was; the reader has by then moved past the 68 bytes.
    typDRAWRANGE d;
    d.XMin = r.readDouble();
    d.XMax = r.readDouble();
    d.YMin = r.readDouble();
    d.YMax = r.readDouble();
    d.AxisOn = r.readInt16();
    d.GridOn = r.readInt16();
    d.GridStepX = r.readDouble();
    d.GridStepY = r.readDouble();
    d.LabelStepX = r.readDouble();
    d.LabelStepY = r.readDouble();
    if (!d.withinLimits())
        vb::raise(vb::ErrNo::Overflow);
    *this = d;
}

bool typDRAWRANGE::withinLimits() const
{
    for (double v : {XMin, XMax, YMin, YMax, GridStepX, GridStepY, LabelStepX, LabelStepY})
        if (!std::isfinite(v))
            return false;
    return true;
}

// The order of the entries decides which one DrawRangeOutside reports first. Width and height are
// absolute differences: bounds 100 and 0 give 100 and pass, equal bounds give 0 and fall below
// 0.001. Their maximum is 2 * L because the bounds may lie at -L and +L.
const std::array<DrawRangeItem, 12>& DrawRangeItems()
{
    constexpr double L = DrawRangeLimit;
    // The bound boxes keep three decimals, so the smallest width that is not
    // 0 is 0.001 m.
    static const std::array<DrawRangeItem, 12> items = {{
        {"Ｘ座標 下限", -L, L, "0.000", [](const typDRAWRANGE& r) { return r.XMin; }},
        {"Ｘ座標 上限", -L, L, "0.000", [](const typDRAWRANGE& r) { return r.XMax; }},
        {"Ｙ座標 下限", -L, L, "0.000", [](const typDRAWRANGE& r) { return r.YMin; }},
        {"Ｙ座標 上限", -L, L, "0.000", [](const typDRAWRANGE& r) { return r.YMax; }},
        {"Ｘ座標の幅", 0.001, 2 * L, "0.000", [](const typDRAWRANGE& r) { return std::fabs(r.XMax - r.XMin); }},
        {"Ｙ座標の高さ", 0.001, 2 * L, "0.000", [](const typDRAWRANGE& r) { return std::fabs(r.YMax - r.YMin); }},
        {"座標軸", 0, 1, "0", [](const typDRAWRANGE& r) { return double(r.AxisOn); }},
        {"グリッド", 0, 1, "0", [](const typDRAWRANGE& r) { return double(r.GridOn); }},
        {"グリッドの間隔 Ｘ方向", 0.001, L, "0.000", [](const typDRAWRANGE& r) { return r.GridStepX; }},
        {"グリッドの間隔 Ｙ方向", 0.001, L, "0.000", [](const typDRAWRANGE& r) { return r.GridStepY; }},
        {"目盛数値の間隔 Ｘ方向", 0.001, L, "0.000", [](const typDRAWRANGE& r) { return r.LabelStepX; }},
        {"目盛数値の間隔 Ｙ方向", 0.001, L, "0.000", [](const typDRAWRANGE& r) { return r.LabelStepY; }},
    }};
    return items;
}

bool DrawRangeItem::outside(const typDRAWRANGE& r) const
{
    // Half a unit of a digit far below the boxes' three decimals: a value
    // the box showed as its limit is taken.
    const double v = valueOf(r);
    // Written as "not inside" because both comparisons are false for a NaN, which therefore counts
    // as outside. With a minimum of 0.001, a value of 0.0009999996 is still taken.
    return !(v >= minimum - 5e-10 && v <= maximum + 5e-10);
}

// The pointer leads into the static table, so it stays valid and the caller must not delete it.
const DrawRangeItem* DrawRangeOutside(const typDRAWRANGE& r)
{
    for (const DrawRangeItem& item : DrawRangeItems())
        if (item.outside(r))
            return &item;
    return nullptr;
}

// --- section lines ---------------------------------------------------------

void SectionLines::clear()
{
    Zahyou.fill(typZAHYOU{});
    ZahyouCount.fill(0);
    SuberimenKeijyou.fill(0);
    TeityakuKeijyou.fill(0);
    TisouDoshitu.fill(0);
}

void SectionLines::write(vbio::BinaryWriter& w) const
{
    write(w, FileForm{});
}

void SectionLines::read(vbio::BinaryReader& r)
{
    read(r, FileForm{});
}

void SectionLines::write(vbio::BinaryWriter& w, const FileForm& form) const
{
    // The points go point by point, every line kind of a point in turn; the
    // whole part is built in one buffer so that a full section costs one
    // append.
    QByteArray buf(qsizetype(PointCount) * form.lineKinds * 16, Qt::Uninitialized);
    char* p = buf.data();
    for (int i = 0; i < PointCount; ++i) {
        for (int k = 0; k < form.lineKinds; ++k) {
            // Memory holds one line kind after another, the file one point after another. Point 2
            // of kind 3 is item 2 + 3 * 501 = 1505 in memory, but with 24 kinds it starts at byte
            // (2 * 24 + 3) * 16 = 816 of the part.
            const typZAHYOU& z = Zahyou.items[static_cast<std::size_t>(i + k * PointCount)];
            vbio::detail::storeLE<double>(p, z.X);
            vbio::detail::storeLE<double>(p + 8, z.Y);
            p += 16;
        }
    }
    // The buffer began uninitialised; the two loops fill all of it, 16 bytes for each point and
    // kind, so its size and the loop bounds must stay in step.
    w.writeBytes(buf);
    for (int k = 0; k < form.lineKinds; ++k)
        w.writeInt16(ZahyouCount[std::size_t(k)]);
    putAll(w, SuberimenKeijyou);
    if (form.anchorageShapes)
        putAll(w, TeityakuKeijyou);
    for (int c = 0; c < form.strataSoils; ++c)
        w.writeInt16(TisouDoshitu[std::size_t(c)]);
}

// The size check depends on the form: the older one takes 112224 + 28 + 1002 + 22 = 113276 bytes.
// Since kinds 14 to 23 are not touched then, a target that was not cleared beforehand keeps its
// former lines there.
void SectionLines::read(vbio::BinaryReader& r, const FileForm& form)
{
    requireBytes(r, form.bytes());
    for (int i = 0; i < PointCount; ++i) {
        for (int k = 0; k < form.lineKinds; ++k) {
            typZAHYOU& z = Zahyou.items[static_cast<std::size_t>(i + k * PointCount)];
            z.X = r.readDouble();
            z.Y = r.readDouble();
        }
    }
    for (int k = 0; k < form.lineKinds; ++k)
        ZahyouCount[std::size_t(k)] = r.readInt16();
    getAll(r, SuberimenKeijyou);
    if (form.anchorageShapes)
        getAll(r, TeityakuKeijyou);
    for (int c = 0; c < form.strataSoils; ++c)
        TisouDoshitu[std::size_t(c)] = r.readInt16();
}

// --- single slip circle ----------------------------------------------------

void resetTanenko(TanenkoArray& t)
{
    t.fill(vb::UnsetDouble);
}

void writeTanenko(vbio::BinaryWriter& w, const TanenkoArray& t)
{
    putAll(w, t);
}

void readTanenko(vbio::BinaryReader& r, TanenkoArray& t)
{
    // Checked as a whole, so a circle is never left with a new centre and an old radius.
    requireBytes(r, TanenkoFileBytes);
    getAll(r, t);
}

// --- slope ranges ----------------------------------------------------------

void SlopeRanges::initListRow(int n)
{
    // Entry 10 is accepted here although initListRows stops at 9.
    if (n < 0 || n > RangeUpper)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    const auto i = static_cast<std::size_t>(n);
    NoriLineType[i] = 0;
    NoriIdx(0, n) = 0;
    NoriIdx(1, n) = 0;
    NoriJyogaiLen(0, n) = 0;
    NoriJyogaiLen(1, n) = 0;
    NoriJyogaiFlg[i] = 0;
    NoriMemo[i].clear();
    NoriHaitiType[i] = MethodLowerMultiple;
    NoriPich(n, 1) = 0;
    NoriPich(n, 2) = 0;
    NoriPich(n, 3) = 0.5;
    NoriPich(n, 4) = 0.5;
}

void SlopeRanges::initListRows()
{
    for (int n = 0; n < UsedRanges; ++n)
        initListRow(n);
}

void SlopeRanges::resetMaxAnc()
{
    NoriMaxAnc.fill(NoLimit);
}

void SlopeRanges::clearEndPoints()
{
    NoriIdx.fill(0);
}

void SlopeRanges::resetToDefaults()
{
    // The zeros must come first, as initListRows covers only ranges 0 to 9 and leaves some of
    // their fields alone. Entry 10 therefore ends with method 0 and start values of 0, while the
    // others get method 4 and 0.5.
    NoriIdx.fill(0);
    NoriPich.fill(0);
    NoriHaitiType.fill(0);
    NoriJyogaiFlg.fill(0);
    NoriJyogaiLen.fill(0);
    NoriLineType.fill(0);
    for (QString& m : NoriMemo)
        m.clear();
    initListRows();
    resetMaxAnc();
}

void SlopeRanges::write(vbio::BinaryWriter& w, bool maxAnc) const
{
    // All upper ends go first, then all lower ends; the settings further down are interleaved
    // range by range instead. Without maxAnc the fixed part is 11 * 2 = 22 bytes shorter, 814
    // instead of 836.
    for (int e = 0; e < 2; ++e)
        for (int n = 0; n < RangeCount; ++n)
            w.writeInt16(NoriIdx(e, n));
    for (int n = 0; n < RangeCount; ++n)
        for (int m = 0; m < 5; ++m)
            w.writeDouble(NoriPich(n, m));
    for (std::size_t n = 0; n < RangeCount; ++n) {
        w.writeInt16(NoriHaitiType[n]);
        w.writeInt16(NoriJyogaiFlg[n]);
        w.writeInt16(NoriLineType[n]);
        if (maxAnc)
            w.writeInt16(NoriMaxAnc[n]);
    }
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < RangeCount; ++n)
            w.writeDouble(NoriJyogaiLen(k, n));
    for (const QString& m : NoriMemo)
        w.writeStr(m);
}

void SlopeRanges::read(vbio::BinaryReader& r, bool maxAnc)
{
    requireBytes(r, FixedFileBytes - (maxAnc ? 0 : RangeCount * 2));
    for (int e = 0; e < 2; ++e)
        for (int n = 0; n < RangeCount; ++n)
            NoriIdx(e, n) = r.readInt16();
    for (int n = 0; n < RangeCount; ++n)
        for (int m = 0; m < 5; ++m)
            NoriPich(n, m) = r.readDouble();
    for (std::size_t n = 0; n < RangeCount; ++n) {
        NoriHaitiType[n] = r.readInt16();
        NoriJyogaiFlg[n] = r.readInt16();
        NoriLineType[n] = r.readInt16();
        // A target used before must not keep its old limits when the file has none, so the field
        // is set in both cases.
        NoriMaxAnc[n] = maxAnc ? r.readInt16() : NoLimit;
    }
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < RangeCount; ++n)
            NoriJyogaiLen(k, n) = r.readDouble();
    // The memos have no fixed size and lie outside the check above; if one fails, the numbers and
    // the earlier memos are already replaced.
    for (QString& m : NoriMemo)
        m = r.readStr();
}

// --- the whole section -----------------------------------------------------

void SectionData::resetToDefaults()
{
    DrawRange.resetToDefaults();
    Lines.clear();
    resetTanenko(TanenkoData);
    Ranges.resetToDefaults();
}

void SectionData::write(vbio::BinaryWriter& w) const
{
    DrawRange.write(w);
    Lines.write(w);
    writeTanenko(w, TanenkoData);
    Ranges.write(w);
}

void SectionData::read(vbio::BinaryReader& r)
{
    // Everything up to the memo texts has a fixed size: check it at once so
    // that a file cut inside it changes nothing.
    requireBytes(r, FixedFileBytes);
    // This part can still refuse its values after the size check; being first, it does so before
    // anything else of the section has changed.
    DrawRange.read(r);
    Lines.read(r);
    readTanenko(r, TanenkoData);
    Ranges.read(r);
}

} // namespace section

} // namespace tervan
