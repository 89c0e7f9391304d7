#pragma once
// A drawing surface that keeps what is drawn since the last clear(), one
// operation after another with the settings each one used. The section
// window shows it (the drawing view replays it on every paint), the picture
// and print output replay it, and tests compare its text dump.
//
// dump() gives the coordinate system on the first line, then one line per
// operation:
//   line x1 y1 x2 y2 pen=<colour>/<width>/<style>
//   circle x y r=<r> pen=... brush=<colour>/<style>
//   arc x y r=<r> a=<a1>..<a2> pen=...
//   text x y "<text>" color=<colour> align=<code> size=<size>
//   polygon "<corners>" pen=... brush=...
// Colours print as 8 hex digits (0x00BBGGRR), numbers with at most four
// decimals, without trailing zeros and without a minus before a zero.

#include "draw/drawsurface.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace draw {

struct DrawOp {
    enum class Kind : uint8_t { Line, Circle, Arc, Text, Polygon };

    Kind kind = Kind::Line;
    // line x1 y1 x2 y2; circle x y r; arc x y r a1 a2; text x y
    std::array<double, 5> v{};
    PenState pen;
    BrushState brush;
    TextState text;
    QString str; // the text, or the polygon's corners
};

class RecordingSurface : public DrawSurface {
public:
    const std::vector<DrawOp>& ops() const { return ops_; }

    QString dump() const;
    QStringList dumpLines() const;
    static QString dumpCoordinates(const CoordinateSystem& coords);
    static QString dumpOp(const DrawOp& op);

    // Called at the first change of the drawing or of its coordinate system
    // after changeShown() (the drawing view asks for a repaint, and says so
    // when it has painted), so a redraw of thousands of operations asks once.
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }
    void changeShown() { changePending_ = false; }

protected:
    void onClear() override;
    void onCoordinates(const CoordinateSystem& coords) override;
    void onLine(double x1, double y1, double x2, double y2) override;
    void onCircle(double x, double y, double r) override;
    void onArc(double x, double y, double r, double a1, double a2) override;
    void onText(const QString& text) override;
    void onPolygon(const QString& corners) override;

private:
    DrawOp& add(DrawOp::Kind kind);
    void changed()
    {
        if (changed_ && !changePending_) {
            changePending_ = true;
            changed_();
        }
    }

    std::vector<DrawOp> ops_;
    std::function<void()> changed_;
    bool changePending_ = false;
};

// The stable number text of the dump.
QString dumpNumber(double v);
QString dumpColour(Colour c);

} // namespace draw
