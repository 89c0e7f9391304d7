#pragma once
// The vector drawing surface that the section drawing and every other
// drawing of the section window draw on, in drawing units of the surface's
// own coordinate system.
//
// The surface works like a drawing control with properties: pen, brush and
// text settings are state that stays until it is set again (also across
// clear()); the drawing operations use the state as it is when they run. A
// text is drawn by setting it, a polygon by setting its corner text. A line
// ends at the surface's current point, from which the next one-point line
// starts; circles, arcs, texts and polygons leave the current point alone.
//
// Colours are Windows colour values 0x00BBGGRR; 0x8000000F is the system
// colour of button faces. Pen styles are the Windows pen styles (0 solid,
// 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 solid inside the
// outline); brush style 0 fills, any other code leaves the inside empty.
// Arc angles are radians, counter-clockwise from +X of the coordinate system,
// and reach the surface as the caller gives them: the arc runs from the start
// angle counter-clockwise to the end angle, through angle 0 when the end
// angle is the smaller.
//
// The surface is headless; RecordingSurface keeps what is drawn, and
// painterreplay.h puts a recording on a QPainter, a PNG or an SVG file.

#include <QList>
#include <QString>

#include <cstdint>

namespace draw {

using Colour = uint32_t;

inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Cyan = 0xFFFF00;
inline constexpr Colour ButtonFace = 0x8000000F;

inline constexpr int32_t PenSolid = 0;
inline constexpr int32_t PenDash = 1;
inline constexpr int32_t PenDot = 2;
inline constexpr int32_t PenDashDot = 3;
inline constexpr int32_t PenDashDotDot = 4;
inline constexpr int32_t PenNone = 5;
inline constexpr int32_t PenInsideFrame = 6;

inline constexpr int32_t BrushSolid = 0;
inline constexpr int32_t BrushNone = 1;

// Text alignment codes: where the text stands relative to its position.
inline constexpr int32_t AlignLeftTop = 0;     // the position is the text's top-left corner
inline constexpr int32_t AlignRightBottom = 1; // the text ends at the position and stands on it
inline constexpr int32_t AlignCentre = 2;      // the text is centred on the position

// The rectangle of drawing units that fills the surface: Left and Top are the
// coordinates at the surface's top-left corner, Width and Height the extents
// to its right and bottom edges. A negative Height makes Y grow upwards.
struct CoordinateSystem {
    double Left = 0;
    double Width = 1000;
    double Top = 0;
    double Height = 1000;

    bool operator==(const CoordinateSystem&) const = default;
};

struct PenState {
    Colour Color = Black;
    double Width = 0; // drawing units; 0 is the thinnest line the device draws
    int32_t Style = PenSolid;

    bool operator==(const PenState&) const = default;
};

struct BrushState {
    Colour Color = White;
    int32_t Style = BrushSolid;

    bool operator==(const BrushState&) const = default;
};

struct TextState {
    Colour Color = Black;
    int32_t Align = AlignLeftTop;
    float Size = 10; // drawing units: the height of a line of text
    double X = 0;
    double Y = 0;

    bool operator==(const TextState&) const = default;
};

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    // Erases the whole drawing; the settings stay.
    void clear();

    // The coordinate system, as four properties set one by one.
    void setScaleLeft(double v);
    void setScaleWidth(double v);
    void setScaleTop(double v);
    void setScaleHeight(double v);
    const CoordinateSystem& coordinates() const { return coords_; }

    void setPenColor(Colour c) { pen_.Color = c; }
    void setPenWidth(double w) { pen_.Width = w; }
    void setPenStyle(int32_t s) { pen_.Style = s; }
    void setBrushColor(Colour c) { brush_.Color = c; }
    void setBrushStyle(int32_t s) { brush_.Style = s; }
    void setTextColor(Colour c) { text_.Color = c; }
    void setTextAlign(int32_t a) { text_.Align = a; }
    void setTextSize(float size) { text_.Size = size; }
    void setTextX(double x) { text_.X = x; }
    void setTextY(double y) { text_.Y = y; }
    const PenState& pen() const { return pen_; }
    const BrushState& brush() const { return brush_; }
    const TextState& text() const { return text_; }
    // The colour behind the drawing.
    Colour backColor() const { return White; }

    // Draws text at the text position.
    void setText(const QString& text);
    // Line from the current point to (x, y).
    void line(double x, double y);
    // Line from (x1, y1) to (x2, y2). A line from a point to itself draws
    // nothing and only moves the current point there.
    void line(double x1, double y1, double x2, double y2);
    double currentX() const { return curX_; }
    double currentY() const { return curY_; }
    // Circle of radius r around (x, y), outlined with the pen, filled with the brush.
    void circle(double x, double y, double r);
    // Arc of the circle of radius r around (x, y) from angle a1 to angle a2
    // (radians, counter-clockwise), drawn with the pen only.
    void arc(double x, double y, double r, double a1, double a2);
    // Closed polygon from corner text "x y x y ... " (whole drawing units,
    // each number followed by one blank), outlined with the pen and filled
    // with the brush. A text that is not such a list draws nothing.
    void setPolygon(const QString& corners);

protected:
    // What a surface does with each operation; the state is the surface's own.
    virtual void onClear() = 0;
    virtual void onCoordinates(const CoordinateSystem& coords) = 0;
    virtual void onLine(double x1, double y1, double x2, double y2) = 0;
    virtual void onCircle(double x, double y, double r) = 0;
    virtual void onArc(double x, double y, double r, double a1, double a2) = 0;
    virtual void onText(const QString& text) = 0;
    virtual void onPolygon(const QString& corners) = 0;

private:
    CoordinateSystem coords_;
    PenState pen_;
    BrushState brush_;
    TextState text_;
    double curX_ = 0;
    double curY_ = 0;
};

// The corners of a polygon text as x, y pairs; false (and no corners) when
// the text holds anything but whole numbers or an odd count of them.
bool parsePolygonCorners(const QString& corners, QList<int32_t>* values);

} // namespace draw
