#include "main/section/sectionmeasure.h"

#include "main/section/planegeometry.h"

#include "common/vb/vbdigits.h"

#include <cmath>

namespace tervan {

namespace section {

double RadToDeg(double angle)
{
    return angle * 180 / Pi;
}

double GetLength3(const typZAHYOU& p, const typZAHYOU& q)
{
    return vb::RoundByDigits(GetLineLength({p.X, p.Y, q.X, q.Y}), 3);
}

bool IsReverseLine(const SectionLines& lines, int kind)
{
    const int n = lines.ZahyouCount[kind];
    if (n <= 0)
        return false;
    return lines.Zahyou(n - 1, kind).X < lines.Zahyou(0, kind).X;
}

bool IsRightDown(const SectionLines& lines)
{
    const int n = lines.ZahyouCount[KindSlip];
    if (n <= 0)
        return false;
    const double first = lines.Zahyou(0, KindSlip).Y;
    const double last = lines.Zahyou(n - 1, KindSlip).Y;
    if (IsReverseLine(lines, KindSlip))
        return last > first;
    return last < first;
}

namespace {

// One direction: the smaller bound down to a multiple of step, the larger up
// to the next (the first counts as the larger when both are equal).
void roundPair(double& first, double& second, double step)
{
    if (!(step > 0))
        return;
    double& lower = first < second ? first : second;
    double& upper = first < second ? second : first;
    const double lo = std::floor(lower / step) * step;
    const double hi = (std::floor((upper - 0.05) / step) + 1) * step;
    lower = lo;
    upper = hi;
}

} // namespace

void RoundDrawRange(typDRAWRANGE& r)
{
    roundPair(r.XMin, r.XMax, r.GridStepX);
    roundPair(r.YMin, r.YMax, r.GridStepY);
}

} // namespace section

} // namespace tervan
