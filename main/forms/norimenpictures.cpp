#include "main/forms/norimenpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace tervan {

namespace {

constexpr int Width = 150;
constexpr int Height = 84;

// A ground line falling to the right with a bend in the middle, in the
// picture's pixels.
const std::array<QPointF, 5> Ground = {QPointF(6, 14), QPointF(44, 26), QPointF(78, 44), QPointF(112, 56),
                                       QPointF(144, 74)};

QPixmap blank()
{
    QPixmap pm(Width, Height);
    pm.fill(Qt::white);
    return pm;
}

void drawGround(QPainter& p)
{
    p.setPen(QPen(QColor(110, 80, 40), 2));
    QPolygonF line;
    for (const QPointF& pt : Ground)
        line << pt;
    p.drawPolyline(line);
}

void drawEnd(QPainter& p, const QPointF& at)
{
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(Qt::blue);
    p.drawEllipse(at, 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
}

QPointF along(const QPointF& a, const QPointF& b, double t)
{
    return a + (b - a) * t;
}

} // namespace

QPixmap NorimenHaniPicture(int picture)
{
    if (picture < 1 || picture > 4)
        return QPixmap();
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawGround(p);
    const bool followsGround = picture >= 3;
    const bool excluded = picture == 2 || picture == 4;
    const QPointF upper = Ground[1];
    const QPointF lower = Ground[3];
    // The range in red: the chord, or the ground points between the ends.
    p.setPen(QPen(Qt::red, 4));
    if (followsGround)
        p.drawPolyline(QPolygonF{Ground[1], Ground[2], Ground[3]});
    else
        p.drawLine(upper, lower);
    if (excluded) {
        // The excluded ends in grey over the range.
        p.setPen(QPen(QColor(150, 150, 150), 5));
        const QPointF a = followsGround ? Ground[2] : lower;
        p.drawLine(upper, along(upper, a, 0.4));
        const QPointF b = followsGround ? Ground[2] : upper;
        p.drawLine(lower, along(lower, b, 0.4));
    }
    drawEnd(p, upper);
    drawEnd(p, lower);
    return pm;
}

QPixmap NorimenHaitiPicture(int picture)
{
    if (picture < 1 || picture > 5)
        return QPixmap();
    const int method = picture - 1;
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF upper(20, 16);
    const QPointF lower(130, 70);
    p.setPen(QPen(QColor(110, 80, 40), 2));
    p.drawLine(upper, lower);
    drawEnd(p, upper);
    drawEnd(p, lower);
    // Three anchors at equal spacing, shifted towards the end they start from.
    const double start = method == 0 ? 0.2 : (method == 1 || method == 3) ? 0.12 : 0.28;
    p.setPen(QPen(Qt::darkGreen, 2));
    for (int i = 0; i < 3; ++i) {
        const QPointF head = along(upper, lower, start + 0.3 * i);
        p.drawLine(head, head + QPointF(-14, 10));
    }
    if (method == 0)
        return pm;
    // The start distance, measured from the upper or the lower end.
    const bool fromUpper = method == 1 || method == 3;
    const QPointF from = fromUpper ? upper : lower;
    const QPointF first = along(upper, lower, fromUpper ? start : start + 0.6);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(from + QPointF(4, -6), first + QPointF(4, -6));
    p.setPen(Qt::black);
    p.drawText(QRectF(72, 2, 76, 20), Qt::AlignRight, method <= 2 ? QStringLiteral("m") : QStringLiteral("× 間隔"));
    return pm;
}

} // namespace tervan
