#include "platform/reportrender/pagepainter.h"

#include "platform/reportrender/fontaliases.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

namespace reportrender {
namespace {

using ::report::HAlign;
using ::report::LineStyle;
using ::report::Overflow;
using ::report::PageItem;
using ::report::TextStyle;
using ::report::VAlign;

constexpr double UnitsPerPoint = 2540.0 / 72.0; // 0.01 mm per point

QPen pen(double width, LineStyle style)
{
    QPen p(Qt::black);
    p.setWidthF(width); // 0: the thinnest line the device draws
    p.setCosmetic(width <= 0);
    p.setCapStyle(Qt::FlatCap);
    switch (style) {
    case LineStyle::Solid:
        break;
    case LineStyle::Dash:
        p.setStyle(Qt::DashLine);
        break;
    case LineStyle::Dot:
        p.setStyle(Qt::DotLine);
        break;
    }
    return p;
}

// A font whose size is given in page units (0.01 mm), for a painter that
// draws in page units.
QFont pageFont(const TextStyle& s, double pointSize, const QPaintDevice* device)
{
    QFont f = font(s.face, 1);
    const double dpi = device ? device->logicalDpiY() : 96;
    f.setPointSizeF(std::max(0.01, pointSize * UnitsPerPoint * 72.0 / dpi));
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setUnderline(s.underline);
    f.setKerning(false);
    return f;
}

// A line cut where it turns from digits to other characters and back.
// Shaped beside Latin or Greek letters ("x=12", "(φ=26.565°)"), the CJK faces
// give digits alternate glyphs that no character maps to, so a PDF reader
// could neither copy nor find them; digits shaped on their own keep the
// glyphs of their characters, and look the same in every context.
QStringList digitRuns(const QString& line)
{
    QStringList runs;
    int start = 0;
    for (int i = 1; i <= line.size(); ++i) {
        if (i == line.size() || line[i].isDigit() != line[i - 1].isDigit()) {
            runs << line.mid(start, i - start);
            start = i;
        }
    }
    return runs;
}

// The width of a line drawn run by run.
double advance(const QFontMetricsF& fm, const QString& line)
{
    double w = 0;
    for (const QString& run : digitRuns(line))
        w += fm.horizontalAdvance(run);
    return w;
}

// Characters that never open a line: closing brackets and punctuation stay
// with the character before them.
bool closesALine(QChar c)
{
    static const QString closing = QStringLiteral(")]}）］｝〕〉》」』】、。，．,.・：；:;！？!?ー々");
    return closing.contains(c);
}

// Breaks text into lines no wider than width, between characters (Japanese
// texts have no blanks to break at).
QStringList wrapLines(const QString& text, const QFontMetricsF& fm, double width)
{
    QStringList out;
    for (const QString& para : text.split(u'\n')) {
        QString line;
        for (const QChar c : para) {
            if (!line.isEmpty() && advance(fm, line + c) > width) {
                // A closing mark takes the last character of the line along,
                // so that it does not stand alone at the start of the next.
                QString carried;
                if (closesALine(c) && line.size() > 1) {
                    carried = line.right(1);
                    line.chop(1);
                }
                out << line;
                line = carried;
            }
            line += c;
        }
        out << line;
    }
    return out;
}

void paintText(const PageItem& it, const TextPlacement& t, QPainter& painter)
{
    painter.save();
    if (it.style.overflow == Overflow::Clip)
        painter.setClipRect(it.box, Qt::IntersectClip);
    painter.setFont(t.font);
    painter.setPen(Qt::black);
    const QFontMetricsF fm(t.font, painter.device());
    for (int i = 0; i < t.lines.size(); ++i) {
        QPointF at(t.lineRects[i].left(), t.lineRects[i].top() + fm.ascent());
        for (const QString& run : digitRuns(t.lines[i])) {
            painter.drawText(at, run);
            at.rx() += fm.horizontalAdvance(run);
        }
    }
    painter.restore();
}

// Pictures are read once and kept: a preview draws the same page again on
// every scroll.
const QImage* rasterPicture(const QString& file)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.insert(file, QImage(file));
    return it->isNull() ? nullptr : &*it;
}

QRectF fitted(const QSizeF& size, const QRectF& box)
{
    if (size.isEmpty())
        return box;
    const QSizeF s = size.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2, s.width(), s.height());
}

void paintPicture(const PageItem& it, QPainter& painter)
{
    if (it.text.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(it.text);
        if (svg.isValid()) {
            svg.render(&painter, fitted(svg.defaultSize(), it.box));
            return;
        }
    } else if (const QImage* img = rasterPicture(it.text)) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitted(img->size(), it.box), *img);
        painter.restore();
        return;
    }
    // Unreadable: a crossed frame marks the place.
    painter.save();
    painter.setPen(pen(0, LineStyle::Solid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(it.box);
    painter.drawLine(it.box.topLeft(), it.box.bottomRight());
    painter.drawLine(it.box.topRight(), it.box.bottomLeft());
    painter.restore();
}


const QString& raisedDigits()
{
    static const QString raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻");
    return raised;
}

// An exponent: a few digits, raised digits or a minus ("2", "³", "-6", "６"),
// set small and raised by its layout.
bool looksLikeExponent(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 3)
        return false;
    for (const QChar c : t)
        if (!c.isDigit() && !raisedDigits().contains(c) && c != u'-' && c != QChar(0x2212))
            return false;
    return true;
}

// A text that opens with a raised digit ("² / 6 = ", "³)"): the exponent of
// the value or unit printed before it.
bool opensWithRaisedDigit(const QString& text)
{
    return !text.isEmpty() && raisedDigits().contains(text.front());
}

bool overlapsVertically(const QRectF& a, const QRectF& b)
{
    return a.top() < b.bottom() && b.top() < a.bottom();
}

// The base of a superscript: the text whose box ends where the exponent's
// box begins, on the same line; an exponent of digits is set smaller and
// higher than its base, a raised glyph ("²") opens a text of its own.
// Layouts give the exponent a box of its own at the end of the base's box,
// while the base's text (a value centred in its field) may end well short
// of it.
int baseOf(const ::report::Page& page, int script, const QList<TextPlacement>& placed)
{
    const PageItem& s = page.items[script];
    if (s.kind != PageItem::Text || placed[script].lineRects.size() != 1)
        return -1;
    const bool raisedGlyph = opensWithRaisedDigit(s.text);
    if (!raisedGlyph && !looksLikeExponent(s.text))
        return -1;
    constexpr double Adjacent = 60; // 0.6 mm between the two boxes at most
    int best = -1;
    double bestGap = 0;
    for (int i = 0; i < page.items.size(); ++i) {
        const PageItem& b = page.items[i];
        if (i == script || b.kind != PageItem::Text || b.text.trimmed().isEmpty() || placed[i].lineRects.isEmpty())
            continue;
        if (!overlapsVertically(s.box, b.box))
            continue;
        if (!raisedGlyph && (s.style.size > b.style.size * 0.8 || s.box.center().y() >= b.box.center().y()))
            continue;
        const double gap = s.box.left() - b.box.right();
        if (gap < -1 || gap > Adjacent)
            continue;
        if (best < 0 || gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

} // namespace

TextPlacement placeText(const PageItem& it, const QPaintDevice* device)
{
    QString text = it.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (it.style.face == QLatin1String("MT Extra"))
        text.replace(u'l', QString::fromUcs4(U"\u2113"));
    const QRectF box = it.box;
    const double pad = std::min(30.0, box.width() / 10);
    const double width = box.width() - 2 * pad;
    double size = it.style.size;
    QFont f = pageFont(it.style, size, device);
    QStringList lines = text.split(u'\n');

    auto measure = [&](const QFont& font, const QStringList& ls, double& w, double& h) {
        const QFontMetricsF fm(font, const_cast<QPaintDevice*>(device));
        w = 0;
        for (const QString& l : ls)
            w = std::max(w, advance(fm, l));
        h = fm.height() * ls.size();
    };
    double w = 0, h = 0;
    if (it.style.overflow == Overflow::Wrap) {
        for (int i = 0; i < 12; ++i) {
            lines = wrapLines(text, QFontMetricsF(f, const_cast<QPaintDevice*>(device)), width);
            measure(f, lines, w, h);
            if (h <= box.height() || size < it.style.size * 0.4)
                break;
            size *= 0.9;
            f = pageFont(it.style, size, device);
        }
    } else if (it.style.overflow == Overflow::Shrink) {
        measure(f, lines, w, h);
        const double factor = std::min(w > width ? width / w : 1.0, h > box.height() ? box.height() / h : 1.0);
        if (factor < 1) {
            size *= std::max(0.3, factor);
            f = pageFont(it.style, size, device);
        }
    }
    measure(f, lines, w, h);
    const QFontMetricsF fm(f, const_cast<QPaintDevice*>(device));

    TextPlacement out;
    out.font = f;
    out.pointSize = size;
    out.lines = lines;
    double y = box.top();
    switch (it.style.valign) {
    case VAlign::Top:
        break;
    case VAlign::Middle:
        y += (box.height() - h) / 2;
        break;
    case VAlign::Bottom:
        y += box.height() - h;
        break;
    }
    for (const QString& line : lines) {
        const double lw = advance(fm, line);
        double x = box.left() + pad;
        if (it.style.align == HAlign::Center)
            x = box.center().x() - lw / 2;
        else if (it.style.align == HAlign::Right)
            x = box.right() - pad - lw;
        const QRectF r(x, y, lw, fm.height());
        out.lineRects << r;
        out.extent = out.extent.isNull() ? r : out.extent.united(r);
        y += fm.height();
    }
    return out;
}

QList<TextPlacement> placeTexts(const ::report::Page& page, const QPaintDevice* device)
{
    QList<TextPlacement> placed;
    placed.reserve(page.items.size());
    for (const PageItem& it : page.items)
        placed << (it.kind == PageItem::Text ? placeText(it, device) : TextPlacement());
    // An exponent is drawn against the end of its base's last line, not
    // where its own box happens to start.
    QList<std::pair<int, double>> moves;
    for (int i = 0; i < page.items.size(); ++i) {
        const int base = baseOf(page, i, placed);
        if (base < 0)
            continue;
        const QRectF line = placed[base].lineRects.back();
        if (line.right() < placed[i].lineRects.front().left())
            moves.append({i, line.right() - placed[i].lineRects.front().left()});
    }
    for (const auto& [i, dx] : moves) {
        placed[i].lineRects.front().translate(dx, 0);
        placed[i].extent.translate(dx, 0);
    }
    return placed;
}

void paintPage(const ::report::Page& page, QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.translate(target.topLeft());
    painter.scale(target.width() / page.paper.width(), target.height() / page.paper.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QList<TextPlacement> placed = placeTexts(page, painter.device());
    for (int i = 0; i < page.items.size(); ++i) {
        const PageItem& it = page.items[i];
        switch (it.kind) {
        case PageItem::Frame:
            painter.setPen(pen(it.width, it.line));
            painter.setBrush(it.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(it.fill)));
            painter.drawRect(it.box);
            break;
        case PageItem::Line:
            painter.setPen(pen(it.width, it.line));
            painter.drawLine(it.from, it.to);
            break;
        case PageItem::Picture:
            paintPicture(it, painter);
            break;
        case PageItem::Text:
            paintText(it, placed[i], painter);
            break;
        }
    }
    painter.restore();
}

} // namespace reportrender
