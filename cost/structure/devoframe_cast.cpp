// Cast-in-place concrete frames (kind 7) and sprayed frames (kind 8): the
// frame members and the small beams of a slope grid priced per metre, the
// cast frame from a concrete / formwork / rebar build-up, the sprayed frame
// straight from its unit price. The grid geometry and the build-up serve the
// blocks and plates too.
#include "cost/structure/devoframe.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbnum.h"

#include <cmath>

namespace qost {

namespace {

// Only the exact marker counts as undefined; zero and negative lengths pass, which is why divisors
// below are tested with > 0 instead.
bool defined(float v)
{
    return v != kSglUnset;
}

// Entry i of a rate cell; -9E10 where the cell has no such entry.
float cellValue(const typBUGA_ROW& row, int i)
{
    // intNum is the last valid index, not a count: a value of 2 admits entries 0, 1 and 2. The
    // size test also covers a cell whose array is shorter than that.
    if (i < 0 || i > row.intNum || static_cast<std::size_t>(i) >= row.sglVal.size())
        return kSglUnset;
    return row.sglVal(i);
}

// Rows and columns both count from 1, so a row of 0 or less, as well as one past the table, gives
// kLngUnset and callers need no check of their own.
int32_t priceColumn(int16_t row, int col)
{
    const PriceInfoRecord& p = state().priceInfo;
    if (row <= 0 || row > p.PriceCount() || col < 1 || col > 30)
        return kLngUnset;
    return p.Price[static_cast<std::size_t>(row)].Price[static_cast<std::size_t>(col)];
}

} // namespace

// Height comes first, then width, in whole millimetres: 0.3 and 0.4 give 300×400. An undefined or
// zero side gives an empty text.
QString clsDevoFrame::SectionKikaku(float height, float width)
{
    if (!defined(height) || !defined(width) || height == 0.0f || width == 0.0f)
        return QString();
    const auto mm = [](float m) { return QString::number(vb::CLng(static_cast<double>(m * 1000.0f))); };
    return mm(height) + QStringLiteral("×") + mm(width);
}

// --- grid geometry

float clsDevoFrame::GetWakuLength10m(Grid& grid) const
{
    const float n = intSpanNum();
    const float l1 = sglSpanL1();
    const float l2 = sglSpanL2();
    const float t1 = sglTopHari1();
    const float b1 = sglBtmHari1();
    const float w = sglWidth();
    // The undefined marker is negative, so l2 > 0 rejects it together with zero and protects the
    // division below. The grid is filled only when all inputs pass.
    if (!defined(t1) || !defined(b1) || !defined(l1) || !(l2 > 0.0f) || n == -1.0f || !defined(w))
        return kSglUnset;
    // Three spans of 2 m, ends of 0.5 m, L2 of 2 m and a width of 0.3 m give verticals of 7 m, 5
    // of them in 10 m, horizontals of 10 - 1.5 = 8.5 m net and 4 rows: 35 + 34 = 69 m. The number
    // of verticals may be fractional.
    const float lv = n * l1 + (b1 + t1);
    const float k = 10.0f / l2;
    const float lh = 10.0f - w * k;
    const float m = n + 1.0f;
    // The order is vertical length, vertical count, net horizontal length, horizontal count; the
    // small beams and the form area read these by index.
    grid = {lv, k, lh, m};
    return k * lv + lh * m;
}

float clsDevoFrame::GetWakuLengthCell(Grid& grid) const
{
    const float l1 = sglSpanL1();
    const float l2 = sglSpanL2();
    const float w = sglWidth();
    if (!(l1 > 0.0f) || !(l2 > 0.0f) || !(w > 0.0f))
        return kSglUnset;
    // One cell owns one vertical and one horizontal, the latter shortened by the beam width so
    // that the crossing is not counted twice: spans of 2 m and a width of 0.3 m give 3.7 m.
    grid = {l1, 1.0f, l2 - w, 1.0f};
    return l1 + (l2 - w);
}

float clsDevoFrame::GetWakuLength(Grid& grid) const
{
    return base_.unit() == 1 ? GetWakuLength10m(grid) : GetWakuLengthCell(grid);
}

// Fits the small beams into the frame lengths already found, so grid must come from GetWakuLength;
// child gets the same four-value order.
float clsDevoFrame::GetKobariLength(const Grid& grid, Grid& child) const
{
    for (float v : grid) {
        if (!defined(v))
            return kSglUnset;
    }
    const float w = sglWidth();
    const float l1 = sglSpanL1();
    const float l2 = sglSpanL2();
    const float cw = sglChildWidth();
    const float t1 = sglTopHari1();
    const float b1 = sglBtmHari1();
    const float s = sglChildSetWidth();
    if (!defined(w) || !defined(l1) || !defined(l2) || !defined(cw) || !defined(t1) || !defined(b1) || !(s > 0.0f))
        return kSglUnset;
    const float n = intSpanNum();
    // For the 69 m grid with small beams 0.2 m wide at 1 m: verticals 7 - 4 x 0.3 = 5.8 m, 2 x 5 =
    // 10 of them, horizontals 8.5 - 2 = 6.5 m in 6 rows, together 58 + 39 = 97 m. Each floor drops
    // a partial interval, so ends of 0.5 m add no row.
    const float xv = grid[0] - w * grid[3];
    const float j = std::floor(l2 / s) * grid[1];
    float kh = grid[2] - cw * j;
    // Small verticals that take up more than the free width make the whole length undefined
    // instead of negative.
    if (kh < 0.0f)
        kh = kSglUnset;
    const float y = std::floor(b1 / s) + std::floor(t1 / s) + std::floor(l1 / s) * n;
    child = {xv, j, kh, y};
    if (!defined(xv) || !defined(j) || !defined(kh) || !defined(y))
        return kSglUnset;
    return j * xv + kh * y;
}

float clsDevoFrame::GetWakuFormArea(float length, float countA, float countB, float width, float height,
                                    float product)
{
    for (float v : {length, countA, countB, width, height, product}) {
        if (!defined(v))
            return kSglUnset;
    }
    // Both side faces run along the length except where beams cross; product, the callers' length
    // x width, adds one more face. With 69 m, 20 crossings and a 0.3 m square section: 63 x 0.6 +
    // 20.7 = 58.5 m².
    const float r = (length - countA * countB * width) * 2.0f * height + product;
    return r < 0.0f ? kSglUnset : r;
}

// --- the concrete build-up

void clsDevoFrame::AddGenbaPartsLine(uint8_t part, float& quantity, float output)
{
    const PriceInfoRecord& p = state().priceInfo;
    // The part number serves three times: to find the parts row, as the price column and as the
    // slot of amount and days. Without a parts row the line is still written, with empty name and
    // unit.
    const int16_t r = basF_PRICE::FindPartsIndex(19, part);
    const bool has = r > 0 && r <= p.PartsCount();
    const QString name = has ? p.Parts[static_cast<std::size_t>(r)].PartsPrintName : QString();
    const QString unit = has ? p.Parts[static_cast<std::size_t>(r)].Unit : QString();
    const int32_t price = priceColumn(base_.AncPriceIndex, part);
    // The caller's quantity is rounded in place, so the printed line, the amount and the days all
    // rest on the same figure.
    quantity = basMath::RoundAtUnit(quantity, 0.001f);
    const float d = GetDayRate(output);
    base_.AddAmt(2, 1, name, QString(), unit, quantity, price, kLngUnset, QString(), d, kSglUnset, -1, 0);
    lngKindKingaku[part] = basMath::GetKingaku(quantity, price);
    sglKindDay[part] = GetClassDay(quantity, d);
}

// Volume and form area must be for one unit of the priced item, whether a metre, a block or a
// square metre.
int32_t clsDevoFrame::BuildUpTanka(const typBUGA_HBLOCK& block, float volume, float formPerUnit, const QString& unit)
{
    const float rebarPerM3 = cellValue(block.usrRow, 0);
    const float concreteFactor = cellValue(block.usrRow2, 0);
    const float rebarFactor = cellValue(block.usrRow2, 1);
    const float formFactor = cellValue(block.usrRow2, 2);
    float concrete = basMath::Multiply2(volume, concreteFactor);
    float form = basMath::Multiply2(formPerUnit, formFactor);
    // Rebar follows the volume before the concrete factor: 0.2 m³ at 100 per m³ and a rebar factor
    // of 1.05 gives 21, whatever the concrete factor is.
    float rebar = basMath::Multiply2(basMath::Multiply2(volume, rebarPerM3), rebarFactor);
    AddGenbaPartsLine(1, concrete, block.sglFix[0]);
    AddGenbaPartsLine(2, form, block.sglFix[1]);
    AddGenbaPartsLine(3, rebar, block.sglFix[2]);
    AddGoukeiTanka(2, unit, 1.0f, QString());
    // The sum needs the three part lines above, which fill the amounts, and bytCurItem must
    // already be set, as it selects the base quantity.
    return basMath::GetTanka(static_cast<float>(intItemTankaSuryo.at(bytCurItem)), SumKindKingaku());
}

int32_t clsDevoFrame::GetGenbaWakuTanka(const typBUGA_HBLOCK& block, float length, float formArea, float width,
                                        float height)
{
    const float a = basMath::Multiply3(1.0f, width, height);
    float r;
    // A negative length includes the undefined marker. Otherwise the total form area is turned
    // into an area per metre, 58.5 / 69 being about 0.85, and zero length gives 0 without
    // dividing.
    if (!defined(formArea) || length < 0.0f)
        r = kSglUnset;
    else if (length == 0.0f)
        r = 0.0f;
    else
        r = formArea / length;
    return BuildUpTanka(block, a, r, QStringLiteral("m"));
}

// --- the family tail of kinds 7-11

void clsDevoFrame::AddFrameTail(const typBUGA_ZAPPI& setting, uint8_t inputItem)
{
    AddInputItem(inputItem);
    // The items follow on from inputItem: 3 puts misc expense at 4 and the back-fill at 5 to 7. A
    // kind with one priced item passes 2, one with small beams 3.
    const auto misc = static_cast<uint8_t>(inputItem + 1);
    bytCurItem = misc;
    lngItemKingaku[misc] = GetZappiKingakuItem(setting);
    AddUragomeItem(setting, misc, static_cast<uint8_t>(misc + 1), static_cast<uint8_t>(misc + 2),
                   static_cast<uint8_t>(misc + 3));
}

// --- kind 7

void clsDevoFrame::DevoGenbaWaku()
{
    Grid grid{};
    // The frame has to come first, since it fills the grid that the small beams are fitted into.
    AddGenbaWaku(grid);
    AddGenbaKobari(grid);
    AddFrameTail(state().bugaData.BugaH.usrCastFrame.usrZappi, 3);
}

void clsDevoFrame::AddGenbaWaku(Grid& grid)
{
    bytCurItem = 1;
    ClearKindKingaku();
    const float l = GetWakuLength(grid);
    const float w = sglWidth();
    const float h = sglHeight();
    const float f = GetWakuFormArea(l, grid[3], grid[1], w, h, basMath::Multiply2(l, w));
    const QString kikaku = SectionKikaku(h, w);
    // Only the quantity on the line is rounded; the rate below is worked out from the unrounded
    // length and form area.
    const float q = basMath::RoundAtUnit(l, 0.01f);
    sglRowFrameSuryo = q;
    const int32_t u = GetGenbaWakuTanka(state().bugaData.BugaH.usrCastFrame, l, f, w, h);
    const float d = SumKindDay();
    AddItemLine(kikaku, q, u, kLngUnset, QString(), d, -1);
    lngItemKingaku[1] = basMath::GetKingaku(q, u);
    sglItemDay[1] = GetItemDay(q, d);
}

void clsDevoFrame::AddGenbaKobari(Grid& grid)
{
    bytCurItem = 2;
    Grid child{};
    const float ls = GetKobariLength(grid, child);
    const float cw = sglChildWidth();
    const float ch = sglChildHeight();
    const float fs = GetWakuFormArea(ls, child[3], child[1], cw, ch, basMath::Multiply2(ls, cw));
    ClearKindKingaku();
    const QString kikaku = SectionKikaku(ch, cw);
    float q = 0.0f;
    int32_t u = 0;
    // All three inputs at zero mean there are no small beams. The length is undefined then,
    // because the spacing is not above zero, so quantity and price stay 0 and no breakdown is
    // written, though the item line still is.
    if (!(sglChildSetWidth() == 0.0f && cw == 0.0f && ch == 0.0f)) {
        q = basMath::RoundAtUnit(ls, 0.01f);
        u = GetGenbaWakuTanka(state().bugaData.BugaH.usrCastFrame, ls, fs, cw, ch);
    }
    const float d = SumKindDay();
    AddItemLine(kikaku, q, u, kLngUnset, QString(), d, -1);
    lngItemKingaku[2] = basMath::GetKingaku(q, u);
    sglItemDay[2] = GetItemDay(q, d);
}

// --- kind 8

void clsDevoFrame::DevoFukitukeWaku()
{
    Grid grid{};
    AddFukitukeWaku(grid);
    AddFukitukeKobari(grid);
    AddFrameTail(state().bugaData.BugaH.usrSprayFrame.usrZappi, 3);
}

void clsDevoFrame::AddFukitukeWaku(Grid& grid)
{
    bytCurItem = 1;
    const float l = GetWakuLength(grid);
    ClearKindKingaku();
    const QString kikaku = SectionKikaku(sglHeight(), sglWidth());
    const float q = basMath::RoundAtUnit(l, 0.01f);
    sglRowFrameSuryo = q;
    // No build-up here: the rate is read directly from column 1 of the row's price entry, and the
    // days depend on the frame height alone.
    const int32_t u = priceColumn(base_.AncPriceIndex, 1);
    const float d = GetFukitukeDayRate(sglHeight());
    AddItemLine(kikaku, q, u, kLngUnset, QString(), d, -1);
    lngItemKingaku[1] = basMath::GetKingaku(q, u);
    sglItemDay[1] = GetItemDay(q, d);
}

void clsDevoFrame::AddFukitukeKobari(Grid& grid)
{
    bytCurItem = 2;
    Grid child{};
    const float ls = GetKobariLength(grid, child);
    ClearKindKingaku();
    const float cw = sglChildWidth();
    const float ch = sglChildHeight();
    const QString kikaku = SectionKikaku(ch, cw);
    float q = 0.0f;
    int32_t u = 0;
    if (!(sglChildSetWidth() == 0.0f && cw == 0.0f && ch == 0.0f)) {
        q = basMath::RoundAtUnit(ls, 0.01f);
        const int16_t c = basMath::GetPlateSizeClass(cw, ch);
        // A search result of 0 or less passes through priceColumn as an undefined price, so a size
        // without a price row is not charged as 0.
        u = priceColumn(basF_PRICE::FindPriceIndex(20, c, 0), 1);
    }
    const float d = GetFukitukeDayRate(ch);
    AddItemLine(kikaku, q, u, kLngUnset, QString(), d, -1);
    lngItemKingaku[2] = basMath::GetKingaku(q, u);
    sglItemDay[2] = GetItemDay(q, d);
}

// Matches exactly, without rounding to the nearest size: 300 gives 2, while 250 gives -1. The
// position is also the index into the spray rates, so the order of the list must follow sglFix.
int16_t clsDevoFrame::GetFukitukeSizeIndex(float sizeMm)
{
    static constexpr std::array<float, 6> sizes{150.0f, 200.0f, 300.0f, 400.0f, 500.0f, 600.0f};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizeMm == sizes[i])
            return static_cast<int16_t>(i);
    }
    return -1;
}

float clsDevoFrame::GetFukitukeDayRate(float height) const
{
    const float size = height * 1000.0f;
    const int16_t idx = GetFukitukeSizeIndex(size);
    // A height outside the six sizes, an undefined one included, counts as 0 days, not as
    // undefined.
    if (idx < 0)
        return 0.0f;
    return GetDayRate(state().bugaData.BugaH.usrSprayFrame.sglFix[static_cast<std::size_t>(idx)]);
}

} // namespace qost
