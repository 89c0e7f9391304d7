#pragma once
// The single slip circle: the slip surface replaced by the arc of a circle
// (centre and radius) between two of its crossings with the ground line,
// written as three points coded 1 (first crossing, middle of the arc,
// second crossing). More than three crossings let the user choose the arc.
//
// The window's part (the slip-surface grid, the redraw, the red marker of a
// failed search and the arc list) goes through TanenkoView; its default
// does nothing and cancels the list.

#include "main/section/sectiondata.h"

#include <cstdint>
#include <vector>

namespace tervan {

namespace section {

inline constexpr int MaxCircleCrossings = 100;
inline constexpr int16_t ShapeCircleE = 1; // 円E

// The three boxes of the circle dialog (centre X, centre Y, radius R; m), in
// the order TanenkoData keeps their values.
struct TanenkoBoxDef {
    const char* caption; // UTF-8
    double minimum;
    double maximum;
    const char* format;
};
inline constexpr TanenkoBoxDef TanenkoBoxes[3] = {{"中心　Ｘ", -9999, 9999, "###0.000"},
                                                   {"中心　Ｙ", -9999, 9999, "###0.000"},
                                                   {"半径　Ｒ", -9999, 9999, "###0.000"}};

class TanenkoView {
public:
    virtual ~TanenkoView() = default;
    virtual void clearSlipGrid() {}
    // Rows 1..3 of the slip-surface grid: X, Y and the shape name "円E".
    virtual void fillSlipGrid(const std::vector<typZAHYOU>&) {}
    virtual void redraw() {}
    // The centre as a red dot and the circle in red.
    virtual void drawFailedCircle(double /*cx*/, double /*cy*/, double /*r*/) {}
    // The arcs of crossings (1, 2), (3, 4), ...; true and the chosen row
    // (1-based) after OK, false after cancel.
    virtual bool chooseArc(const std::vector<double>& /*xs*/, const std::vector<double>& /*ys*/, int16_t& /*row*/)
    {
        return false;
    }
};

struct CircleCrossings {
    int16_t result = 0; // 0 fewer than two, 1 exactly two, 2 more than two
    std::vector<typZAHYOU> points;
};

// The crossings of the circle with the ground line, in the order of the
// ground line (at most 100; a crossing at a ground point and a tangent
// point are listed twice).
CircleCrossings FindCircleCrossings(double cx, double cy, double r, const SectionLines& lines);

// After the circle dialog's OK with the values x, y, r (vb::UnsetDouble for
// an empty box): empties the slip surface, keeps the values in tanenko and,
// when all three are given, writes the arc.
void ApplyTanenko(double x, double y, double r, SectionLines& lines, TanenkoArray& tanenko, TanenkoView& view);

} // namespace section

} // namespace tervan
