#pragma once
// Picking on the section drawing: the nearest stored point of a line or of
// every other line, the point selection with mouse input off, the slope-range
// end-point pick (clicked on the drawing or typed into the range dialog's
// grid) and the mouse state that tells a click from a drag on a zoomed
// drawing. Everything here works on the section data and on values handed in;
// what it changes in the range dialog goes through RangePickTarget, so the
// window and the dialog stay thin and the rules are tested without them.

#include "main/section/sectiondata.h"

#include <QString>

#include <array>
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

// The messages of the slope-range pick (information icon, OK only).
inline const QString MsgNotGroundPoint = QStringLiteral("地表面座標にない座標が入力されました。もう一度入力して下さい。");
inline const QString MsgEndsOverlap = QStringLiteral("上端点と下端点は重なってはいけません。");
inline const QString MsgEndsExchanged = QStringLiteral("上端点と下端点を入替えます。");

// What the slope-range pick reads and changes in the range dialog. Rows are
// the dialog grid's: 1 the upper end point, 2 the lower end point, 3 the
// slope length; columns 1 X, 2 Y.
class RangePickTarget {
public:
    virtual ~RangePickTarget() = default;
    virtual int currentRange() const = 0; // list index of CmbNorimen
    virtual int activeRow() const = 0;
    virtual int activeColumn() const = 0;
    virtual void setCell(int column, int row, double value) = 0;
    virtual void clearCell(int column, int row) = 0;
    virtual void moveActiveCell(int column, int row) = 0;
    virtual void SetPointBackColor(int newRow, int oldRow) = 0;
    virtual void SetDataNorinaga(int range) = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual void redraw() = 0; // ALL_Redraw
};

// The working end points of the ranges being edited and the two "picked
// since the last clear" flags.
struct RangePickState {
    vb::Grid<int16_t, 2, SlopeRanges::RangeCount>* NoriIdxWk = nullptr; // (end, range), 1-based ground point
    std::array<bool, 2>* NoriPointSet = nullptr;
};

// One slope-range pick at the section point (px, py). typed: the values were
// typed into the dialog's grid and must equal a ground point exactly (in
// single precision); otherwise a click with the tolerance t in metres.
// slopeFallsRight searches the ground points from the last to the first.
void pickRangeEnd(const SectionLines& lines, RangePickState state, RangePickTarget& target, double px, double py,
                  bool typed, double tolerance, bool slopeFallsRight);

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
