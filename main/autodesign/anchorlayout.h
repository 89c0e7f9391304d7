#pragma once
// The anchor layout of one pattern on the slope section: the slope ranges are
// walked in order, each takes as many rows as its usable length holds at the
// pattern's vertical spacing (at most its own limit and the stages still to
// place), the rows are set out from the range's lower end by its placement
// method, and every anchor axis is cast from its head until it crosses the
// slip surface and then the anchorage ground plus the insertion margin.
//
// The layout reads the section (the ground line, the slip surface and the
// anchorage ground as the window generated them), the stored slope ranges,
// the conditions of the automatic design and the reaction-structure kind; it
// keeps references to them, so they must outlive it and must not change while
// a pattern is laid out. Everything it finds goes into the LayoutState the
// caller hands in; the layout itself keeps no state between patterns.
//
// Error numbers it sets (a later one replaces an earlier one): 3 the ranges
// cannot hold every stage, 4 an anchor axis misses the slip surface or the
// anchorage ground (the row is left out), 7 the attachment deviation of a
// range that receives rows is above the limit (the rows are still laid).

#include "main/autodesign/autocalcconditions.h"
#include "main/autodesign/enginetypes.h"
#include "main/section/sectiondata.h"
#include "main/section/slideshape.h"

#include <cstdint>
#include <vector>

namespace tervan {

namespace section {
class StblIn;
} // namespace section

namespace autodesign {

// 180 - angle to a whole degree, halves to even: the inclination of an anchor
// cast towards -X, as a direction below the horizontal from +X.
double MirrorAngle(double angle);

// True for an odd number (also a negative one).
bool IsOdd(int16_t n);

class AnchorLayout : public AutoLayoutStep {
public:
    // slopeFlag: the section window's slope-direction switch (IsRightDown of
    // the section when it drew the ranges). hanType: the reaction-structure
    // kind, the library's kind + 1.
    AnchorLayout(const section::SectionLines& lines, const section::SlopeRanges& ranges,
                 const section::StblIn& shapes, bool slopeFlag, const AutoCalcConditions& conditions,
                 int16_t hanType);

    // Lays out every row of the pattern, range 0 first; returns the head
    // labels ("1" for the highest head) and whether fewer rows than stages
    // were laid.
    LayoutOutcome SetAnchorHaichi(const PatternValues& pattern, LayoutState& state, int16_t& errNo) override;

    // Fits rows into range `range` of kind "単線" (straight chord) or
    // "連続線" (along the ground line) and places them; `remaining` is the
    // count of stages still to place, `offset` the start offset of the
    // range's method and `margin` the room kept for the reaction structure.
    // Returns the stages still to place afterwards.
    int16_t HaichiTansen(const PatternValues& pattern, int16_t remaining, double offset, double margin, int range,
                         LayoutState& state, int16_t& errNo) const;
    int16_t HaichiRenzokusen(const PatternValues& pattern, int16_t remaining, double offset, double margin,
                             int range, LayoutState& state, int16_t& errNo) const;

    // Length between ground points point1 and point2 (1-based): the chord for
    // a "単線" range, the sum of the ground pieces between them otherwise.
    double GetNorimenLength(int point1, int point2, int range) const;

    // Casts one anchor axis from the head (x, y) in the direction angle
    // `angle` (degrees below the horizontal from +X; the mirrored inclination
    // for a slope facing right) and records the row. `inclination` is the
    // pattern's inclination, used for the arcs of the slip surface and the
    // anchorage ground.
    void SetAnchorLine(double x, double y, double angle, double inclination, LayoutState& state,
                       int16_t& errNo) const;

    // The length kept free at the far end (methods 1-4) or at both ends
    // (method 0) of range `range` for the reaction structure, at vertical
    // spacing `tateKankaku` and start offset `offset`.
    double GetHanryokuMargin(int range, double offset, double tateKankaku) const;

private:
    struct Crossing {
        section::typZAHYOU point;
        double slope = 0; // inclination of the crossed line (°)
    };

    // Shared fitting of both range kinds: the row count taken, the free ends
    // and the range's records. `usable` is the range length less both
    // exclusions; `offsetToUpper` says whether a start offset belongs to the
    // "上端点" end.
    int16_t fitRows(const PatternValues& pattern, int16_t remaining, double usable, double offset, double margin,
                    int range, bool offsetToUpper, LayoutState& state, int16_t& errNo) const;
    bool offsetToUpperEnd(int range, bool byHeight) const;
    double excludedUpper(int range) const;
    double excludedLower(int range) const;
    section::typZAHYOU groundPoint(int number) const;
    bool rangeOnGround(int range) const;
    double insertionMargin() const;

    // Where the axis meets the slip-surface or anchorage lines: the first
    // meeting point only, or all of them.
    std::vector<Crossing> crossPieces(const std::vector<section::SlidePoint>& pieces, int count,
                                      const section::typZAHYOU& head, double inclination,
                                      const section::SegRec& axis, bool firstOnly) const;
    // The anchorage ground shifted by the insertion margin into the ground.
    std::vector<section::SlidePoint> offsetAnchorage(double margin) const;
    // The anchorage pieces the axes are cast against: as generated when the
    // margin runs along the axis, else shifted by it.
    std::vector<section::SlidePoint> anchoragePieces() const;

    const section::SectionLines& lines_;
    const section::SlopeRanges& ranges_;
    const section::StblIn& shapes_;
    bool slopeFlag_;
    const AutoCalcConditions& cond_;
    int16_t hanType_;
    // The anchorage pieces of the pattern being laid out, made once for all
    // its rows; null outside SetAnchorHaichi.
    const std::vector<section::SlidePoint>* patternAnchorage_ = nullptr;
};

} // namespace autodesign

} // namespace tervan
