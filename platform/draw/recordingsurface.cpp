/*
 * Builds a list of drawing operations from the surface's calls and turns that list into text. A
 * drawing handler appends an operation through add(), copies in its numbers and the settings in
 * force at that moment, and calls changed() last, because the change handler may run inside that
 * call and must find the operation complete. The dump functions only read the list, along with the
 * surface's current coordinate system.
 */
#include "draw/recordingsurface.h"

#include <cmath>

namespace draw {

QString dumpNumber(double v)
{
    // Half of the fourth decimal: a smaller value such as -0.00003 would be formatted as "-0.0000"
    // and end up as "-0".
    if (std::fabs(v) < 0.00005)
        return QStringLiteral("0");
    QString s = QString::number(v, 'f', 4);
    // Four decimals are always printed, so the point stops this loop: 100 goes from "100.0000" to
    // "100." and then to "100".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

QString dumpColour(Colour c)
{
    // toUpper() applies to the digits alone, so the prefix keeps its small x, as in 0x8000000F.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

namespace {

QString penText(const PenState& p)
{
    return QStringLiteral("pen=%1/%2/%3").arg(dumpColour(p.Color), dumpNumber(p.Width)).arg(p.Style);
}

QString brushText(const BrushState& b)
{
    return QStringLiteral("brush=%1/%2").arg(dumpColour(b.Color)).arg(b.Style);
}

} // namespace

QString RecordingSurface::dumpCoordinates(const CoordinateSystem& c)
{
    return QStringLiteral("coords left=%1 width=%2 top=%3 height=%4")
        .arg(dumpNumber(c.Left), dumpNumber(c.Width), dumpNumber(c.Top), dumpNumber(c.Height));
}

QString RecordingSurface::dumpOp(const DrawOp& op)
{
    const auto n = [&op](int i) { return dumpNumber(op.v[i]); };
    switch (op.kind) {
    case DrawOp::Kind::Line:
        return QStringLiteral("line %1 %2 %3 %4 %5").arg(n(0), n(1), n(2), n(3), penText(op.pen));
    case DrawOp::Kind::Circle:
        return QStringLiteral("circle %1 %2 r=%3 %4 %5").arg(n(0), n(1), n(2), penText(op.pen), brushText(op.brush));
    case DrawOp::Kind::Arc:
        return QStringLiteral("arc %1 %2 r=%3 a=%4..%5 %6").arg(n(0), n(1), n(2), n(3), n(4), penText(op.pen));
    case DrawOp::Kind::Text:
        return QStringLiteral("text %1 %2 \"%3\" color=%4 align=%5 size=%6")
            .arg(n(0), n(1), op.str, dumpColour(op.text.Color))
            .arg(op.text.Align)
            .arg(dumpNumber(op.text.Size));
    case DrawOp::Kind::Polygon:
        return QStringLiteral("polygon \"%1\" %2 %3").arg(op.str, penText(op.pen), brushText(op.brush));
    }
    return QString();
}

QStringList RecordingSurface::dumpLines() const
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(ops_.size()) + 1);
    lines.append(dumpCoordinates(coordinates()));
    for (const DrawOp& op : ops_)
        lines.append(dumpOp(op));
    return lines;
}

QString RecordingSurface::dump() const
{
    return dumpLines().join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The reference holds only until the next append, which may move the list's storage, so a caller
// fills the operation at once.
DrawOp& RecordingSurface::add(DrawOp::Kind kind)
{
    DrawOp& op = ops_.emplace_back();
    op.kind = kind;
    return op;
}

void RecordingSurface::onClear()
{
    ops_.clear();
    changed();
}

void RecordingSurface::onCoordinates(const CoordinateSystem&)
{
    // The system is not stored as an operation: a dump shows the one in force when it is made.
    changed();
}

void RecordingSurface::onLine(double x1, double y1, double x2, double y2)
{
    DrawOp& op = add(DrawOp::Kind::Line);
    op.v = {x1, y1, x2, y2, 0};
    op.pen = pen();
    changed();
}

void RecordingSurface::onCircle(double x, double y, double r)
{
    DrawOp& op = add(DrawOp::Kind::Circle);
    op.v = {x, y, r, 0, 0};
    op.pen = pen();
    op.brush = brush();
    changed();
}

void RecordingSurface::onArc(double x, double y, double r, double a1, double a2)
{
    DrawOp& op = add(DrawOp::Kind::Arc);
    op.v = {x, y, r, a1, a2};
    op.pen = pen();
    changed();
}

void RecordingSurface::onText(const QString& s)
{
    DrawOp& op = add(DrawOp::Kind::Text);
    // The position comes from the text settings, not from arguments, so it must be set before the
    // text is drawn.
    op.v = {text().X, text().Y, 0, 0, 0};
    op.text = text();
    op.str = s;
    changed();
}

void RecordingSurface::onPolygon(const QString& corners)
{
    // The corners stay in their string form, and v keeps its zeros.
    DrawOp& op = add(DrawOp::Kind::Polygon);
    op.pen = pen();
    op.brush = brush();
    op.str = corners;
    changed();
}

} // namespace draw
