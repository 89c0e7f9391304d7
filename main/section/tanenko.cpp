#include "main/section/tanenko.h"

#include "main/section/planegeometry.h"

#include "platform/msg/messagebox.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vbnum.h"

namespace tervan {

namespace section {

namespace {

void emptySlip(SectionLines& lines)
{
    lines.ZahyouCount[KindSlip] = 0;
    for (int i = 0; i <= PointUpper; ++i) {
        lines.Zahyou(i, KindSlip) = {};
        lines.SuberimenKeijyou[i] = 0;
    }
}

// The arc from a to b of the circle: both crossings and the circle's point in
// the direction of the chord's middle.
std::vector<typZAHYOU> writeArc(SectionLines& lines, double cx, double cy, double r, const typZAHYOU& a,
                                const typZAHYOU& b)
{
    const typZAHYOU m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const typZAHYOU mid = GetPointOnLine({cx, cy, m.X, m.Y}, r);
    // Kept to the millimetre, as the grid shows them and the project file
    // gives them back, so a reopened project draws the same slip surface.
    auto mm = [](const typZAHYOU& p) { return typZAHYOU{vb::RoundByDigits(p.X, 3), vb::RoundByDigits(p.Y, 3)}; };
    const std::vector<typZAHYOU> pts{mm(a), mm(mid), mm(b)};
    lines.ZahyouCount[KindSlip] = 3;
    for (int i = 0; i < 3; ++i) {
        lines.Zahyou(i, KindSlip) = pts[i];
        lines.SuberimenKeijyou[i] = ShapeCircleE;
    }
    return pts;
}

void failed(double cx, double cy, double r, TanenkoView& view)
{
    view.drawFailedCircle(cx, cy, r);
    msg::MsgBox(QStringLiteral("半径が足りない(もしくは範囲を超えた)か、地表面との交点が2点見つからなかったため、") +
                    QChar(13) + QStringLiteral("すべり面が決定しませんでした。") + QChar(13) + QChar(13) +
                    QStringLiteral("[単円弧の設定]を見直して下さい。"),
                msg::vbExclamation);
}

} // namespace

CircleCrossings FindCircleCrossings(double cx, double cy, double r, const SectionLines& lines)
{
    CircleCrossings found;
    const ArcRec circle{cx, cy, r, 0, 360};
    const int n = std::min<int>(lines.ZahyouCount[KindGround], PointCount);
    for (int i = 0; i + 1 < n; ++i) {
        const typZAHYOU p = lines.Zahyou(i, KindGround);
        const typZAHYOU q = lines.Zahyou(i + 1, KindGround);
        typZAHYOU a, b;
        const int16_t k = GetArcCross(circle, {p.X, p.Y, q.X, q.Y}, a, b);
        if (k >= 1 && static_cast<int>(found.points.size()) < MaxCircleCrossings)
            found.points.push_back(a);
        if (k == 2 && static_cast<int>(found.points.size()) < MaxCircleCrossings)
            found.points.push_back(b);
        if (static_cast<int>(found.points.size()) >= MaxCircleCrossings)
            break;
    }
    const std::size_t count = found.points.size();
    found.result = count < 2 ? 0 : count == 2 ? 1 : 2;
    return found;
}

void ApplyTanenko(double x, double y, double r, SectionLines& lines, TanenkoArray& tanenko, TanenkoView& view)
{
    view.clearSlipGrid();
    emptySlip(lines);
    tanenko = {x, y, r};
    if (x == vb::UnsetDouble || y == vb::UnsetDouble || r == vb::UnsetDouble)
        return;

    CircleCrossings c = FindCircleCrossings(x, y, r, lines);
    if (c.points.size() == 3) {
        c.result = 1;
        c.points.resize(2);
    }

    int first = 0, second = 1; // the arc's crossings, 0-based
    if (c.result == 2) {
        if (c.points.size() % 2 == 1)
            c.points.pop_back();
        std::vector<double> xs, ys;
        for (const typZAHYOU& p : c.points) {
            xs.push_back(p.X);
            ys.push_back(p.Y);
        }
        writeArc(lines, x, y, r, c.points.front(), c.points.back());
        view.redraw();
        int16_t row = 0;
        const bool chosen = view.chooseArc(xs, ys, row);
        emptySlip(lines);
        if (!chosen || row < 1 || 2 * row > static_cast<int>(c.points.size())) {
            view.redraw();
            return;
        }
        first = 2 * row - 2;
        second = 2 * row - 1;
    }

    // An arc needs two crossings that lie apart: a tangent point or a ground
    // point listed twice gives none.
    if (c.result == 0 || c.points[first] == c.points[second]) {
        failed(x, y, r, view);
        view.redraw();
        return;
    }
    view.fillSlipGrid(writeArc(lines, x, y, r, c.points[first], c.points[second]));
    view.redraw();
}

} // namespace section

} // namespace tervan
