#pragma once
// The working copy of the slope ranges and the rules that edit it.
//
// The stored ranges (SlopeRanges, sectiondata.h) belong to the project: the
// automatic design lays its anchors by them. The range dialog "配置のり面指定"
// and the section drawing work on a copy with the suffix Wk, which OK copies
// back; Cancel only takes back the end points (and their line type) that the
// stored ranges had. The most anchors per range are not part of the copy:
// the dialog keeps its own array (MaxAncWk).
//
// End points are 1-based numbers of ground-line points, 0 = not set.

#include "main/section/sectiondata.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tervan {

namespace section {

struct SlopeRangesWork {
    static constexpr int RangeCount = SlopeRanges::RangeCount;

    vb::Grid<int16_t, 2, RangeCount> NoriIdxWk;      // (0 upper / 1 lower end, range)
    vb::Grid<double, RangeCount, 5> NoriPichWk;      // (range, method): start value of methods 1..4
    std::array<int16_t, RangeCount> NoriHaitiTypeWk{};
    std::array<int16_t, RangeCount> NoriJyogaiFlgWk{};
    vb::Grid<double, 3, RangeCount> NoriJyogaiLenWk; // (0 upper, 1 lower excluded, 2 remaining; range)
    std::array<int16_t, RangeCount> NoriLineTypeWk{};
    std::array<QString, RangeCount> NoriMemoWk;

    // Whether the upper (0) and the lower (1) end of the current range was
    // picked or typed since the ranges were last cleared; the pair check of
    // a pick runs only when both are.
    std::array<bool, 2> NoriPointSet{};

    // Every end point to 0 and both pick flags cleared (a new project,
    // "全削除").
    void clearEndPoints();

    bool operator==(const SlopeRangesWork&) const = default;
};

using MaxAncArray = std::array<int16_t, SlopeRanges::RangeCount>;

// Copies ranges 0..9 of the stored settings into the working copy: end
// points, start values of methods 1..4 (column 0 stays), method, exclusion
// flag and all three lengths, line type and memo. Entry 10 stays.
void LoadNorimenWorkData(const SlopeRanges& stored, SlopeRangesWork& wk);

// True when one of the ranges 0..9 of the working copy has both end points.
bool HasNorimenRange(const SlopeRangesWork& wk);

// Range n back to "not set" in the working copy: line type 0, no end
// points, no exclusion (the remaining length stays), empty memo, method 4
// with start values 0, 0, 0.5, 0.5, no limit on the anchors.
void ClearNoriData(SlopeRangesWork& wk, MaxAncArray& maxAncWk, int n);

// The check before OK, ranges 0..9 in order, the first failure wins:
//   4  a range with an end point after a range without both ends (set
//      ranges must be the first ones, without gaps; a range with one end
//      fails at its own turn)
//   2  a negative remaining length
//   3  a placement method 1..4 without its start value
//   0  everything passes (also when no range is set at all)
int16_t CheckNoriData(const SlopeRangesWork& wk);
// The warning shown for a result of CheckNoriData; empty for 0.
QString CheckNoriMessage(int16_t result);

// OK: ranges 0..9 of the working copy and the most anchors into the stored
// settings; the excluded and remaining lengths only where the exclusion flag
// is set (0 otherwise).
void CommitNoriData(const SlopeRangesWork& wk, const MaxAncArray& maxAncWk, SlopeRanges& stored);

// Cancel: every stored end point that is set goes back into the working
// copy, together with its range's line type; everything else stays as
// edited.
void RestoreNoriDataOnCancel(const SlopeRanges& stored, SlopeRangesWork& wk);

// The slope length of range n (single precision): for line type 0 the
// straight distance of the two end points, otherwise the sum of the ground
// segments between them, each to 0.001 m; 0 when an end is not set.
float SlopeRangeLength(const SectionLines& lines, const SlopeRangesWork& wk, int n);

// The gradient of a range in degrees, one decimal: the direction from the
// lower to the upper end point, folded so that a range rising to the left
// shows the same value as its mirror image (0 horizontal, 90 vertical).
double GetNoriKoubai(const typZAHYOU& upper, const typZAHYOU& lower);

} // namespace section

} // namespace tervan
