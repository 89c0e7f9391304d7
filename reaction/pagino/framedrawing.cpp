/*
 * Draws a slope frame on a surface scaled to 1000 by 1000 units: beam section at upper right, plan
 * at upper left, notes below. DrawPaginoFrame checks the beam size, sets the scale, then runs the
 * section first because only that step can still refuse the data. The helpers share the surface's
 * pen, brush and text settings, so each drawing step depends on what the previous one left set.
 * Sizes arrive as text: spans in metres, section sizes in millimetres.
 */
#include "reaction/pagino/framedrawing.h"

#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kovo {

namespace {

using pagino::PaginoData;

constexpr draw::Colour BeamColour = 0x404040;
constexpr draw::Colour BarColour = 0x000000;
constexpr draw::Colour StirrupColour = 0xC00000;  // blue
constexpr draw::Colour DimColour = 0x008000;      // green
constexpr draw::Colour AnchorColour = 0x0000C0;   // red
constexpr float TextSize = 20;

// The drawing areas (surface units).
constexpr double PlanLeft = 20, PlanTop = 90, PlanSide = 460;
constexpr double SectLeft = 520, SectTop = 90, SectSide = 400;
constexpr double NotesTop = 640;
constexpr double LineStep = 32;

// A blank field counts as 0, which the callers then read as not given.
double number(const QString& text)
{
    return text.trimmed().isEmpty() ? 0.0 : vb::Val(text);
}

void text(draw::DrawSurface& s, double x, double y, const QString& t, int32_t align = draw::AlignLeftTop,
          draw::Colour colour = draw::Black)
{
    // Leaving early keeps the surface's text settings unchanged when there is nothing to print.
    if (t.isEmpty())
        return;
    s.setTextColor(colour);
    s.setTextAlign(align);
    s.setTextSize(TextSize);
    s.setTextX(x);
    s.setTextY(y);
    s.setText(t);
}

// Drawn as four lines, so the outline is never filled, whatever brush is set.
void rect(draw::DrawSurface& s, double x1, double y1, double x2, double y2)
{
    s.line(x1, y1, x2, y1);
    s.line(x2, y1, x2, y2);
    s.line(x2, y2, x1, y2);
    s.line(x1, y2, x1, y1);
}

QString mm(double v)
{
    return vb::CStr(v);
}

// One direction of the plan: anchor positions along it (m, from the first
// anchor) and the arm beyond the outer anchors.
struct Axis {
    // A span of 4 gives an arm of 2 and a length of 8. Without a span the arm is 1 and the length
    // 2, so length() is never 0 and can be used as a divisor.
    bool hasSpan = false;
    double span = 0;
    double arm = 0;
    double length() const { return span + 2 * arm; }
};

Axis axisOf(const QString& spanText)
{
    Axis a;
    // A negative span is treated like a missing one.
    a.span = std::max(0.0, number(spanText));
    a.hasSpan = a.span > 0;
    // The arm beyond the outer anchor is drawn at half a span (1 m without
    // a span): the drawing shows the arrangement, the spans carry sizes.
    a.arm = a.hasSpan ? a.span / 2 : 1.0;
    return a;
}

// Both directions share one scale, so the proportions hold: the longer axis gets 460 - 160 = 300
// units. Spans of 4 m and 3 m have lengths 8 and 6, which gives 37.5 units per metre.
void drawPlan(draw::DrawSurface& s, const PaginoData& d, double bMm, double holeMm)
{
    const Axis h = axisOf(d.HorizontalSpan);
    const Axis v = axisOf(d.VerticalSpan);
    // Room is left on the left for the vertical span text.
    const double scale = (PlanSide - 160) / std::max(h.length(), v.length());
    const double cx = PlanLeft + PlanSide / 2;
    const double cy = PlanTop + PlanSide / 2;
    // Anchor positions, centred on the plan.
    const std::vector<double> xs = h.hasSpan ? std::vector<double>{-h.span / 2, h.span / 2} : std::vector<double>{0};
    const std::vector<double> ys = v.hasSpan ? std::vector<double>{-v.span / 2, v.span / 2} : std::vector<double>{0};
    // Half the beam width, from millimetres to metres to units: 500 mm at 37.5 units per metre
    // gives 9.375. The minimum of 1 keeps a narrow beam visible when the spans are long.
    const double half = std::max(1.0, bMm / 1000 * scale / 2);

    text(s, PlanLeft, PlanTop - 36, QStringLiteral("平面図"));
    s.setPenColor(BeamColour);
    s.setPenStyle(draw::PenSolid);
    s.setPenWidth(0);
    // Horizontal beams, one per anchor row; vertical beams, one per column.
    for (double y : ys) {
        const double py = cy + y * scale;
        rect(s, cx - h.length() / 2 * scale, py - half, cx + h.length() / 2 * scale, py + half);
    }
    for (double x : xs) {
        const double px = cx + x * scale;
        rect(s, px - half, cy - v.length() / 2 * scale, px + half, cy + v.length() / 2 * scale);
    }
    // Anchor points at the crossings.
    s.setPenColor(AnchorColour);
    s.setBrushColor(AnchorColour);
    s.setBrushStyle(draw::BrushSolid);
    // The minimum of 3 units also marks the anchors when the hole diameter is blank and holeMm is
    // 0.
    const double r = std::max(3.0, holeMm / 1000 * scale / 2);
    for (double y : ys)
        for (double x : xs)
            s.circle(cx + x * scale, cy + y * scale, r);
    // Span dimensions.
    s.setPenColor(DimColour);
    if (h.hasSpan) {
        // The line sits 20 units below the lower ends of the vertical beams, clear of the plan.
        const double y = cy + v.length() / 2 * scale + 20;
        s.line(cx + xs.front() * scale, y, cx + xs.back() * scale, y);
        text(s, cx, y + 4, QStringLiteral("横梁スパン ") + d.HorizontalSpan + QStringLiteral("m"), draw::AlignCentre,
             DimColour);
    }
    if (v.hasSpan) {
        const double x = cx - h.length() / 2 * scale - 20;
        s.line(x, cy + ys.front() * scale, x, cy + ys.back() * scale);
        text(s, x - 4, cy, QStringLiteral("縦梁スパン"), draw::AlignRightBottom, DimColour);
        text(s, x - 4, cy + TextSize + 4, d.VerticalSpan + QStringLiteral("m"), draw::AlignRightBottom, DimColour);
    }
}

// Returns false before anything of the section is drawn when the bars do not fit. b and h must be
// above 0, as DrawPaginoFrame ensures: the scale divides by the larger one, and the clamp of the
// depth needs an upper bound not below 0.
bool drawSection(draw::DrawSurface& s, const PaginoData& d, double b, double h, QString* reason)
{
    // The larger side fills 400 - 80 = 320 units, so 300 × 400 mm is drawn at 0.8 units per
    // millimetre and centred across the area.
    const double scale = (SectSide - 80) / std::max(b, h);
    const double left = SectLeft + (SectSide - b * scale) / 2;
    const double top = SectTop + 20;
    const double depth = std::clamp(number(d.EffectiveDepth), 0.0, h);
    const int n = std::max(0, int(number(d.BarCount)));
    const double phi = std::max(0, int(d.BarDiameter));
    const double phiw = d.HasStirrup ? std::max(0, int(d.StirrupDiameter)) : 0.0;
    const double cover = std::max(0.0, number(d.SideCover));
    // Distance from the beam's side to the centre of the outermost bar: cover 50, stirrup 10 and
    // half of a 20 mm bar give 70.
    const double edge = cover + phiw + phi / 2;
    // The bar centres must be at least one diameter apart. With b = 300, edge = 70 and 20 mm bars,
    // 160 mm remain between the outer centres: 9 bars sit 20 mm apart and fit, 10 bars need 17.8
    // mm and are refused. The n > 1 test guards the division.
    if (n > 0 && phi > 0 && (b - 2 * edge < 0 || (n > 1 && (b - 2 * edge) / (n - 1) < phi))) {
        if (reason)
            *reason = QStringLiteral("主鉄筋が断面に納まりません。");
        return false;
    }

    text(s, SectLeft, SectTop - 36, QStringLiteral("梁断面図"));
    s.setPenColor(BeamColour);
    s.setPenWidth(0);
    rect(s, left, top, left + b * scale, top + h * scale);
    if (d.HasStirrup && phiw > 0) {
        // The inset runs to the centre line of the stirrup, half its diameter inside the cover.
        const double inset = cover + phiw / 2;
        // The lower leg passes just under the bars but never leaves the cover. With h = 400, depth
        // 320, a 20 mm bar, a 10 mm stirrup and cover 50, it lies at 335, above the limit of 345.
        const double bottom = std::min(h - inset, depth + phi / 2 + phiw / 2);
        s.setPenColor(StirrupColour);
        rect(s, left + inset * scale, top + inset * scale, left + (b - inset) * scale, top + bottom * scale);
    }
    s.setPenColor(BarColour);
    s.setBrushColor(BarColour);
    s.setBrushStyle(draw::BrushSolid);
    for (int i = 0; i < n && phi > 0; ++i) {
        // A single bar goes in the middle, which also avoids dividing by 0. Otherwise i = 0 lands
        // on edge and i = n - 1 on b - edge.
        const double x = n == 1 ? b / 2 : edge + (b - 2 * edge) * i / (n - 1);
        // The minimum radius of 1.5 units keeps thin bars visible in a large section.
        s.circle(left + x * scale, top + depth * scale, std::max(1.5, phi / 2 * scale));
    }
    // Dimensions: b below, h on the left, d on the right.
    s.setPenColor(DimColour);
    const double below = top + h * scale + 16;
    s.line(left, below, left + b * scale, below);
    text(s, left + b * scale / 2, below + 4, QStringLiteral("b=") + mm(b), draw::AlignCentre, DimColour);
    const double lx = left - 16;
    s.line(lx, top, lx, top + h * scale);
    text(s, lx - 4, top + h * scale / 2, QStringLiteral("h=") + mm(h), draw::AlignRightBottom, DimColour);
    // An effective depth of 0 means none was given, so its dimension is left out.
    if (depth > 0) {
        const double rx = left + b * scale + 16;
        s.line(rx, top, rx, top + depth * scale);
        text(s, rx + 4, top + depth * scale / 2, QStringLiteral("d=") + mm(depth), draw::AlignLeftTop, DimColour);
    }
    return true;
}

// The frame notes go in the right column and the anchor notes in the left. Frame material,
// strength, main bars, stirrups and cover are printed even when blank; lap length, hole diameter
// and the anchor notes appear only when filled.
void drawNotes(draw::DrawSurface& s, const PaginoData& d)
{
    QStringList frame;
    frame << QStringLiteral("枠材　　　　：") + d.FrameMaterial << QStringLiteral("設計基準強度：") + d.ConcreteStrength;
    QString bars = QStringLiteral("主鉄筋　　　：") + d.BarName;
    if (!d.BarCount.isEmpty())
        bars += QStringLiteral(" × ") + d.BarCount + QStringLiteral("本");
    if (!d.BarPitch.isEmpty())
        bars += QStringLiteral("（ピッチ ") + d.BarPitch + QStringLiteral("mm）");
    frame << bars;
    if (d.HasStirrup) {
        QString st = QStringLiteral("スターラップ：") + d.StirrupName;
        if (!d.StirrupPitch.isEmpty())
            st += QStringLiteral(" @") + d.StirrupPitch + QStringLiteral("mm");
        frame << st;
    } else {
        frame << QStringLiteral("スターラップ：なし");
    }
    frame << QStringLiteral("側面かぶり　：") + d.SideCover + QStringLiteral("mm");
    if (!d.LapLength.isEmpty())
        frame << QStringLiteral("重ね継手長　：") + d.LapLength + QStringLiteral("mm");
    if (!d.HoleDiameter.isEmpty())
        frame << QStringLiteral("孔径　　　　：φ") + d.HoleDiameter + QStringLiteral("mm");
    // At most seven lines result, the last at 640 + 6 × 32 = 832, still inside the surface's 1000
    // units.
    for (int i = 0; i < frame.size(); ++i)
        text(s, SectLeft, NotesTop + i * LineStep, frame[i]);

    // The table holds pointers into d, not copies, so it must not outlive this call.
    const std::pair<const char*, const QString*> anchor[] = {
        {"材料", &d.KouzaiText},     {"テンドン", &d.TendonText},         {"傾角", &d.KeikakuText},
        {"削孔径", &d.SakukouText}, {"設計アンカー力", &d.AncRyokuText}, {"のり面勾配", &d.KoubaiText}};
    // The counter advances only for printed lines, so a blank value leaves no gap.
    int line = 0;
    for (const auto& [label, value] : anchor) {
        if (value->isEmpty())
            continue;
        text(s, PlanLeft, NotesTop + line * LineStep, QString::fromUtf8(label) + QStringLiteral("：") + *value);
        ++line;
    }
}

} // namespace

bool DrawPaginoFrame(const PaginoData& data, draw::DrawSurface& surface, QString* reason)
{
    const double b = number(data.BeamWidth);
    const double h = number(data.BeamHeight);
    // This refusal comes before clear(), so the previous drawing stays on the surface. The negated
    // comparison also turns away a NaN.
    if (!(b > 0) || !(h > 0)) {
        if (reason)
            *reason = QStringLiteral("梁の幅と高さがないため作図できません。");
        return false;
    }
    // The drawing areas are fixed numbers for a 0 to 1000 scale, so the scale must be set before
    // anything is drawn.
    surface.clear();
    surface.setScaleLeft(0);
    surface.setScaleWidth(1000);
    surface.setScaleTop(0);
    surface.setScaleHeight(1000);
    surface.setBrushStyle(draw::BrushNone);
    text(surface, 500, 30, QStringLiteral("法枠　作図"), draw::AlignCentre);
    if (!drawSection(surface, data, b, h, reason)) {
        // The title is already on the surface by now; clearing again keeps a refused frame from
        // leaving a partial drawing.
        surface.clear();
        return false;
    }
    // drawSection leaves a solid brush behind, so it is reset before the plan's beams are drawn.
    surface.setBrushStyle(draw::BrushNone);
    drawPlan(surface, data, b, number(data.HoleDiameter));
    drawNotes(surface, data);
    return true;
}

} // namespace kovo
