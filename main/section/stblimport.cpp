/*
 * Replaces a section's lines and display range with the shapes of a stability import. The old
 * section is erased first, then each buffer passes through one filter that drops, rounds and caps
 * its points. The display range is measured from what the section then holds, not from the
 * buffers, so a dropped point cannot widen the picture.
 */
#include "main/section/stblimport.h"

#include "main/section/sectionmeasure.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tervan {

namespace section {

namespace {

bool inRange(double v)
{
    // NaN fails both comparisons, so a coordinate that is not a number counts as out of range too.
    return v >= -StblCoordinateLimit && v <= StblCoordinateLimit;
}

double round3(double v)
{
    return vb::RoundByFormat(v, QStringLiteral("0.000"));
}

// Copies count points of a buffer (count -1: none) into line kind; points
// out of range are left out. codes, when given, go with the points into
// shapes.
void copyLine(SectionLines& lines, int kind, const std::vector<typZAHYOU>& points, int count,
              const std::vector<int32_t>* codes, std::array<int16_t, PointCount>* shapes)
{
    const int n = std::min({std::max(count, 0), int(points.size())});
    int copied = 0;
    for (int i = 0; i < n && copied < PointCount; ++i) {
        const typZAHYOU& p = points[size_t(i)];
        // The raw value is tested, before rounding: 9999.9994 is left out although it would round
        // to 9999.999.
        if (!inRange(p.X) || !inRange(p.Y))
            continue;
        lines.Zahyou(copied, kind) = typZAHYOU{round3(p.X), round3(p.Y)};
        if (codes && shapes) {
            // The code is read at the source index but stored at the packed one, so it stays with
            // its point when earlier points were dropped. A point without a code gets 0.
            const int32_t code = i < int(codes->size()) ? (*codes)[size_t(i)] : 0;
            (*shapes)[size_t(copied)] = int16_t(std::clamp<int32_t>(code, INT16_MIN, INT16_MAX));
        }
        ++copied;
    }
    lines.ZahyouCount[size_t(kind)] = int16_t(copied);
}

// Int(min / step) x step and (Int((max - 0.05) / step) + 1) x step.
void bounds(double lo, double hi, double step, double& outLo, double& outHi)
{
    // With step 10, an extent of 12.3 to 47.2 becomes 10 to 50. The 0.05 holds a maximum barely
    // above a grid line on that line: 50.04 gives 4.999 and so 50, not 60.
    outLo = vb::Int(lo / step) * step;
    outHi = (vb::Int((hi - 0.05) / step) + 1) * step;
}

} // namespace

QStringList StblRegionNames(const StblIn& buffers)
{
    const int n = std::min<int>(StblMaxNames, int(buffers.ShapeName.size()));
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (!buffers.ShapeName[size_t(i)].isEmpty())
            ++count;
    // Blanks are not counted but still take their place: "A", "", "B" gives two entries, "A" and
    // the blank.
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << buffers.ShapeName[size_t(i)];
    return names;
}

QStringList ImportStblSection(const StblIn& buffers, SectionData& section, RangeEndsRef ends)
{
    SectionLines& lines = section.Lines;
    EraseSectionData(lines, ends);

    copyLine(lines, KindGround, buffers.Tikei, buffers.TikeiCnt, nullptr, nullptr);
    const int strata = std::min<int>({std::max<int>(buffers.TisouLineCnt, 0), StblMaxStrataLines,
                                      int(buffers.Tisou.size())});
    for (int s = 0; s < strata; ++s) {
        // A line without a count becomes empty but keeps its slot, so the strata after it are not
        // renumbered.
        const int count = s < int(buffers.TisouPointCnt.size()) ? buffers.TisouPointCnt[size_t(s)] : 0;
        copyLine(lines, KindFirstStratum + s, buffers.Tisou[size_t(s)], count, nullptr, nullptr);
    }
    copyLine(lines, KindSlip, buffers.Suberi, buffers.SuberiCnt, &buffers.SuberiType, &lines.SuberimenKeijyou);

    double xmin = StblCoordinateLimit, ymin = StblCoordinateLimit;
    double xmax = -StblCoordinateLimit, ymax = -StblCoordinateLimit;
    for (int kind = 0; kind < LineKindCount; ++kind) {
        const int count = std::clamp<int>(lines.ZahyouCount[size_t(kind)], 0, PointCount);
        for (int i = 0; i < count; ++i) {
            const typZAHYOU& p = lines.Zahyou(i, kind);
            xmin = std::min(xmin, p.X);
            xmax = std::max(xmax, p.X);
            ymin = std::min(ymin, p.Y);
            ymax = std::max(ymax, p.Y);
        }
    }

    typDRAWRANGE& r = section.DrawRange;
    r.GridStepX = r.GridStepY = 10;
    r.LabelStepX = r.LabelStepY = 20;
    r.GridOn = r.AxisOn = 1;
    bounds(xmin, xmax, 10, r.XMin, r.XMax);
    bounds(ymin, ymax, 10, r.YMin, r.YMax);
    RoundDrawRange(r);
    ClearTisouDoshitu(lines);
    return StblRegionNames(buffers);
}

} // namespace section

} // namespace tervan
