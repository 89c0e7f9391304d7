/*
 * Moves the slope ranges between the stored section data and an editable work copy, and measures a
 * range. LoadNorimenWorkData fills the copy, CheckNoriData judges it and CommitNoriData writes it
 * back, while RestoreNoriDataOnCancel brings back stored ends. The commit does no checking itself,
 * so the check has to come first. A ground point number of 0 means that the end has no point.
 */
#include "main/section/sloperanges.h"

#include "main/section/planegeometry.h"
#include "main/section/sectionmeasure.h"

#include "common/vb/vbformat.h"

#include <algorithm>
#include <cmath>

namespace tervan {

namespace section {

namespace {

constexpr int UsedRanges = SlopeRanges::UsedRanges;

bool bothEnds(const SlopeRangesWork& wk, int n)
{
    return wk.NoriIdxWk(0, n) != 0 && wk.NoriIdxWk(1, n) != 0;
}

// Ground-line point with the 1-based number p.
const typZAHYOU& groundPoint(const SectionLines& lines, int p)
{
    return lines.Zahyou(p - 1, KindGround);
}

// The direction from p to q in radians counter-clockwise from +X, in
// [0, 2 pi); a zero vector gives 3 pi / 2. Read back from 15 significant
// digits, as every direction of the section geometry is.
double directionAngle(const typZAHYOU& p, const typZAHYOU& q)
{
    const double dx = q.X - p.X;
    const double dy = q.Y - p.Y;
    double a = 0;
    // atan covers only the right half plane, so half a turn is added for dx < 0 and a full turn
    // lifts the negative angles: from (0,0) to (-1,1), -pi/4 becomes 3 pi/4.
    if (dx != 0)
        a = std::atan(dy / dx);
    else
        a = dy > 0 ? Pi / 2 : 3 * Pi / 2;
    if (dx > 0 && dy < 0)
        a += 2 * Pi;
    else if (dx < 0)
        a += Pi;
    return QString::number(a, 'g', 15).toDouble();
}

} // namespace

void SlopeRangesWork::clearEndPoints()
{
    NoriIdxWk.fill(0);
    NoriPointSet = {false, false};
}

void LoadNorimenWorkData(const SlopeRanges& stored, SlopeRangesWork& wk)
{
    for (int n = 0; n < UsedRanges; ++n) {
        const auto i = static_cast<std::size_t>(n);
        wk.NoriIdxWk(0, n) = stored.NoriIdx(0, n);
        wk.NoriIdxWk(1, n) = stored.NoriIdx(1, n);
        // NoriPich is indexed by range and then method, counted from 1, whereas NoriIdx takes the
        // end first and the range second.
        for (int m = 1; m <= 4; ++m)
            wk.NoriPichWk(n, m) = stored.NoriPich(n, m);
        wk.NoriHaitiTypeWk[i] = stored.NoriHaitiType[i];
        wk.NoriJyogaiFlgWk[i] = stored.NoriJyogaiFlg[i];
        for (int k = 0; k < 3; ++k)
            wk.NoriJyogaiLenWk(k, n) = stored.NoriJyogaiLen(k, n);
        wk.NoriLineTypeWk[i] = stored.NoriLineType[i];
        wk.NoriMemoWk[i] = stored.NoriMemo[i];
    }
}

// A range with only one end set does not count.
bool HasNorimenRange(const SlopeRangesWork& wk)
{
    for (int n = 0; n < UsedRanges; ++n)
        if (bothEnds(wk, n))
            return true;
    return false;
}

void ClearNoriData(SlopeRangesWork& wk, MaxAncArray& maxAncWk, int n)
{
    const auto i = static_cast<std::size_t>(n);
    wk.NoriLineTypeWk.at(i) = 0;
    wk.NoriIdxWk(0, n) = 0;
    wk.NoriIdxWk(1, n) = 0;
    wk.NoriJyogaiFlgWk[i] = 0;
    wk.NoriJyogaiLenWk(0, n) = 0;
    wk.NoriJyogaiLenWk(1, n) = 0;
    wk.NoriMemoWk[i].clear();
    wk.NoriHaitiTypeWk[i] = SlopeRanges::MethodLowerMultiple;
    wk.NoriPichWk(n, 1) = 0;
    wk.NoriPichWk(n, 2) = 0;
    wk.NoriPichWk(n, 3) = 0.5;
    wk.NoriPichWk(n, 4) = 0.5;
    maxAncWk.at(i) = SlopeRanges::NoLimit;
}

int16_t CheckNoriData(const SlopeRangesWork& wk)
{
    // From the first range that lacks an end, that one included, any end that is set gives 4: for
    // example range 1 complete, 2 empty, 3 started. The tests for 2 and 3 also run on ranges
    // without ends, and the first range that fails decides the result.
    bool gap = false;
    for (int n = 0; n < UsedRanges; ++n) {
        if (!bothEnds(wk, n))
            gap = true;
        if (gap && (wk.NoriIdxWk(0, n) != 0 || wk.NoriIdxWk(1, n) != 0))
            return 4;
        if (wk.NoriJyogaiLenWk(2, n) < 0)
            return 2;
        const int16_t method = wk.NoriHaitiTypeWk[static_cast<std::size_t>(n)];
        // A method of 0 or less needs no value, and testing it first keeps it from being used as
        // an index.
        if (method > 0 && wk.NoriPichWk(n, method) == 0)
            return 3;
    }
    return 0;
}

QString CheckNoriMessage(int16_t result)
{
    switch (result) {
    case 2: return QStringLiteral("除外区間の指定が間違っています。入力しなおしてください。");
    case 3: return QStringLiteral("アンカー配置方法の入力が足りません。入力しなおしてください。");
    case 4: return QStringLiteral("のり面座標は、[範囲1]から順番に入力してください。");
    default: return QString();
    }
}

void CommitNoriData(const SlopeRangesWork& wk, const MaxAncArray& maxAncWk, SlopeRanges& stored)
{
    for (int n = 0; n < UsedRanges; ++n) {
        const auto i = static_cast<std::size_t>(n);
        stored.NoriIdx(0, n) = wk.NoriIdxWk(0, n);
        stored.NoriIdx(1, n) = wk.NoriIdxWk(1, n);
        for (int m = 1; m <= 4; ++m)
            stored.NoriPich(n, m) = wk.NoriPichWk(n, m);
        stored.NoriHaitiType[i] = wk.NoriHaitiTypeWk[i];
        stored.NoriJyogaiFlg[i] = wk.NoriJyogaiFlgWk[i];
        // With the flag off zeros are stored, while the work copy keeps its lengths.
        for (int k = 0; k < 3; ++k)
            stored.NoriJyogaiLen(k, n) = wk.NoriJyogaiFlgWk[i] != 0 ? wk.NoriJyogaiLenWk(k, n) : 0;
        stored.NoriLineType[i] = wk.NoriLineTypeWk[i];
        stored.NoriMemo[i] = wk.NoriMemoWk[i];
        stored.NoriMaxAnc[i] = maxAncWk[i];
    }
}

// Puts back only ends with a stored point, along with the line type; an end with nothing stored
// keeps its work value.
void RestoreNoriDataOnCancel(const SlopeRanges& stored, SlopeRangesWork& wk)
{
    for (int n = 0; n < UsedRanges; ++n)
        for (int k = 0; k < 2; ++k)
            if (stored.NoriIdx(k, n) != 0) {
                wk.NoriIdxWk(k, n) = stored.NoriIdx(k, n);
                wk.NoriLineTypeWk[static_cast<std::size_t>(n)] = stored.NoriLineType[static_cast<std::size_t>(n)];
            }
}

float SlopeRangeLength(const SectionLines& lines, const SlopeRangesWork& wk, int n)
{
    const int a = wk.NoriIdxWk(0, n);
    const int b = wk.NoriIdxWk(1, n);
    if (a == 0 || b == 0)
        return 0;
    // Line type 0 measures straight between the ends, other types along the ground. For (0,0),
    // (3,4), (3,10) that is 10.440 against 11; each part is rounded to three decimals before it is
    // added.
    if (wk.NoriLineTypeWk.at(static_cast<std::size_t>(n)) == 0)
        return static_cast<float>(GetLength3(groundPoint(lines, b), groundPoint(lines, a)));
    // Along the ground: the sum is the same in either direction.
    const int from = std::min(a, b);
    const int to = std::max(a, b);
    double sum = 0;
    for (int p = from; p < to; ++p)
        sum += GetLength3(groundPoint(lines, p), groundPoint(lines, p + 1));
    return static_cast<float>(sum);
}

double GetNoriKoubai(const typZAHYOU& upper, const typZAHYOU& lower)
{
    // Measured from the lower end to the upper one and folded at 90: lower (0,0) and upper (-1,1)
    // give 135 and so 45. The upper end must not lie below the lower, as angles past 180 come out
    // negative; coinciding points give 270 and so -90.
    const double degrees = vb::RoundByFormat(directionAngle(lower, upper) * 180 / Pi, QStringLiteral("0.0"));
    return degrees > 90 ? 180 - degrees : degrees;
}

} // namespace section

} // namespace tervan
