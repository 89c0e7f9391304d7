/*
 * Plays a recording's operations onto a QPainter, scaling drawing units to a target rectangle.
 * replay() builds one Mapping, walks the operations in order and groups consecutive lines; on
 * raster devices texts and small circles are copied from prepared images, while other devices
 * receive them as text and shapes. Shapes and texts share the painter's pen, so replay() and
 * TextPainter tell each other when it has changed. The PNG and SVG writers prepare a device and
 * call replay().
 */
#include "draw/painterreplay.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <QStaticText>
#include <QSvgGenerator>

#include <cmath>
#include <numbers>

namespace draw {

QColor toQColor(Colour c)
{
    // Must come before the high-bit test, because ButtonFace has that bit too and would turn
    // black.
    if (c == ButtonFace)
        return QColor(192, 192, 192);
    if (c & 0x80000000u)
        return QColor(0, 0, 0);
    // Red sits in the low byte: 0xFF0000 gives QColor(0, 0, 255), which is blue.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QString labelFace()
{
    return QStringLiteral("Noto Sans CJK JP");
}

namespace {

// Drawing units to the painter's coordinates.
class Mapping {
public:
    Mapping(const CoordinateSystem& c, const QRectF& target)
        : c_(c), t_(target)
    {
        // A zero extent gives scale 0 instead of a division by zero; that axis then collapses onto
        // the target's left or top edge.
        sx_ = c.Width != 0 ? target.width() / c.Width : 0;
        sy_ = c.Height != 0 ? target.height() / c.Height : 0;
    }

    // With Top 1000, Height -1000 and a target 500 high, sy_ is -0.5: y = 1000 lands on the top
    // edge and y = 0 lands 500 below it.
    QPointF map(double x, double y) const { return {t_.left() + (x - c_.Left) * sx_, t_.top() + (y - c_.Top) * sy_}; }
    // Lengths drop the sign, so an axis that runs backwards still gives positive radii, pen widths
    // and text sizes.
    double sizeX(double d) const { return d * std::fabs(sx_); }
    double sizeY(double d) const { return d * std::fabs(sy_); }
    // +1 when counter-clockwise in drawing units is counter-clockwise on the
    // device (one axis reversed against the device's Y-down), else -1.
    double turn() const { return (sx_ > 0) == (sy_ < 0) ? 1.0 : -1.0; }

private:
    CoordinateSystem c_;
    QRectF t_;
    double sx_ = 0;
    double sy_ = 0;
};

QPen toQPen(const PenState& p, const Mapping& m)
{
    if (p.Style == PenNone)
        return QPen(Qt::NoPen);
    const double px = m.sizeX(p.Width);
    // Qt draws a pen of width 0 one device pixel wide under any transform, so lines that would
    // scale below 1 stay visible. The width follows the horizontal scale only.
    QPen pen(toQColor(p.Color), px < 1.0 ? 0.0 : px);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (p.Style) {
    case PenDash:
        pen.setStyle(Qt::DashLine);
        break;
    case PenDot:
        pen.setStyle(Qt::DotLine);
        // Round caps would lengthen each dot by half a pen width at both ends and eat into the
        // gaps.
        pen.setCapStyle(Qt::FlatCap);
        break;
    case PenDashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
    case PenDashDotDot:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    // PenInsideFrame and unknown style codes end up here as solid lines.
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    return pen;
}

QBrush toQBrush(const BrushState& b)
{
    if (b.Style != BrushSolid)
        return QBrush(Qt::NoBrush);
    return QBrush(toQColor(b.Color));
}

// Texts of one size share a font and their laid-out forms. On a raster
// device (a picture, the view) each text of one colour is drawn once into a
// small image and copied from there: a section repeats the same few hundred
// point numbers thousands of times, and every repaint draws them again, so
// the forms and images are kept from one replay to the next (per thread, for
// the last text size and device pixel ratio). Vector devices (SVG, printer)
// get real text.
struct TextCache {
    int pixelSize = 0;
    double ratio = 0;
    QFont font;
    QHash<QString, QStaticText> texts;
    QHash<QString, QImage> images;

    // Has to run before any lookup, since it may empty both tables and so invalidate iterators and
    // references into them. Reaching 5000 entries in either table discards everything, which
    // bounds the memory; images can outnumber texts because they are also kept by colour.
    void use(int px, double devRatio)
    {
        if (px == pixelSize && devRatio == ratio && texts.size() < 5000 && images.size() < 5000)
            return;
        pixelSize = px;
        ratio = devRatio;
        font = QFont(labelFace());
        font.setPixelSize(px);
        texts.clear();
        images.clear();
    }
};

class TextPainter {
public:
    TextPainter(bool raster, double ratio)
        : raster_(raster), ratio_(ratio)
    {
    }

    // True when the text was copied from its image (the painter's pen and
    // font are untouched).
    bool draw(QPainter& painter, const Mapping& m, const DrawOp& op)
    {
        // Shared by the TextPainters of one thread, whereas fontSet_ and the colour flags describe
        // the one painter being replayed to.
        static thread_local TextCache cache;
        // A font's pixel size must be positive, so tiny texts are held at 1.
        const int px = std::max(1, int(std::lround(m.sizeY(op.text.Size))));
        // Compared before use() overwrites the cached values. A refill forced only by the entry
        // limit builds the same font again, so the painter's font stays valid.
        if (px != cache.pixelSize || ratio_ != cache.ratio)
            fontSet_ = false;
        cache.use(px, ratio_);
        auto it = cache.texts.find(op.str);
        if (it == cache.texts.end()) {
            QStaticText st(op.str);
            // Keeps a label containing markup characters from being read as rich text.
            st.setTextFormat(Qt::PlainText);
            // Laying the text out with the cached font now makes size() below measure that font
            // and not the default one.
            st.prepare(QTransform(), cache.font);
            it = cache.texts.insert(op.str, st);
        }
        const QPointF topLeft = placed(m.map(op.v[0], op.v[1]), it->size(), op.text.Align);
        if (raster_) {
            // Whole device pixels: a copy, never a resampling.
            const QPointF at(std::round(topLeft.x() * ratio_) / ratio_, std::round(topLeft.y() * ratio_) / ratio_);
            // The position is rounded in device pixels and scaled back: at ratio 2, x = 10.3
            // becomes 20.6, then 21, then 10.5.
            painter.drawImage(at, image(cache, *it, op.str, op.text.Color));
            return true;
        }
        if (!fontSet_) {
            painter.setFont(cache.font);
            fontSet_ = true;
        }
        if (!colourSet_ || colour_ != op.text.Color) {
            painter.setPen(toQColor(op.text.Color));
            colour_ = op.text.Color;
            colourSet_ = true;
        }
        // drawStaticText takes the top-left corner, not the baseline, which is why placed() works
        // from the text's box.
        painter.drawStaticText(topLeft, *it);
        return false;
    }

    // The painter's pen is another's after a line; the caller says so.
    void penChanged() { colourSet_ = false; }

private:
    // For a text 40 by 10 at (100, 50), AlignRightBottom gives (60, 40) and AlignCentre gives (80,
    // 45). Unknown codes are treated as AlignLeftTop.
    static QPointF placed(const QPointF& at, const QSizeF& size, int32_t align)
    {
        switch (align) {
        case AlignRightBottom:
            return {at.x() - size.width(), at.y() - size.height()};
        case AlignCentre:
            return {at.x() - size.width() / 2, at.y() - size.height() / 2};
        default:
            return at;
        }
    }

    // The returned reference points into the hash and holds only until the next insertion or
    // clearing, so draw() uses it at once.
    static const QImage& image(TextCache& cache, const QStaticText& st, const QString& str, Colour colour)
    {
        // The zero character keeps text "1" in colour 23 apart from text "12" in colour 3. Size
        // and ratio need no place in the key because use() empties the table when they change.
        const QString key = str + QChar(0) + QString::number(colour);
        auto it = cache.images.find(key);
        if (it != cache.images.end())
            return *it;
        // toSize() rounds, so 30.4 could become 30; the extra pixel keeps the fraction from being
        // cut off.
        const QSize size = (st.size() * cache.ratio).toSize() + QSize(1, 1);
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(cache.ratio);
        img.fill(Qt::transparent);
        {
            // The enclosing block ends this painter before the image is copied into the hash.
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setFont(cache.font);
            p.setPen(toQColor(colour));
            p.drawStaticText(QPointF(0, 0), st);
        }
        return *cache.images.insert(key, img);
    }

    bool raster_ = false;
    double ratio_ = 1.0;
    bool fontSet_ = false;
    bool colourSet_ = false;
    Colour colour_ = 0;
};

void drawArc(QPainter& painter, const Mapping& m, const DrawOp& op)
{
    constexpr double toDeg = 180.0 / std::numbers::pi;
    double sweep = op.v[4] - op.v[3];
    // From 3π/2 to π/2 the difference is -π, which becomes π: a half turn through angle 0. Equal
    // angles give a sweep of 0, not a full circle.
    if (sweep < 0)
        sweep += 2 * std::numbers::pi;
    const QPointF c = m.map(op.v[0], op.v[1]);
    const double rx = m.sizeX(op.v[2]);
    const double ry = m.sizeY(op.v[2]);
    const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    QPainterPath path;
    // Qt counts degrees counter-clockwise as seen on the device. With both axes growing as on the
    // device, turn() is -1, so a start of 90 degrees becomes -90, below the centre, and the sweep
    // is reversed with it.
    path.arcMoveTo(box, op.v[3] * toDeg * m.turn());
    path.arcTo(box, op.v[3] * toDeg * m.turn(), sweep * toDeg * m.turn());
    // A brush left by an earlier circle or polygon would otherwise fill the area between the arc
    // and its chord.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void drawPolygon(QPainter& painter, const Mapping& m, const DrawOp& op)
{
    QList<int32_t> v;
    if (!parsePolygonCorners(op.str, &v))
        return;
    QPolygonF poly;
    poly.reserve(v.size() / 2);
    for (qsizetype i = 0; i + 1 < v.size(); i += 2)
        poly.append(m.map(v[i], v[i + 1]));
    painter.setBrush(toQBrush(op.brush));
    painter.drawPolygon(poly);
}

} // namespace

namespace {

// Point markers come by the thousand in one style: on a raster device a small
// circle is drawn once into an image and copied to every place it goes.
class CircleStamp {
public:
    static constexpr double MaxRadius = 32; // device pixels; larger circles are drawn

    explicit CircleStamp(bool raster, double ratio)
        : raster_(raster), ratio_(ratio)
    {
    }

    // Returns false when the caller has to draw the circle itself.
    bool draw(QPainter& painter, const Mapping& m, const DrawOp& op)
    {
        const double rx = m.sizeX(op.v[2]);
        const double ry = m.sizeY(op.v[2]);
        if (!raster_ || rx > MaxRadius || ry > MaxRadius)
            return false;
        // Only the latest style is kept, so alternating styles rebuild the image each time. The
        // scale needs no check, as a stamp lives for one replay with one Mapping.
        if (image_.isNull() || !(op.pen == pen_) || !(op.brush == brush_) || rx != rx_ || ry != ry_)
            make(painter, m, op, rx, ry);
        const QPointF c = m.map(op.v[0], op.v[1]);
        // half_ leads from the image's corner to the circle's centre. Rounding the corner to whole
        // device pixels keeps the copy sharp, at the cost of moving the centre by up to half a
        // pixel per axis.
        const QPointF at(std::round((c.x() - half_.x()) * ratio_) / ratio_, std::round((c.y() - half_.y()) * ratio_) / ratio_);
        painter.drawImage(at, image_);
        return true;
    }

private:
    void make(const QPainter& painter, const Mapping& m, const DrawOp& op, double rx, double ry)
    {
        pen_ = op.pen;
        brush_ = op.brush;
        rx_ = rx;
        ry_ = ry;
        const QPen pen = toQPen(op.pen, m);
        // Half the outline lies outside the radius, plus one unit for antialiased edges. Radius 5
        // with pen width 3 gives a margin of 2.5, half_ of 7.5 and, at ratio 1, an image 16 pixels
        // square.
        const double margin = std::max(1.0, pen.widthF()) / 2 + 1;
        half_ = QPointF(rx + margin, ry + margin);
        image_ = QImage((QSizeF(2 * half_.x(), 2 * half_.y()) * ratio_).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio_);
        image_.fill(Qt::transparent);
        QPainter p(&image_);
        // Taking over the hints makes a stamped circle look like one drawn directly.
        p.setRenderHints(painter.renderHints());
        p.setPen(pen);
        p.setBrush(toQBrush(op.brush));
        p.drawEllipse(half_, rx, ry);
    }

    bool raster_;
    double ratio_;
    PenState pen_;
    BrushState brush_;
    double rx_ = 0;
    double ry_ = 0;
    QPointF half_;
    QImage image_;
};

bool isRaster(const QPainter& painter)
{
    const QPaintDevice* d = painter.device();
    // A painter without a device counts as not raster.
    const int type = d ? d->devType() : 0;
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

} // namespace

void replay(const RecordingSurface& rec, QPainter& painter, const QRectF& target)
{
    const Mapping m(rec.coordinates(), target);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(target, toQColor(rec.backColor()));
    const bool raster = isRaster(painter);
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    TextPainter texts(raster, ratio);
    CircleStamp circles(raster, ratio);
    // Consecutive lines of one pen go to the painter together.
    std::vector<QLineF> lines;
    // Collected lines have not reached the painter yet, so this must run before the pen changes or
    // another kind of operation draws; otherwise they would take the wrong pen or cover later
    // shapes.
    const auto flushLines = [&] {
        if (!lines.empty()) {
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
            lines.clear();
        }
    };
    PenState lastPen;
    bool penSet = false;
    for (const DrawOp& op : rec.ops()) {
        if (op.kind != DrawOp::Kind::Line)
            flushLines();
        // Texts bring their own colour and skip this. When one is drawn as real text it replaces
        // the painter's pen, so penSet is cleared: in red line, blue text, red line, the second
        // line sets red again although lastPen still matches.
        if (op.kind != DrawOp::Kind::Text && (!penSet || !(op.pen == lastPen))) {
            flushLines();
            painter.setPen(toQPen(op.pen, m));
            lastPen = op.pen;
            penSet = true;
            texts.penChanged();
        }
        switch (op.kind) {
        case DrawOp::Kind::Line:
            lines.emplace_back(m.map(op.v[0], op.v[1]), m.map(op.v[2], op.v[3]));
            break;
        case DrawOp::Kind::Circle:
            if (!circles.draw(painter, m, op)) {
                painter.setBrush(toQBrush(op.brush));
                painter.drawEllipse(m.map(op.v[0], op.v[1]), m.sizeX(op.v[2]), m.sizeY(op.v[2]));
            }
            break;
        case DrawOp::Kind::Arc:
            drawArc(painter, m, op);
            break;
        case DrawOp::Kind::Text:
            // Copied texts leave the painter's pen as it was.
            if (!texts.draw(painter, m, op))
                penSet = false;
            break;
        case DrawOp::Kind::Polygon:
            drawPolygon(painter, m, op);
            break;
        }
    }
    // A recording that ends in lines still has them waiting here.
    flushLines();
    painter.restore();
}

bool savePng(const RecordingSurface& rec, const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        replay(rec, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image.save(path, "PNG");
}

bool saveSvg(const RecordingSurface& rec, const QString& path, const QSize& size)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    // Matching the view box to the size makes one unit in the file equal one unit of the target
    // rectangle.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter;
    // Beginning opens the output, so a path that cannot be written returns false here, before
    // anything is replayed.
    if (!painter.begin(&svg))
        return false;
    replay(rec, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return painter.end();
}

} // namespace draw
