#pragma once
// Picking on the section drawing: the nearest stored point of a line or of
// every other line, the point selection with mouse input off and the mouse
// state that tells a click from a drag on a zoomed drawing. (The slope-range
// end-point pick is in slopeendpick.h.) Everything here works on the section
// data and on values handed in, so the window stays thin and the rules are
// tested without it.

#include "main/section/sectiondata.h"

#include <cstdint>

namespace tervan {

namespace section {

// A section value rounded to 0.001 m as picking stores it: Int(v × 1000 + 0.5) / 1000.
double roundToMillimetre(double v);

// Index of the stored point of the line kind nearest to (x, y), or -1 for an
// empty line; x and y become that point (unchanged for an empty line). Of
// equal distances the lowest index wins.
int16_t GetNearestPoint(const SectionLines& lines, int16_t kind, double& x, double& y);

// (x, y) becomes the nearest stored point of any line kind other than
// currentKind; unchanged when no other line has points. Of equal distances
// the lowest line kind wins, within a line the lowest index.
void GetNearestPointAll(const SectionLines& lines, int16_t currentKind, double& x, double& y);

// Point selection with mouse input off: the first point i of the line with
// |Xi − px| < 1 and |Yi − py| < 1 (m), or -1.
int16_t findSelectedPoint(const SectionLines& lines, int16_t kind, double px, double py);

// The mouse on the drawing: down, move and up in drawing units. A drag with
// the button held on a zoomed drawing is no click.
struct MouseClickState {
    bool IsMouseDown = false;
    float DownX = 0;
    float DownY = 0;
    bool IsClick = true;

    void down(float x, float y);
    void move(float x, float y, int16_t zoomCount);
};

// What a mouse-up does, in the order of its checks: on the soil-class tab
// without a pending zoom nothing (the mouse-down state stays set); a Shift
// click with mouse input on the input side picks the nearest point of another
// line and ends there; otherwise the right button opens the pop-up menu, or,
// without a pending zoom, a click on the input side picks at the pointer; a
// pending zoom zooms at the pointer; then the button counts as released.
struct MouseUpInput {
    int button = 1;          // 1 left, 2 right
    int shift = 0;           // 1 = Shift alone
    int tab = 0;             // input tab 0..4
    bool zoomPending = false;
    bool inputSide = true;
    bool mouseInput = false; // "マウス入力" checked
};
struct MouseUpResult {
    bool nearestPick = false; // GetNearestPointAll, then DRAW_Picture_Aria
    bool popupMenu = false;
    bool pick = false;        // DRAW_Picture_Aria at the pointer
    bool zoom = false;
    bool release = false;     // IsMouseDown false, default mouse pointer

    bool operator==(const MouseUpResult&) const = default;
};
MouseUpResult mouseUp(const MouseUpInput& in, MouseClickState& state);

} // namespace section

} // namespace tervan
