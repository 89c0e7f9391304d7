#include "testsupport/pagelayout.h"

#include "testsupport/printedformulas.h"

#include "platform/docx/docxpackage.h"
#include "platform/report/page.h"
#include "platform/reportrender/fontaliases.h"
#include "platform/reportrender/pagepainter.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace testsupport {
namespace {

using report::Page;
using report::PageItem;

QString shortText(const QString& t)
{
    QString s = t.simplified();
    return s.size() > 40 ? s.left(40) + QStringLiteral("…") : s;
}

QString mm(double units)
{
    return QString::number(units / 100, 'f', 1);
}

void skip(LayoutCounts& c, const QString& reason)
{
    ++c.skipped[reason];
}

// The page measured: each text's lines where the painter puts them.
struct Measured {
    const PageItem* item = nullptr;
    int index = 0; // in the page's items: what is painted later lies above
    reportrender::TextPlacement place;
    QRectF ink; // the lines without the face's line gap
    QRectF box; // the item's box where the painter draws it
};

QRectF inkOf(const reportrender::TextPlacement& p)
{
    if (p.lineRects.isEmpty())
        return {};
    // The glyphs fill about the middle four fifths of a line of the CJK
    // faces; the rest is spacing that may touch the neighbour's.
    QRectF r = p.extent;
    const double gap = p.lineRects.front().height() * 0.12;
    return r.adjusted(0, gap, 0, -gap);
}

bool intersects(const QRectF& a, const QRectF& b, double tol)
{
    const double w = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return w > tol && h > tol;
}

// The length of the segment a–b strictly inside r (Liang–Barsky).
double lengthInside(QPointF a, QPointF b, const QRectF& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return 0;
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    auto clip = [&](double p, double q) {
        if (p == 0)
            return q > 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!clip(-dx, a.x() - r.left()) || !clip(dx, r.right() - a.x()) || !clip(-dy, a.y() - r.top()) ||
        !clip(dy, r.bottom() - a.y()))
        return 0;
    return std::max(0.0, t1 - t0) * std::hypot(dx, dy);
}

// A block that prints the page number: a page-number form (the whole block
// is the number), or a block with a page field among others (a title with
// the page in its corner: the number is the text the field printed).
struct NumberBlock {
    QRectF extent;
    bool whole = false;
    QString value;
};

std::optional<NumberBlock> pageNumberBlock(const report::PageBlock& b)
{
    if (b.extent.isNull())
        return std::nullopt;
    if (b.form.startsWith(QLatin1String("PG"), Qt::CaseInsensitive))
        return NumberBlock{b.extent, true, {}};
    for (const report::BlockField& f : b.fields)
        if (f.name == u"PG" || f.name == u"Page" || f.name == u"PageNo" || f.name == u"ページ")
            return NumberBlock{b.extent, b.fields.size() == 1, f.value.trimmed()};
    return std::nullopt;
}

// Where a picture lands in its box, as the painter fits it (its aspect kept,
// centred), and whether it paints every point there (a raster without
// transparency); the box itself when the file cannot be read (the painter
// marks the place with a crossed frame). Files are read once.
struct DrawnPicture {
    QRectF rect;
    bool opaque = false;
};

DrawnPicture drawnPicture(const PageItem& it)
{
    struct Info {
        QSizeF size;
        bool opaque = false;
    };
    static QHash<QString, Info> infos;
    auto found = infos.constFind(it.text);
    if (found == infos.constEnd()) {
        Info info;
        if (it.text.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer svg(it.text);
            if (svg.isValid())
                info.size = svg.defaultSize();
        } else {
            QImageReader reader(it.text);
            info.size = reader.size();
            const QImage::Format f = reader.imageFormat();
            info.opaque = info.size.isValid() && f != QImage::Format_Invalid && !QImage(1, 1, f).hasAlphaChannel();
        }
        found = infos.insert(it.text, info);
    }
    if (!found->size.isValid() || found->size.isEmpty())
        return {it.box, false};
    const QSizeF s = found->size.scaled(it.box.size(), Qt::KeepAspectRatio);
    return {QRectF(it.box.center().x() - s.width() / 2, it.box.center().y() - s.height() / 2, s.width(), s.height()),
            found->opaque};
}

// A drawn line: a rule, or one edge of a frame.
struct Stroke {
    QPointF a, b;
    double half = 0; // half the pen's width
    const PageItem* item = nullptr;
    QRectF bounds;
};

void checkStrokesAndPictures(const QString& where, const Page& page, const QList<Measured>& texts,
                             const PageLayoutOptions& o, LayoutCounts& counts, QStringList& out)
{
    QList<Stroke> strokes;
    for (const PageItem& it : page.items) {
        auto add = [&](QPointF a, QPointF b) {
            Stroke s{a, b, it.width / 2, &it, QRectF(a, b).normalized()};
            s.bounds.adjust(-s.half, -s.half, s.half, s.half);
            strokes << s;
        };
        if (it.kind == PageItem::Line) {
            if (it.from == it.to) {
                skip(counts, QStringLiteral("zero-length lines"));
                continue;
            }
            ++counts.strokes;
            add(it.from, it.to);
        } else if (it.kind == PageItem::Frame) {
            ++counts.strokes;
            const QRectF& r = it.box;
            add(r.topLeft(), r.topRight());
            add(r.topRight(), r.bottomRight());
            add(r.bottomRight(), r.bottomLeft());
            add(r.bottomLeft(), r.topLeft());
        }
    }
    const double tol = o.tolerance;
    for (const Measured& m : texts) {
        if (m.ink.isEmpty())
            continue;
        const QString t = shortText(m.item->text);
        // A line crosses the text when it runs through the glyphs more than
        // the tolerance inside their edge (a cell's rule along the edge of
        // its text's box touches at most).
        const Stroke* crossing = nullptr;
        for (const Stroke& s : strokes) {
            if (!intersects(s.bounds, m.ink, -1))
                continue;
            const double in = tol - s.half;
            if (lengthInside(s.a, s.b, m.ink.adjusted(in, in, -in, -in)) > 1) {
                crossing = &s;
                break;
            }
        }
        if (crossing)
            out << QStringLiteral("%1: %2 crosses \"%3\"")
                       .arg(where, crossing->item->kind == PageItem::Line ? QStringLiteral("a rule")
                                                                          : QStringLiteral("a frame's edge"),
                            t);
        // A filled frame painted after the text hides it.
        for (int i = m.index + 1; i < page.items.size(); ++i) {
            const PageItem& f = page.items[i];
            if (f.kind == PageItem::Frame && !f.fill.isEmpty() && intersects(f.box, m.ink, tol)) {
                out << QStringLiteral("%1: a filled frame is painted over \"%2\"").arg(where, t);
                break;
            }
        }
    }
    // Pictures: one that covers part of a text, and one larger than the
    // frame that holds it.
    for (int i = 0; i < page.items.size(); ++i) {
        const PageItem& it = page.items[i];
        if (it.kind != PageItem::Picture)
            continue;
        ++counts.pictures;
        const DrawnPicture pic = drawnPicture(it);
        const QRectF& drawn = pic.rect;
        const QString name = QFileInfo(it.text).fileName();
        for (const Measured& m : texts) {
            if (m.ink.isEmpty() || !intersects(drawn, m.ink, tol))
                continue;
            if (!drawn.adjusted(-tol, -tol, tol, tol).contains(m.ink))
                out << QStringLiteral("%1: the picture %2 covers part of \"%3\"").arg(where, name, shortText(m.item->text));
        }
        // The frame that holds it: the smallest around its centre painted
        // before it (one painted after it lies on the figure).
        int holder = -1;
        for (int k = 0; k < i; ++k) {
            const PageItem& f = page.items[k];
            if (f.kind != PageItem::Frame || !f.box.contains(drawn.center()))
                continue;
            if (holder < 0 || f.box.width() * f.box.height() < page.items[holder].box.width() * page.items[holder].box.height())
                holder = k;
        }
        if (holder < 0)
            continue;
        const PageItem& frame = page.items[holder];
        const QRectF& h = frame.box;
        const double over = std::max({h.left() - drawn.left(), drawn.right() - h.right(), h.top() - drawn.top(),
                                      drawn.bottom() - h.bottom()});
        // An opaque picture painted after its frame hides the frame's line
        // where it reaches it, even inside the box.
        const double half = std::max(frame.width, 1.0) / 2;
        if (over > tol)
            out << QStringLiteral("%1: the picture %2 runs over its frame by %3 mm").arg(where, name, mm(over));
        else if (pic.opaque && over > -half)
            out << QStringLiteral("%1: the picture %2 is painted over its frame's line").arg(where, name);
    }
}

const QString& raisedDigits()
{
    static const QString raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻");
    return raised;
}

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x3000);
}

// What an exponent stands against: a digit, a letter of a symbol or unit,
// a closing bracket ("10", "mm", "(ℓ − x)").
bool takesExponent(QChar c)
{
    const char16_t u = c.unicode();
    return c.isDigit() || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= 0x0391 && u <= 0x03C9) ||
           u == u'ℓ' || u == u')' || u == u'）' || (u >= 0xFF21 && u <= 0xFF5A);
}

// Exponents printed apart from their base: a raised digit or a superscript
// after a blank ("Td × 10　³", "N/mm ²"), and a power of ten whose exponent
// stands on the line after a blank ("× 10　６ ／ As").
QStringList exponentsApart(const QString& text, const QList<bool>& raised)
{
    QStringList out;
    QSet<qsizetype> found; // the exponents reported, by their first character
    for (qsizetype i = 1; i < text.size(); ++i) {
        const bool script = raisedDigits().contains(text[i]) || (i < raised.size() && raised[i] && !isBlank(text[i]));
        if (!script || !isBlank(text[i - 1]))
            continue;
        qsizetype b = i - 1;
        while (b > 0 && isBlank(text[b - 1]))
            --b;
        if (b > 0 && takesExponent(text[b - 1])) {
            qsizetype e = i;
            while (e < text.size() && !isBlank(text[e]) && (raisedDigits().contains(text[e]) || (e < raised.size() && raised[e])))
                ++e;
            out << text.mid(std::max<qsizetype>(0, b - 4), e - std::max<qsizetype>(0, b - 4));
            found.insert(i);
        }
    }
    static const QRegularExpression powerOnTheLine(
        QStringLiteral("[×x]\\s*10[\\s\\x{3000}]+[-−]?[0-9０-９]{1,2}(?=[\\s\\x{3000}／/)）]|$)"));
    for (auto it = powerOnTheLine.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        qsizetype digit = m.capturedEnd() - 1;
        while (digit > m.capturedStart() && !isBlank(text[digit - 1]))
            --digit;
        if (!found.contains(digit))
            out << m.captured(0);
    }
    return out;
}

// Where a measured text's glyphs begin and end on its first and last line:
// the line's rectangle less the blanks it opens or closes with.
struct InkEnds {
    double left = 0, right = 0;
    QChar first, last;
};

InkEnds inkEnds(const Measured& m, const QPaintDevice* device)
{
    const QFontMetricsF fm(m.place.font, const_cast<QPaintDevice*>(device));
    InkEnds e;
    const QString& firstLine = m.place.lines.front();
    const QString& lastLine = m.place.lines.back();
    qsizetype a = 0;
    while (a < firstLine.size() && isBlank(firstLine[a]))
        ++a;
    qsizetype b = lastLine.size();
    while (b > 0 && isBlank(lastLine[b - 1]))
        --b;
    e.left = m.place.lineRects.front().left() + fm.horizontalAdvance(firstLine.left(a));
    e.right = m.place.lineRects.back().right() - fm.horizontalAdvance(lastLine.mid(b));
    e.first = a < firstLine.size() ? firstLine[a] : QChar();
    e.last = b > 0 ? lastLine[b - 1] : QChar();
    return e;
}

// An exponent printed by a text of its own: one opening with a raised digit
// ("³", "² / 6 ＝"), or a few digits or a minus ("3", "-6", "６") set smaller
// and higher than the text before it. It must be drawn against the end of
// its base, as the painter draws one whose box adjoins the base's; one set
// further off, or after a blank, reads as a separate number. A raised digit
// after a blank inside one text ("Td × 10　³") stands apart too.
void checkSuperscripts(const QString& where, const QList<Measured>& texts, const QPaintDevice* device, double tolerance,
                       LayoutCounts& counts, QStringList& out)
{
    constexpr double UnitsPerPoint = 2540.0 / 72.0;
    QList<InkEnds> ends;
    for (const Measured& m : texts)
        ends << inkEnds(m, device);
    for (int i = 0; i < texts.size(); ++i) {
        const Measured& s = texts[i];
        for (const QString& apart : exponentsApart(s.item->text, {})) {
            ++counts.superscripts;
            out << QStringLiteral("%1: an exponent stands apart from its base in \"%2\": \"%3\"")
                       .arg(where, shortText(s.item->text), apart.simplified());
        }
        const QString body = s.item->text.trimmed();
        if (body.isEmpty() || s.place.lineRects.size() != 1)
            continue;
        const bool raisedGlyph = raisedDigits().contains(body.front());
        const bool digits = body.size() <= 3 && std::all_of(body.cbegin(), body.cend(), [](QChar c) {
            return c.isDigit() || raisedDigits().contains(c) || c == u'-' || c == QChar(0x2212);
        });
        if (!raisedGlyph && !digits)
            continue;
        // The base: the nearest text before it on its line.
        const QRectF line = s.place.lineRects.front();
        int base = -1;
        double gap = 0;
        for (int k = 0; k < texts.size(); ++k) {
            if (k == i || ends[k].last.isNull())
                continue;
            const QRectF bl = texts[k].place.lineRects.back();
            if (bl.top() >= line.bottom() || line.top() >= bl.bottom())
                continue;
            const double g = ends[i].left - ends[k].right;
            if (g < -tolerance || (base >= 0 && g >= gap))
                continue;
            base = k;
            gap = g;
        }
        const double em = base >= 0 ? texts[base].place.pointSize * UnitsPerPoint : 0;
        // The exponent of a power of ten in a text of its own, printed on
        // the line at the base's size ("× 10" and "６" read "106").
        static const QRegularExpression powerBase(QStringLiteral("[×x]\\s*10$"));
        if (!raisedGlyph && base >= 0 && gap <= 3 * em && powerBase.match(texts[base].item->text.trimmed()).hasMatch() &&
            s.place.pointSize > texts[base].place.pointSize * 0.85) {
            ++counts.superscripts;
            out << QStringLiteral("%1: the exponent \"%2\" of \"%3\" is printed on the line at its base's size")
                       .arg(where, shortText(body), shortText(texts[base].item->text));
            continue;
        }
        if (!raisedGlyph) {
            // Digits are an exponent only where they are set small and high
            // near a base that takes one.
            if (base < 0 || gap > 6 * em || !takesExponent(ends[base].last) ||
                s.place.pointSize > texts[base].place.pointSize * 0.85)
                continue;
            const QRectF baseLine = texts[base].place.lineRects.back();
            if (line.center().y() > baseLine.center().y() - 0.1 * baseLine.height())
                continue;
        }
        ++counts.superscripts;
        if (base < 0)
            out << QStringLiteral("%1: the superscript \"%2\" has no base before it").arg(where, shortText(body));
        else if (gap > 0.2 * em)
            out << QStringLiteral("%1: the superscript \"%2\" is drawn %3 mm apart from its base \"%4\"")
                       .arg(where, shortText(body), mm(gap), shortText(texts[base].item->text));
    }
}

void checkPage(int number, const Page& page, const PageLayoutOptions& o, LayoutCounts& counts, QStringList& out)
{
    QImage device(1, 1, QImage::Format_RGB32);
    QList<Measured> texts;
    const QString where = QStringLiteral("page %1").arg(number);
    // Each text where the painter draws it (an exponent against its base).
    const QList<reportrender::TextPlacement> placed = reportrender::placeTexts(page, &device);
    for (int i = 0; i < page.items.size(); ++i) {
        const PageItem& it = page.items[i];
        if (it.kind != PageItem::Text)
            continue;
        if (it.text.trimmed().isEmpty()) {
            skip(counts, QStringLiteral("blank texts"));
            continue;
        }
        Measured m;
        m.item = &it;
        m.index = i;
        m.place = placed[i];
        m.ink = inkOf(m.place);
        // An exponent the painter moves against its base is measured in its
        // box moved along; a clip still cuts it at the box it was given.
        m.box = it.box;
        const QString body = it.text.trimmed();
        if (!m.place.lineRects.isEmpty() && it.style.overflow != report::Overflow::Clip &&
            (body.size() <= 3 || (!body.isEmpty() && raisedDigits().contains(body.front())))) {
            const reportrender::TextPlacement own = reportrender::placeText(it, &device);
            if (!own.lineRects.isEmpty())
                m.box.translate(m.place.lineRects.front().left() - own.lineRects.front().left(), 0);
        }
        if (m.place.lineRects.isEmpty()) {
            skip(counts, QStringLiteral("texts not placed"));
            out << QStringLiteral("%1: \"%2\" is not placed by the painter").arg(where, shortText(it.text));
            continue;
        }
        ++counts.texts;
        texts << m;
    }
    const QRectF printable = QRectF(QPointF(0, 0), page.paper).adjusted(o.unprintable, o.unprintable, -o.unprintable,
                                                                         -o.unprintable);
    for (const Measured& m : texts) {
        const PageItem& it = *m.item;
        const QString t = shortText(it.text);
        const bool shrunk = m.place.pointSize < it.style.size - 0.05;
        if (m.place.pointSize < o.minimumPoints - 1e-6 ||
            (shrunk && m.place.pointSize < std::min(o.minimumShrunkPoints, it.style.size) - 1e-6))
            out << QStringLiteral("%1: \"%2\" prints at %3 pt (%4)")
                       .arg(where, t)
                       .arg(m.place.pointSize, 0, 'f', 1)
                       .arg(it.style.size < o.minimumPoints - 1e-6
                                ? QStringLiteral("its layout sets %1 pt").arg(it.style.size)
                                : QStringLiteral("shrunk from %1 pt to fit its box").arg(it.style.size));
        // Past its box: wider than the box, or taller by more than a line's
        // spacing (a clipped or wrapped text loses what does not fit).
        const QRectF e = m.place.extent;
        const double lineGap = m.place.lineRects.front().height() * 0.25;
        const double over = std::max(m.box.left() - e.left(), e.right() - m.box.right());
        const double overV = std::max(m.box.top() - e.top(), e.bottom() - m.box.bottom());
        if (over > o.tolerance || overV > lineGap + o.tolerance)
            out << QStringLiteral("%1: \"%2\" leaves its box by %3 mm").arg(where, t, mm(std::max(over, overV - lineGap)));
        const QRectF visible = it.style.overflow == report::Overflow::Clip ? m.ink.intersected(it.box) : m.ink;
        if (!visible.isEmpty() && !printable.contains(visible.adjusted(o.tolerance, o.tolerance, -o.tolerance, -o.tolerance)))
            out << QStringLiteral("%1: \"%2\" leaves the printable area").arg(where, t);
    }
    // Overlaps between texts, as drawn.
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            if (intersects(texts[i].ink, texts[j].ink, o.tolerance))
                out << QStringLiteral("%1: \"%2\" overlaps \"%3\"")
                           .arg(where, shortText(texts[i].item->text), shortText(texts[j].item->text));
        }
    }
    checkStrokesAndPictures(where, page, texts, o, counts, out);
    checkSuperscripts(where, texts, &device, o.tolerance, counts, out);
    // The page number and everything that is not part of its block.
    QList<NumberBlock> numberBlocks;
    for (const report::PageBlock& b : page.blocks)
        if (const auto nb = pageNumberBlock(b))
            numberBlocks << *nb;
    for (const Measured& m : texts) {
        const bool isNumber = std::any_of(numberBlocks.cbegin(), numberBlocks.cend(), [&](const NumberBlock& nb) {
            return nb.extent.contains(m.item->box.center()) &&
                   (nb.whole || (!nb.value.isEmpty() && m.item->text.trimmed() == nb.value));
        });
        if (!isNumber)
            continue;
        const QRectF clear = m.ink.adjusted(-o.pageNumberClearance, -o.pageNumberClearance, o.pageNumberClearance,
                                            o.pageNumberClearance);
        for (const PageItem& other : page.items) {
            if (&other == m.item)
                continue;
            // What the page number's own block draws (its frame, a rule)
            // lies wholly inside the block.
            const QRectF otherBox = other.kind == PageItem::Line ? QRectF(other.from, other.to).normalized() : other.box;
            bool otherInBlock = false;
            for (const NumberBlock& nb : numberBlocks)
                otherInBlock = otherInBlock || nb.extent.adjusted(-o.tolerance, -o.tolerance, o.tolerance, o.tolerance).contains(otherBox);
            if (otherInBlock)
                continue;
            QRectF r;
            if (other.kind == PageItem::Text) {
                const auto measured = std::find_if(texts.cbegin(), texts.cend(), [&](const Measured& t) { return t.item == &other; });
                if (measured == texts.cend())
                    continue;
                r = measured->ink;
            } else if (other.kind == PageItem::Line) {
                r = QRectF(other.from, other.to).normalized().adjusted(-1, -1, 1, 1);
            } else {
                r = other.box;
            }
            if (intersects(clear, r, 0)) {
                out << QStringLiteral("%1: the page number \"%2\" is not clear of \"%3\"")
                           .arg(where, shortText(m.item->text),
                                other.kind == PageItem::Text ? shortText(other.text) : QStringLiteral("a drawn line or frame"));
                break;
            }
        }
    }
}

bool isKanaOrKanji(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF);
}

QString halfWidth(const QString& in)
{
    QString s = in;
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000)
            c = u' ';
    }
    return s;
}

// Whether the digits of s are of both widths ("１．4").
bool mixesDigitWidths(const QString& s)
{
    bool half = false, full = false;
    for (const QChar c : s) {
        half = half || (c >= u'0' && c <= u'9');
        full = full || (c >= u'０' && c <= u'９');
    }
    return half && full;
}

// Heading numbers of lines in reading order; read counts the headings.
QStringList headingFindings(const QList<PrintedLine>& lines, int* read)
{
    // "1.", "1.2", "1.2.3" before Japanese text; "(1)" and "①" below them.
    static const QRegularExpression decimal(QStringLiteral("^\\s*(\\d{1,2}(?:\\.\\d{1,2}){0,3})(?:\\.\\s*|\\s+)(\\S)"));
    static const QRegularExpression paren(QStringLiteral("^\\s*\\((\\d{1,2})\\)\\s*(\\S)"));
    static const QRegularExpression chapter(QStringLiteral("^\\s*第\\s*(\\d{1,2})\\s*章"));
    static const QRegularExpression spacedNumber(QStringLiteral("(\\d)\\s*\\.\\s*(?=\\d)"));
    // "５ ． 上部…": a chapter number printed apart from its period.
    static const QRegularExpression spacedPeriod(QStringLiteral("^(\\s*\\d{1,2})\\s+\\.(?!\\d)"));
    // The number as printed, and a heading's number quoted in its title
    // ("(2) 横梁（１．４．２）").
    static const QRegularExpression rawNumber(
        QStringLiteral("^\\s*(?:第\\s*)?[(（]?\\s*([0-9０-９]{1,2}(?:\\s*[.．]\\s*[0-9０-９]{1,2})*)"));
    static const QRegularExpression quoted(
        QStringLiteral("[(（]\\s*([1-9１-９][0-9０-９]?(?:\\s*[.．]\\s*[0-9０-９]{1,2})+)\\s*[)）]"));
    QStringList out;
    QList<int> last;
    int lastParen = 0;
    int lastChapter = 0;
    // A title opens with Japanese text, or with a short Latin name glued to
    // it ("RC受圧板の断面力").
    const auto isTitle = [](const QString& line, qsizetype at) {
        qsizetype i = at;
        while (i < line.size() && i - at < 6 && line[i] >= u'A' && line[i] <= u'Z')
            ++i;
        return i < line.size() && isKanaOrKanji(line[i]);
    };
    for (const PrintedLine& pl : lines) {
        const QString& raw = pl.text;
        const QString at = pl.where.isEmpty() ? QString() : pl.where + QStringLiteral(": ");
        const auto repeated = [&](const QString& key) {
            out << QStringLiteral("%1\"%2\" repeats heading %3").arg(at, shortText(raw), key);
        };
        const auto mixed = [&](const QString& number) {
            QString digits = number;
            for (auto it = quoted.globalMatch(raw); it.hasNext();)
                digits += it.next().captured(1);
            if (mixesDigitWidths(digits))
                out << QStringLiteral("%1\"%2\" mixes full-width and half-width digits").arg(at, shortText(raw));
        };
        // "１． ４ ．１": a heading number printed in pieces.
        QString line = halfWidth(raw);
        line.replace(spacedNumber, QStringLiteral("\\1."));
        line.replace(spacedPeriod, QStringLiteral("\\1."));
        const QString number = rawNumber.match(raw).captured(1);
        if (const auto m = chapter.match(line); m.hasMatch()) {
            if (read)
                ++*read;
            const int n = m.captured(1).toInt();
            const QString key = QStringLiteral("第%1章").arg(n);
            if (n == lastChapter)
                repeated(key);
            else if (lastChapter != 0 && n != lastChapter + 1)
                out << QStringLiteral("%1\"%2\" follows chapter %3").arg(at, shortText(raw)).arg(lastChapter);
            mixed(number);
            lastChapter = n;
            last.clear();
            lastParen = 0;
            continue;
        }
        if (const auto m = decimal.match(line); m.hasMatch() && isTitle(line, m.capturedStart(2)) &&
                                                (m.captured(1).contains(u'.') || line.trimmed().startsWith(m.captured(1) + u'.'))) {
            if (read)
                ++*read;
            QList<int> h;
            for (const QString& part : m.captured(1).split(u'.'))
                h << part.toInt();
            const int k = int(h.size());
            const QString key = m.captured(1);
            if (k <= last.size() && last.mid(0, k) == h) {
                // The heading itself or one above it again.
                repeated(key);
            } else {
                // The first heading, or numbering that starts again ("1.1"
                // after a summary numbered 1 to 4; "1.1" after "1.2" falls
                // back).
                bool fine = last.isEmpty() || (h[0] != last[0] && std::all_of(h.cbegin(), h.cend(), [](int v) { return v == 1; }));
                if (!fine && k <= last.size() + 1 && last.mid(0, k - 1) == h.mid(0, k - 1)) {
                    const int before = k <= last.size() ? last[k - 1] : 0;
                    fine = h[k - 1] == before + 1;
                }
                if (!fine)
                    out << QStringLiteral("%1\"%2\" follows heading %3")
                               .arg(at, shortText(raw))
                               .arg([&] {
                                   QStringList s;
                                   for (int v : last)
                                       s << QString::number(v);
                                   return s.join(u'.');
                               }());
            }
            mixed(number);
            last = h;
            lastParen = 0;
            continue;
        }
        // An item may be titled by a product name ("(1) KTB12.7-2を使用した場合").
        const auto isItemTitle = [&](qsizetype at) {
            if (isTitle(line, at))
                return true;
            const QChar c = line[at];
            const bool latin = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
            return latin && !line.contains(u'=')
                   && std::any_of(line.cbegin() + at, line.cend(), [](QChar k) { return isKanaOrKanji(k); });
        };
        if (const auto m = paren.match(line); m.hasMatch() && isItemTitle(m.capturedStart(2))) {
            if (read)
                ++*read;
            const int n = m.captured(1).toInt();
            const QString key = QStringLiteral("(%1)").arg(n);
            // A list may start again at (1) under any heading.
            if (n == lastParen && n != 1)
                repeated(key);
            else if (n != 1 && n != lastParen + 1)
                out << QStringLiteral("%1\"%2\" follows (%3)").arg(at, shortText(raw)).arg(lastParen);
            mixed(number);
            lastParen = n;
        }
    }
    return out;
}

// ---- the .docx -----------------------------------------------------------------
//
// Lengths in points; the file's twips (1/20 pt) and EMU (1/12700 pt) are
// converted as they are read.

constexpr double EmuPerPoint = 12700;
// Overhangs and heights within this are a rounding of the word processor's.
constexpr double DocTolerance = 0.5;

QString attr(pugi::xml_node n, const char* name)
{
    return QString::fromUtf8(n.attribute(name).value());
}

bool named(pugi::xml_node n, const char* name)
{
    return std::strcmp(n.name(), name) == 0;
}

bool onOff(pugi::xml_node n)
{
    if (!n)
        return false;
    const QString v = attr(n, "w:val");
    return v.isEmpty() || v == u"1" || v == u"true" || v == u"on";
}

struct RunFont {
    QString ascii;
    QString eastAsia;
    double halfPoints = 21;
    bool bold = false;
    bool vanish = false;
    bool script = false; // superscript or subscript
    bool raised = false; // superscript
    double scale = 100;  // w:w, per cent
    double spacing = 0;  // w:spacing, points added after each character
};

void applyRPr(pugi::xml_node rpr, RunFont& f)
{
    if (!rpr)
        return;
    const pugi::xml_node fonts = rpr.child("w:rFonts");
    if (const char* a = fonts.attribute("w:ascii").value(); *a)
        f.ascii = QString::fromUtf8(a);
    if (const char* a = fonts.attribute("w:eastAsia").value(); *a)
        f.eastAsia = QString::fromUtf8(a);
    if (const char* a = rpr.child("w:sz").attribute("w:val").value(); *a)
        f.halfPoints = QString::fromUtf8(a).toDouble();
    if (rpr.child("w:b"))
        f.bold = onOff(rpr.child("w:b"));
    if (rpr.child("w:vanish"))
        f.vanish = onOff(rpr.child("w:vanish"));
    if (pugi::xml_node v = rpr.child("w:vertAlign"))
    {
        f.script = attr(v, "w:val") == u"superscript" || attr(v, "w:val") == u"subscript";
        f.raised = attr(v, "w:val") == u"superscript";
    }
    if (pugi::xml_node w = rpr.child("w:w"))
        f.scale = w.attribute("w:val").as_double(100);
    if (pugi::xml_node s = rpr.child("w:spacing"))
        f.spacing = s.attribute("w:val").as_double() / 20;
}

struct TabStop {
    double pos = 0; // from the column's left edge
    QString kind;   // left, right, center, decimal
};

struct ParaFormat {
    double left = 0, right = 0, firstLine = 0; // firstLine < 0: hanging
    double before = 0, after = 0;
    double line = 240; // twips, or 240ths of a line for "auto"
    QString lineRule = QStringLiteral("auto");
    QList<TabStop> tabs;
};

void applyPPr(pugi::xml_node ppr, ParaFormat& p)
{
    if (!ppr)
        return;
    if (pugi::xml_node ind = ppr.child("w:ind")) {
        if (ind.attribute("w:left"))
            p.left = ind.attribute("w:left").as_double() / 20;
        if (ind.attribute("w:start"))
            p.left = ind.attribute("w:start").as_double() / 20;
        if (ind.attribute("w:right"))
            p.right = ind.attribute("w:right").as_double() / 20;
        if (ind.attribute("w:end"))
            p.right = ind.attribute("w:end").as_double() / 20;
        if (ind.attribute("w:firstLine"))
            p.firstLine = ind.attribute("w:firstLine").as_double() / 20;
        if (ind.attribute("w:hanging"))
            p.firstLine = -ind.attribute("w:hanging").as_double() / 20;
    }
    if (pugi::xml_node sp = ppr.child("w:spacing")) {
        if (sp.attribute("w:before"))
            p.before = sp.attribute("w:before").as_double() / 20;
        if (sp.attribute("w:after"))
            p.after = sp.attribute("w:after").as_double() / 20;
        if (sp.attribute("w:line"))
            p.line = sp.attribute("w:line").as_double();
        if (sp.attribute("w:lineRule"))
            p.lineRule = attr(sp, "w:lineRule");
    }
    if (pugi::xml_node tabs = ppr.child("w:tabs")) {
        for (pugi::xml_node t : tabs.children("w:tab")) {
            const double pos = t.attribute("w:pos").as_double() / 20;
            const QString kind = attr(t, "w:val");
            p.tabs.erase(std::remove_if(p.tabs.begin(), p.tabs.end(), [&](const TabStop& s) { return std::abs(s.pos - pos) < 0.01; }),
                         p.tabs.end());
            if (kind != u"clear" && kind != u"bar")
                p.tabs << TabStop{pos, kind == u"start" ? QStringLiteral("left") : kind == u"end" ? QStringLiteral("right") : kind};
        }
        std::sort(p.tabs.begin(), p.tabs.end(), [](const TabStop& a, const TabStop& b) { return a.pos < b.pos; });
    }
}

// One unit of a paragraph as it is set.
struct Glyph {
    enum Kind { Char, Space, Tab, Break, PageBreak, Object };
    Kind kind = Char;
    QChar c;
    double width = 0;  // points; a tab's is found where it stands
    double height = 0; // an inline object's, or the character's size
    bool raised = false; // set as a superscript
};

bool isEastAsian(QChar c)
{
    return c.unicode() >= 0x2E80;
}

// The faces the word processor sets in fixed pitch: each half-width
// character half an em, the rest one em (Greek and the JIS symbols among
// them). Their stand-ins on this system are proportional, so they are not
// asked.
bool fixedPitch(const QString& face)
{
    return face == u"ＭＳ 明朝" || face == u"ＭＳ ゴシック" || face == u"MS Mincho" || face == u"MS Gothic";
}

double fixedPitchEms(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x7F || (u >= 0xFF61 && u <= 0xFF9F))
        return 0.5;
    if (u >= 0xA0 && u <= 0xFF) {
        static const QString jis = QStringLiteral("§¨°±´¶×÷");
        return jis.contains(c) ? 1 : 0.5;
    }
    return 1;
}

class Widths {
public:
    double of(QChar c, const QString& face, double pts, bool bold)
    {
        if (fixedPitch(face))
            return fixedPitchEms(c) * pts;
        const QString key = face + QString::number(pts) + (bold ? u'b' : u'r');
        auto it = metrics_.find(key);
        if (it == metrics_.end()) {
            if (!device_) {
                device_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
                device_->setDotsPerMeterX(2835); // 72 dpi: one pixel a point
                device_->setDotsPerMeterY(2835);
            }
            it = metrics_.insert(key, std::make_shared<QFontMetricsF>(reportrender::font(face, pts, bold), device_.get()));
        }
        return (*it)->horizontalAdvance(c);
    }

private:
    std::unique_ptr<QImage> device_;
    QHash<QString, std::shared_ptr<QFontMetricsF>> metrics_;
};

// A paragraph read for setting: its units, its text, its largest size.
struct DocParagraph {
    QList<Glyph> glyphs;
    QString text; // as the units stand, one character each
    ParaFormat format;
    double points = 10.5; // the largest size set
    QList<pugi::xml_node> textBoxes;
};

// Where lines break in a paragraph set in a column: between two characters
// of which one is Japanese, after a blank, around an inline object, and
// inside a word of Latin letters and digits only when the word alone is
// wider than the line (forced).
struct Setting {
    int lines = 1;
    QList<int> breaks;  // the first unit of each line after the first
    QList<int> forced;  // breaks inside a word
    double overhang = 0; // past the column's right or left edge
    double lineHeight = 0;
    double height = 0; // with the spacing before and after
    int fullestLine = 0; // characters on the line that holds most
};

// Japanese line breaking: no line starts with a closing bracket, a
// punctuation mark or a small kana, none ends with an opening bracket.
bool mayStartLine(QChar c)
{
    static const QString never = QStringLiteral("、。，．・：；？！゛゜ヽヾゝゞ々ー）］｝〕〉》」』】’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ)]},.:;?!％%");
    return !never.contains(c);
}

bool mayEndLine(QChar c)
{
    static const QString never = QStringLiteral("（［｛〔〈《「『【‘“([{");
    return !never.contains(c);
}

bool breakableBefore(const QList<Glyph>& g, int i)
{
    if (i <= 0 || i >= g.size() || g[i].kind == Glyph::Space)
        return false;
    const Glyph& a = g[i - 1];
    const Glyph& b = g[i];
    if ((b.kind == Glyph::Char && !mayStartLine(b.c)) || (a.kind == Glyph::Char && !mayEndLine(a.c)))
        return false;
    if (a.kind != Glyph::Char || b.kind != Glyph::Char)
        return true;
    return isEastAsian(a.c) || isEastAsian(b.c);
}

double tabWidth(const QList<Glyph>& g, int i, double x, const ParaFormat& f, double defaultTab)
{
    // What follows the tab up to the next tab or line end.
    double follow = 0;
    for (int k = i + 1; k < g.size() && g[k].kind != Glyph::Tab && g[k].kind != Glyph::Break && g[k].kind != Glyph::PageBreak; ++k)
        follow += g[k].width;
    for (const TabStop& s : f.tabs) {
        if (s.pos <= x + 0.01)
            continue;
        if (s.kind == u"right" || s.kind == u"decimal")
            return std::max(0.0, s.pos - x - follow);
        if (s.kind == u"center")
            return std::max(0.0, s.pos - x - follow / 2);
        return s.pos - x;
    }
    const double next = (std::floor(x / defaultTab + 1e-6) + 1) * defaultTab;
    return next - x;
}

Setting setParagraph(const DocParagraph& p, double column, double defaultTab)
{
    const QList<Glyph>& g = p.glyphs;
    const ParaFormat& f = p.format;
    Setting s;
    const double firstStart = f.left + f.firstLine;
    const double start = f.left;
    const double right = column - f.right;
    s.overhang = std::max({0.0, -firstStart, -start});
    int lineStart = 0;
    double x = firstStart;
    int lastOpportunity = -1;
    QList<int> starts{0};
    auto newLine = [&](int at) {
        ++s.lines;
        starts << at;
        lineStart = at;
        x = start;
        lastOpportunity = -1;
    };
    for (int i = 0; i < g.size(); ++i) {
        // A page break moves the line to the next page; it ends a line only
        // when text stands before it.
        if (g[i].kind == Glyph::Break || (g[i].kind == Glyph::PageBreak && i > lineStart)) {
            newLine(i + 1);
            continue;
        }
        if (g[i].kind == Glyph::PageBreak) {
            lineStart = i + 1;
            continue;
        }
        if (i > lineStart && breakableBefore(g, i))
            lastOpportunity = i;
        const double w = g[i].kind == Glyph::Tab ? tabWidth(g, i, x, f, defaultTab) : g[i].width;
        // A blank may hang past the edge.
        if (g[i].kind != Glyph::Space && x + w > right + 0.01) {
            if (i > lineStart) {
                const bool opportunity = lastOpportunity > lineStart;
                int at = opportunity ? lastOpportunity : i;
                s.breaks << at;
                if (!opportunity)
                    s.forced << at;
                while (at < g.size() && g[at].kind == Glyph::Space)
                    ++at;
                newLine(at);
                i = at - 1;
                continue;
            }
        }
        x += w;
        // What cannot break (a unit alone on its line) or is let past the
        // column by a negative indent.
        if (g[i].kind != Glyph::Space)
            s.overhang = std::max(s.overhang, x - column);
    }
    starts << int(g.size());
    for (int k = 0; k + 1 < starts.size(); ++k)
        s.fullestLine = std::max<int>(s.fullestLine, std::count_if(g.cbegin() + starts[k], g.cbegin() + std::max(starts[k], starts[k + 1]),
                                                                   [](const Glyph& x) { return x.kind == Glyph::Char; }));
    // The line's height: the largest size (or inline object) on a single
    // line of the font, as the spacing rule makes it.
    double natural = p.points;
    double objects = 0;
    for (const Glyph& k : g)
        if (k.kind == Glyph::Object)
            objects = std::max(objects, k.height);
    if (f.lineRule == u"exact")
        s.lineHeight = f.line / 20;
    else if (f.lineRule == u"atLeast")
        s.lineHeight = std::max(f.line / 20, natural);
    else
        s.lineHeight = natural * f.line / 240;
    s.height = f.before + f.after + s.lines * s.lineHeight +
               (f.lineRule == u"exact" ? 0 : std::max(0.0, objects - s.lineHeight));
    return s;
}

// Spans of the text a break must not fall into: numbers with their decimal
// part and the unit that follows them ("12.50", "1,234", "25.3 kN/m²",
// "１２．５ｍ").
QList<std::pair<int, int>> numberSpans(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(
        "[-−]?[0-9０-９]+(?:[.,．，][0-9０-９]+)*(?:\\s?(?:[kKmMcN][A-Za-z]*|t|tf|kgf|°|℃|%|％|㎡|㎥|㎜|㎝|㎏|ℓ|ｍ|ｍｍ|ｋＮ|ｔ)"
        "(?:[・·/／][A-Za-zｍ²³㎡]+)*[²³]?)?"));
    QList<std::pair<int, int>> out;
    auto it = number.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedLength() > 1)
            out << std::pair<int, int>(int(m.capturedStart()), int(m.capturedEnd()));
    }
    return out;
}

// The run around unit i with no place to break in it (a Latin word, a
// number with its unit, a unit with its closing bracket).
std::pair<int, int> unbreakableAround(const QList<Glyph>& g, int i)
{
    int a = i, b = i + 1;
    while (a > 0 && g[a - 1].kind == Glyph::Char && !breakableBefore(g, a))
        --a;
    while (b < g.size() && g[b].kind == Glyph::Char && !breakableBefore(g, b))
        ++b;
    return {a, b};
}

bool isSymbolLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= 0xFF21 && u <= 0xFF3A) ||
           (u >= 0xFF41 && u <= 0xFF5A) || (u >= 0x0391 && u <= 0x03C9) || u == u'ℓ';
}

// Numbers glued to the symbol or word after them: "b ＝300d ＝240" reads as
// "300d", "0.360(N/mm²)OUT" as one word. A number begins where no letter,
// digit or decimal point stands before it ("SD345", "KTB12.7-2" are names);
// its unit may follow it ("2.50m", "12.5kN/m²", "(N/mm²)"). Letters right
// after it are a run-on where the number is a printed value (it stands
// against the "＝" before it, as values are printed), where they are a
// verdict ("OK", "OUT"), or where they follow its unit in brackets; a
// coefficient written against its symbol in a formula ("＝ 2d", "(4β)") is
// not.
QStringList numbersRunOn(const QString& text)
{
    static const QString unit = QStringLiteral(
        "(?>kgf|kPa|MPa|kN|MN|Pa|mm|cm|km|tf|kg|m|N|t|g|ｍｍ|ｋＮ|ｍ|ｔ|[°%％㎡㎥㎜㎝㎏℃])[²³]?"
        "(?:[/／・･·](?>kgf|kN|MN|mm|cm|km|tf|kg|m|N|t|g|ｍｍ|ｍ|ｔ|本|[㎡㎥㎜㎝㎏])[²³]?)*");
    static const QRegularExpression plainUnit(QStringLiteral("\\G%1").arg(unit));
    static const QRegularExpression bracketUnit(QStringLiteral("\\G\\s*[(（]%1[)）]").arg(unit));
    static const QStringList verdicts{QStringLiteral("OK"), QStringLiteral("NG"), QStringLiteral("OUT"),
                                      QStringLiteral("ＯＫ"), QStringLiteral("ＮＧ")};
    QStringList out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!text[i].isDigit())
            continue;
        if (i > 0) {
            const QChar p = text[i - 1];
            const bool joined = p == u'-' || p == QChar(0x2212);
            if (p.isDigit() || isSymbolLetter(p) || p == u'.' || p == u'．' || p == u',' || p == u'_' ||
                p == u'\'' || p == QChar(0x2032) || raisedDigits().contains(p) ||
                (joined && i > 1 && (text[i - 2].isDigit() || isSymbolLetter(text[i - 2]))))
                continue;
        }
        const bool value = i > 0 && (text[i - 1] == u'＝' || text[i - 1] == u'=');
        qsizetype j = i;
        while (j < n && (text[j].isDigit() ||
                         ((text[j] == u'.' || text[j] == u'．' || text[j] == u',') && j + 1 < n && text[j + 1].isDigit())))
            ++j;
        qsizetype e = j;
        bool bracketed = false;
        if (const auto m = bracketUnit.match(text, j); m.hasMatch()) {
            e = m.capturedEnd();
            bracketed = true;
        } else if (const auto m = plainUnit.match(text, j); m.hasMatch()) {
            e = m.capturedEnd();
        }
        qsizetype w = e;
        while (w < n && isSymbolLetter(text[w]))
            ++w;
        const QString letters = text.mid(e, w - e);
        if (!letters.isEmpty() && (value || bracketed || verdicts.contains(letters)))
            out << text.mid(i, w - i);
        i = std::max(i, e - 1);
    }
    // A verdict glued to the unit or bracket before it: "(kN)OUT", "m²OK".
    static const QRegularExpression verdict(QStringLiteral("[)）²³°](?:OK|NG|OUT|ＯＫ|ＮＧ)(?![A-Za-z])"));
    for (auto it = verdict.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        qsizetype a = m.capturedStart();
        while (a > 0 && !isBlank(text[a - 1]) && m.capturedStart() - a < 12)
            --a;
        const QString run = text.mid(a, m.capturedEnd() - a);
        if (!std::any_of(out.cbegin(), out.cend(), [&](const QString& o) { return run.endsWith(o) || o.endsWith(run); }))
            out << run;
    }
    return out;
}


// Where a title may break: after a blank, before an opening bracket, after
// a closing one or a comma, and after a particle that ends a phrase before
// the next word ("…するための|数値"). Anywhere else the break cuts a word
// ("アンカー傾|角", "設計アン|カー力", "上張出し|長").
bool titleBreakAllowed(const QList<Glyph>& g, int at)
{
    if (at <= 0 || at >= g.size())
        return true;
    if (g[at - 1].kind != Glyph::Char || g[at].kind != Glyph::Char)
        return true;
    static const QString opening = QStringLiteral("(（[［〔「『【");
    static const QString closing = QStringLiteral(")）]］〕」』】、。，");
    static const QString particles = QStringLiteral("のをにはがとでへや");
    const QChar next = g[at].c;
    const bool word = next.unicode() >= 0x30A0 || (next.unicode() >= 0x3400 && next.unicode() <= 0x9FFF);
    return isBlank(g[at - 1].c) || opening.contains(next) || closing.contains(g[at - 1].c) ||
           (particles.contains(g[at - 1].c) && word);
}

class DocxChecker {
public:
    DocxChecker(const docx::Package& pkg, LayoutCounts& counts, QStringList& out)
        : pkg_(pkg)
        , counts_(counts)
        , out_(out)
    {
    }

    void run();

private:
    struct Container {
        QString where;
        double width = 0;  // the body's is its section's
        double height = 0; // 0: grows with its text
        bool body = false; // paragraphs numbered, headings read
        bool counted = false;
        bool header = false; // a title of its table's columns or rows
    };

    void readStyles();
    RunFont styleFont(const QString& id, int depth = 0) const;
    ParaFormat styleFormat(const QString& id, int depth = 0) const;
    DocParagraph readParagraph(pugi::xml_node p, const QString& where);
    void readRuns(pugi::xml_node parent, const RunFont& base, DocParagraph& para, const QString& where);
    void unknown(const QString& where, const QString& what);
    // Measures the paragraphs and tables of a body, a cell or a text box;
    // returns their height (-1 when a table inside makes it unknown).
    double measureBlocks(pugi::xml_node parent, const Container& c);
    Setting measureParagraph(pugi::xml_node p, const QString& where, double width, int* lines, bool header);
    void measureTable(pugi::xml_node tbl, double column);
    void measureTextBoxes(const DocParagraph& para);

    const docx::Package& pkg_;
    LayoutCounts& counts_;
    QStringList& out_;
    Widths widths_;
    RunFont defaults_;
    ParaFormat defaultFormat_;
    QString defaultParagraphStyle_;
    QHash<QString, pugi::xml_node> styles_;
    pugi::xml_document stylesDoc_;
    double defaultTab_ = 36;
    double tableMarginL_ = 5.4, tableMarginR_ = 5.4;
    QList<double> sections_; // the text's width: the page's less its margins
    int section_ = 0;
    int paragraphNo_ = 0;
    int tableNo_ = 0;
    int textBoxNo_ = 0;
    QList<PrintedLine> bodyLines_;
};

void DocxChecker::unknown(const QString& where, const QString& what)
{
    skip(counts_, QStringLiteral("not understood"));
    out_ << QStringLiteral("%1: %2 is not measured").arg(where, what);
}

void DocxChecker::readStyles()
{
    defaults_.ascii = defaults_.eastAsia = QStringLiteral("ＭＳ 明朝");
    if (!pkg_.has(QStringLiteral("word/styles.xml")) || !docx::parseXml(pkg_.part(QStringLiteral("word/styles.xml")), stylesDoc_))
        return;
    const pugi::xml_node root = stylesDoc_.child("w:styles");
    applyRPr(root.child("w:docDefaults").child("w:rPrDefault").child("w:rPr"), defaults_);
    applyPPr(root.child("w:docDefaults").child("w:pPrDefault").child("w:pPr"), defaultFormat_);
    for (pugi::xml_node s : root.children("w:style")) {
        const QString id = attr(s, "w:styleId");
        const QString type = attr(s, "w:type");
        styles_.insert(id, s);
        if (!s.attribute("w:default").as_bool())
            continue;
        if (type == u"paragraph")
            defaultParagraphStyle_ = id;
        if (type == u"table") {
            const pugi::xml_node mar = s.child("w:tblPr").child("w:tblCellMar");
            if (mar.child("w:left"))
                tableMarginL_ = mar.child("w:left").attribute("w:w").as_double() / 20;
            if (mar.child("w:right"))
                tableMarginR_ = mar.child("w:right").attribute("w:w").as_double() / 20;
        }
    }
    if (pkg_.has(QStringLiteral("word/settings.xml"))) {
        pugi::xml_document settings;
        if (docx::parseXml(pkg_.part(QStringLiteral("word/settings.xml")), settings))
            if (const double t = settings.child("w:settings").child("w:defaultTabStop").attribute("w:val").as_double(); t > 0)
                defaultTab_ = t / 20;
    }
}

RunFont DocxChecker::styleFont(const QString& id, int depth) const
{
    const pugi::xml_node s = styles_.value(id);
    if (!s || depth > 10)
        return defaults_;
    RunFont f = styleFont(attr(s.child("w:basedOn"), "w:val"), depth + 1);
    applyRPr(s.child("w:rPr"), f);
    return f;
}

ParaFormat DocxChecker::styleFormat(const QString& id, int depth) const
{
    const pugi::xml_node s = styles_.value(id);
    if (!s || depth > 10)
        return defaultFormat_;
    ParaFormat f = styleFormat(attr(s.child("w:basedOn"), "w:val"), depth + 1);
    applyPPr(s.child("w:pPr"), f);
    return f;
}

void DocxChecker::readRuns(pugi::xml_node parent, const RunFont& base, DocParagraph& para, const QString& where)
{
    for (pugi::xml_node c : parent.children()) {
        if (named(c, "w:r")) {
            RunFont f = base;
            const pugi::xml_node rpr = c.child("w:rPr");
            if (const QString cs = attr(rpr.child("w:rStyle"), "w:val"); !cs.isEmpty())
                applyRPr(styles_.value(cs).child("w:rPr"), f);
            applyRPr(rpr, f);
            const double pts = f.halfPoints / 2 * (f.script ? 0.65 : 1);
            for (pugi::xml_node k : c.children()) {
                if (f.vanish && !named(k, "w:rPr")) {
                    skip(counts_, QStringLiteral("hidden runs"));
                    break;
                }
                if (named(k, "w:t")) {
                    for (const QChar ch : QString::fromUtf8(k.text().get())) {
                        const QString& face = ch.unicode() < 0x370 ? f.ascii : (f.eastAsia.isEmpty() ? f.ascii : f.eastAsia);
                        Glyph gl;
                        gl.kind = ch == u' ' ? Glyph::Space : Glyph::Char;
                        gl.c = ch;
                        gl.width = widths_.of(ch, face, pts, f.bold) * f.scale / 100 + f.spacing;
                        gl.height = pts;
                        gl.raised = f.raised;
                        para.glyphs << gl;
                        para.text += ch;
                    }
                } else if (named(k, "w:tab") || named(k, "w:ptab")) {
                    para.glyphs << Glyph{Glyph::Tab, u' ', 0, pts};
                    para.text += u' ';
                } else if (named(k, "w:br") || named(k, "w:cr")) {
                    const QString type = attr(k, "w:type");
                    para.glyphs << Glyph{type == u"page" || type == u"column" ? Glyph::PageBreak : Glyph::Break, u' ', 0, pts};
                    para.text += u' ';
                } else if (named(k, "w:noBreakHyphen") || named(k, "w:sym")) {
                    const QChar ch = named(k, "w:sym") ? QChar(0x25A0) : QChar(u'-');
                    para.glyphs << Glyph{Glyph::Char, ch, widths_.of(ch, f.ascii, pts, f.bold), pts};
                    para.text += ch;
                } else if (named(k, "w:drawing")) {
                    if (pugi::xml_node inl = k.child("wp:inline")) {
                        const pugi::xml_node ext = inl.child("wp:extent");
                        para.glyphs << Glyph{Glyph::Object, QChar(0xFFFC), ext.attribute("cx").as_double() / EmuPerPoint,
                                             ext.attribute("cy").as_double() / EmuPerPoint};
                        para.text += QChar(0xFFFC);
                    } else {
                        skip(counts_, QStringLiteral("floating drawings"));
                    }
                    for (pugi::xpath_node box : k.select_nodes(".//w:txbxContent"))
                        para.textBoxes << box.node();
                } else if (named(k, "w:rPr") || named(k, "w:fldChar") || named(k, "w:instrText") ||
                           named(k, "w:lastRenderedPageBreak") || named(k, "w:softHyphen") || named(k, "w:delText") ||
                           named(k, "w:footnoteReference") || named(k, "w:endnoteReference")) {
                    // Sets nothing on the line (a field's code, a mark).
                } else {
                    unknown(where, QStringLiteral("<%1> in a run").arg(QString::fromUtf8(k.name())));
                }
            }
        } else if (named(c, "w:hyperlink") || named(c, "w:fldSimple") || named(c, "w:smartTag") || named(c, "w:ins") ||
                   named(c, "w:sdt") || named(c, "w:sdtContent") || named(c, "w:customXml")) {
            readRuns(c, base, para, where);
        } else if (named(c, "w:pPr") || named(c, "w:bookmarkStart") || named(c, "w:bookmarkEnd") ||
                   named(c, "w:proofErr") || named(c, "w:del") || named(c, "w:moveFrom") || named(c, "w:sdtPr") ||
                   named(c, "w:sdtEndPr") || named(c, "w:commentRangeStart") || named(c, "w:commentRangeEnd") ||
                   named(c, "w:permStart") || named(c, "w:permEnd")) {
            // Marks, and text deleted in a revision.
        } else {
            unknown(where, QStringLiteral("<%1> in a paragraph").arg(QString::fromUtf8(c.name())));
        }
    }
}

DocParagraph DocxChecker::readParagraph(pugi::xml_node p, const QString& where)
{
    DocParagraph para;
    const pugi::xml_node ppr = p.child("w:pPr");
    QString style = attr(ppr.child("w:pStyle"), "w:val");
    if (style.isEmpty())
        style = defaultParagraphStyle_;
    RunFont base = styleFont(style);
    para.format = styleFormat(style);
    applyPPr(ppr, para.format);
    // The paragraph mark's size counts for the line of an empty paragraph.
    RunFont mark = base;
    applyRPr(ppr.child("w:rPr"), mark);
    para.points = mark.halfPoints / 2;
    readRuns(p, base, para, where);
    if (!para.glyphs.isEmpty()) {
        double largest = 0;
        for (const Glyph& g : para.glyphs)
            if (g.kind != Glyph::Object)
                largest = std::max(largest, g.height);
        para.points = largest > 0 ? largest : para.points;
    }
    return para;
}

Setting DocxChecker::measureParagraph(pugi::xml_node p, const QString& where, double width, int* lines, bool header)
{
    const DocParagraph para = readParagraph(p, where);
    const Setting s = setParagraph(para, width, defaultTab_);
    if (lines)
        *lines += s.lines;
    const QString t = shortText(para.text);
    // Breaks inside a word or a number with its unit.
    QSet<std::pair<int, int>> reported;
    const QList<std::pair<int, int>> numbers = numberSpans(para.text);
    for (int b : s.breaks) {
        std::pair<int, int> span{-1, -1};
        for (const auto& n : numbers)
            if (b > n.first && b < n.second)
                span = n;
        if (span.first < 0 && s.forced.contains(b))
            span = unbreakableAround(para.glyphs, b);
        if (span.first < 0 || reported.contains(span))
            continue;
        reported.insert(span);
        out_ << QStringLiteral("%1: \"%2\" breaks inside \"%3\" (%4 pt wide)")
                    .arg(where, t, para.text.mid(span.first, span.second - span.first).trimmed())
                    .arg(width - para.format.left - para.format.right, 0, 'f', 1);
    }
    if (s.overhang > DocTolerance)
        out_ << QStringLiteral("%1: \"%2\" runs %3 pt out of its column").arg(where, t).arg(s.overhang, 0, 'f', 1);
    for (const QString& run : numbersRunOn(para.text))
        out_ << QStringLiteral("%1: \"%2\" runs a number into what follows it: \"%3\"").arg(where, t, run);
    // Its exponents: superscript runs and raised digits.
    QList<bool> raised;
    for (int k = 0; k < para.glyphs.size(); ++k) {
        const Glyph& g = para.glyphs[k];
        raised << g.raised;
        const bool script = g.raised || (g.kind == Glyph::Char && raisedDigits().contains(g.c));
        const bool before = k > 0 && (para.glyphs[k - 1].raised || raisedDigits().contains(para.glyphs[k - 1].c));
        if (script && !before)
            ++counts_.superscripts;
    }
    for (const QString& apart : exponentsApart(para.text, raised))
        out_ << QStringLiteral("%1: an exponent stands apart from its base in \"%2\": \"%3\"").arg(where, t, apart.simplified());
    // A title breaks only between words: the word it cuts is wider than the
    // cell.
    if (header) {
        for (int b : s.breaks) {
            if (titleBreakAllowed(para.glyphs, b))
                continue;
            int a = b, e = b;
            while (a > 0 && !titleBreakAllowed(para.glyphs, a))
                --a;
            while (e < para.glyphs.size() && !titleBreakAllowed(para.glyphs, e))
                ++e;
            double need = 0;
            for (int k = a; k < e; ++k)
                need += para.glyphs[k].width;
            const double room = width - para.format.left - para.format.right;
            out_ << QStringLiteral("%1: the title \"%2\" breaks inside \"%3\" (%4 pt wide%5)")
                        .arg(where, t, para.text.mid(a, b - a) + u'|' + para.text.mid(b, e - b))
                        .arg(room, 0, 'f', 1)
                        .arg(need > room ? QStringLiteral(", the word %1 pt").arg(need, 0, 'f', 1) : QString());
            break;
        }
    }
    // An indent that leaves its text too little of the column: the text
    // wraps for the indent, in lines shorter than a reader takes in (ten
    // characters), or the indent takes more than half the column.
    const ParaFormat& f = para.format;
    const double indent = f.left + f.right + std::max(0.0, f.firstLine);
    bool squeezedByIndent = false;
    if (!s.breaks.isEmpty() && indent > DocTolerance) {
        DocParagraph flush = para;
        flush.format.left = flush.format.right = flush.format.firstLine = 0;
        const Setting unindented = setParagraph(flush, width, defaultTab_);
        const double left = width - f.left - f.right - std::max(0.0, f.firstLine);
        if (unindented.lines < s.lines && (left < 10 * para.points || indent > width / 2)) {
            squeezedByIndent = true;
            out_ << QStringLiteral("%1: \"%2\" is squeezed by its indent into %3 lines of %4 pt (its column %5 pt, "
                                   "%6 lines without the indent)")
                        .arg(where, t)
                        .arg(s.lines)
                        .arg(std::max(0.0, left), 0, 'f', 1)
                        .arg(width, 0, 'f', 1)
                        .arg(unindented.lines);
        }
    }
    // A column too narrow for its text: set a character or two a line.
    if (!squeezedByIndent && !s.breaks.isEmpty() && s.fullestLine <= 2)
        out_ << QStringLiteral("%1: \"%2\" is squeezed into %3 lines of %4 (%5 pt wide)")
                    .arg(where, t)
                    .arg(s.lines)
                    .arg(s.fullestLine == 1 ? QStringLiteral("one character") : QStringLiteral("two characters"))
                    .arg(width - para.format.left - para.format.right, 0, 'f', 1);
    measureTextBoxes(para);
    return s;
}

void DocxChecker::measureTextBoxes(const DocParagraph& para)
{
    for (pugi::xml_node content : para.textBoxes) {
        ++textBoxNo_;
        // The box: the drawing's extent less the insets of its body.
        pugi::xml_node drawing = content;
        while (drawing && !named(drawing, "w:drawing"))
            drawing = drawing.parent();
        const pugi::xml_node ext = drawing.first_element_by_path("wp:inline/wp:extent")
                                       ? drawing.first_element_by_path("wp:inline/wp:extent")
                                       : drawing.first_element_by_path("wp:anchor/wp:extent");
        pugi::xml_node body;
        for (pugi::xml_node n = content.parent(); n && !body; n = n.parent())
            body = n.child("wps:bodyPr");
        if (!ext || !body) {
            unknown(QStringLiteral("text box %1").arg(textBoxNo_), QStringLiteral("a box without its size"));
            continue;
        }
        const double insetL = body.attribute("lIns").as_double(91440) / EmuPerPoint;
        const double insetR = body.attribute("rIns").as_double(91440) / EmuPerPoint;
        const double insetT = body.attribute("tIns").as_double(45720) / EmuPerPoint;
        const double insetB = body.attribute("bIns").as_double(45720) / EmuPerPoint;
        Container c;
        c.where = QStringLiteral("text box %1").arg(textBoxNo_);
        c.counted = true;
        c.width = ext.attribute("cx").as_double() / EmuPerPoint - insetL - insetR;
        // A box that grows with its text has no height to keep.
        if (!body.child("a:spAutoFit"))
            c.height = ext.attribute("cy").as_double() / EmuPerPoint - insetT - insetB;
        measureBlocks(content, c);
    }
}

double DocxChecker::measureBlocks(pugi::xml_node parent, const Container& c)
{
    double height = 0;
    int lines = 0;
    QStringList texts;
    for (pugi::xml_node n : parent.children()) {
        // The body's column is its section's, which changes after each
        // paragraph that ends a section.
        const double width = c.body ? sections_.value(section_, sections_.back()) : c.width;
        if (named(n, "w:p")) {
            QString where = c.where;
            if (c.body) {
                ++paragraphNo_;
                where = QStringLiteral("paragraph %1").arg(paragraphNo_);
            }
            if (c.body || c.counted)
                ++counts_.paragraphs;
            const Setting s = measureParagraph(n, where, width, &lines, c.header);
            if (height >= 0)
                height += s.height;
            QString text;
            for (pugi::xpath_node t : n.select_nodes(".//w:t[not(ancestor::w:txbxContent)] | .//w:tab[not(ancestor::w:txbxContent)]"))
                text += named(t.node(), "w:tab") ? QStringLiteral(" ") : QString::fromUtf8(t.node().text().get());
            texts << text;
            if (c.body) {
                bodyLines_ << PrintedLine{where, text};
                if (n.child("w:pPr").child("w:sectPr"))
                    ++section_;
            }
        } else if (named(n, "w:tbl")) {
            measureTable(n, width);
            // Not summed: a table inside a cell or box leaves its height
            // unknown.
            height = -1;
        } else if (named(n, "w:sdt")) {
            Container inner = c;
            inner.height = 0;
            const double h = measureBlocks(n.child("w:sdtContent"), inner);
            height = h < 0 || height < 0 ? -1 : height + h;
        } else if (named(n, "w:sectPr") || named(n, "w:tcPr") || named(n, "w:bookmarkStart") || named(n, "w:bookmarkEnd") ||
                   named(n, "w:proofErr") || named(n, "w:permStart") || named(n, "w:permEnd") || named(n, "w:sdtPr") ||
                   named(n, "w:sdtEndPr") || named(n, "w:commentRangeStart") || named(n, "w:commentRangeEnd")) {
            // Set-up and marks.
        } else {
            unknown(c.where.isEmpty() ? QStringLiteral("body") : c.where,
                    QStringLiteral("<%1>").arg(QString::fromUtf8(n.name())));
        }
    }
    if (height < 0 && c.height > 0)
        skip(counts_, QStringLiteral("heights of cells holding a table"));
    if (c.height > 0 && height >= 0 && height > c.height + DocTolerance) {
        const QString t = shortText(texts.join(u' '));
        const int holds = std::max(1, int(std::floor(c.height / (height / std::max(1, lines)) + 1e-6)));
        out_ << QStringLiteral("%1: \"%2\" takes %3 lines, its exact height holds %4").arg(c.where, t).arg(lines).arg(holds);
    }
    return height;
}

void DocxChecker::measureTable(pugi::xml_node tbl, double column)
{
    const int table = ++tableNo_;
    const pugi::xml_node tblPr = tbl.child("w:tblPr");
    QList<double> grid;
    for (pugi::xml_node g : tbl.child("w:tblGrid").children("w:gridCol"))
        grid << g.attribute("w:w").as_double() / 20;
    double marL = tableMarginL_, marR = tableMarginR_, marT = 0, marB = 0;
    auto margins = [](pugi::xml_node m, double& l, double& r, double& t, double& b) {
        if (!m)
            return;
        for (auto [name, v] : {std::pair<const char*, double*>{"w:left", &l}, {"w:start", &l}, {"w:right", &r},
                               {"w:end", &r}, {"w:top", &t}, {"w:bottom", &b}})
            if (pugi::xml_node e = m.child(name))
                *v = e.attribute("w:w").as_double() / 20;
    };
    margins(tblPr.child("w:tblCellMar"), marL, marR, marT, marB);
    // The table against its column: wider, or placed past its right edge.
    double tableWidth = 0;
    for (double g : grid)
        tableWidth += g;
    if (tableWidth <= 0 && attr(tblPr.child("w:tblW"), "w:type") == u"dxa")
        tableWidth = tblPr.child("w:tblW").attribute("w:w").as_double() / 20;
    const double indent = tblPr.child("w:tblInd").attribute("w:w").as_double() / 20;
    const QString jc = attr(tblPr.child("w:jc"), "w:val");
    const double overhang = jc == u"center" ? (tableWidth - column) / 2
                            : jc == u"right" || jc == u"end" ? 0
                                                             : indent + tableWidth - column;
    if (overhang > DocTolerance)
        out_ << QStringLiteral("table %1: runs %2 pt past the text width").arg(table).arg(overhang, 0, 'f', 1);

    // Each row's exact height, or 0 where it grows, and which cells continue
    // a vertical merge (they add their row's height to the cell above).
    struct Cell {
        pugi::xml_node tc;
        int row = 0, number = 0, col = 0, span = 1;
        bool continues = false;
    };
    QList<double> exact;
    QList<Cell> cells;
    QSet<std::pair<int, int>> continuing; // row, column
    int rowNo = 0;
    for (pugi::xml_node tr : tbl.children("w:tr")) {
        ++rowNo;
        const pugi::xml_node h = tr.child("w:trPr").child("w:trHeight");
        exact << (h && attr(h, "w:hRule") == u"exact" ? h.attribute("w:val").as_double() / 20 : 0.0);
        int col = tr.child("w:trPr").child("w:gridBefore").attribute("w:val").as_int();
        int cellNo = 0;
        for (pugi::xml_node tc : tr.children("w:tc")) {
            const pugi::xml_node tcPr = tc.child("w:tcPr");
            Cell cell{tc, rowNo, ++cellNo, col, std::max(1, tcPr.child("w:gridSpan").attribute("w:val").as_int())};
            const pugi::xml_node vm = tcPr.child("w:vMerge");
            cell.continues = vm && attr(vm, "w:val") != u"restart";
            if (cell.continues)
                continuing.insert({rowNo, col});
            cells << cell;
            col += cell.span;
        }
    }
    // The titles: rows the table repeats as its header, shaded cells, and
    // the rows above its first row of figures (a cell that holds a number
    // and nothing else).
    static const QRegularExpression figure(QStringLiteral("^[-−＋+]?[0-9０-９][0-9０-９,，]*(?:[.．][0-9０-９]+)?$"));
    int firstFigures = 0;
    QSet<int> headerRows;
    {
        int r = 0;
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            ++r;
            if (onOff(tr.child("w:trPr").child("w:tblHeader")))
                headerRows.insert(r);
        }
    }
    for (const Cell& cell : cells) {
        if (firstFigures > 0 && cell.row >= firstFigures)
            continue;
        QString text;
        for (pugi::xpath_node t : cell.tc.select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        if (figure.match(text.trimmed()).hasMatch())
            firstFigures = cell.row;
    }
    auto isTitle = [&](const Cell& cell) {
        const QString fill = attr(cell.tc.child("w:tcPr").child("w:shd"), "w:fill").toUpper();
        return headerRows.contains(cell.row) || (cell.row < firstFigures) ||
               (!fill.isEmpty() && fill != u"AUTO" && fill != u"FFFFFF");
    };
    for (const Cell& cell : cells) {
        ++counts_.cells;
        const QString where = QStringLiteral("table %1 row %2 cell %3").arg(table).arg(cell.row).arg(cell.number);
        if (cell.continues) {
            skip(counts_, QStringLiteral("cells continuing a merge"));
            continue;
        }
        const pugi::xml_node tcPr = cell.tc.child("w:tcPr");
        if (!attr(tcPr.child("w:textDirection"), "w:val").isEmpty() &&
            attr(tcPr.child("w:textDirection"), "w:val") != u"lrTb") {
            skip(counts_, QStringLiteral("cells of vertical text"));
            continue;
        }
        double width = 0;
        for (int k = cell.col; k < cell.col + cell.span && k < grid.size(); ++k)
            width += grid[k];
        const pugi::xml_node tcW = tcPr.child("w:tcW");
        if (attr(tcW, "w:type") == u"dxa" && tcW.attribute("w:w").as_double() > 0)
            width = tcW.attribute("w:w").as_double() / 20;
        double l = marL, r = marR, t = marT, b = marB;
        margins(tcPr.child("w:tcMar"), l, r, t, b);
        if (width <= 0) {
            unknown(where, QStringLiteral("a cell without a width"));
            continue;
        }
        // Its height: the exact heights of the rows it spans, none where one
        // of them grows.
        double height = exact.value(cell.row - 1);
        for (int below = cell.row + 1; continuing.contains({below, cell.col}); ++below)
            height = height > 0 && exact.value(below - 1) > 0 ? height + exact.value(below - 1) : 0;
        Container c;
        c.where = where;
        c.width = width - l - r;
        c.height = height > 0 ? height - t - b : 0;
        c.header = isTitle(cell);
        if (c.header)
            ++counts_.headerCells;
        // A cell marked not to wrap still wraps at its fixed width.
        measureBlocks(cell.tc, c);
    }
}

void DocxChecker::run()
{
    pugi::xml_document doc;
    QString error;
    if (!docx::parseXml(pkg_.part(QStringLiteral("word/document.xml")), doc, &error)) {
        out_ << QStringLiteral("document.xml cannot be read: %1").arg(error.isEmpty() ? QStringLiteral("missing") : error);
        return;
    }
    const pugi::xml_node body = doc.child("w:document").child("w:body");
    if (!body) {
        out_ << QStringLiteral("document.xml has no body");
        return;
    }
    ++counts_.documents;
    readStyles();
    // The sections in order: each paragraph's section mark ends one, the
    // body's own the last.
    QList<pugi::xml_node> marks;
    for (pugi::xpath_node s : body.select_nodes(".//w:pPr/w:sectPr | w:sectPr"))
        marks << s.node();
    for (pugi::xml_node s : marks) {
        const double page = s.child("w:pgSz").attribute("w:w").as_double(11906) / 20;
        const pugi::xml_node mar = s.child("w:pgMar");
        double width = page - mar.attribute("w:left").as_double(1440) / 20 - mar.attribute("w:right").as_double(1440) / 20 -
                       mar.attribute("w:gutter").as_double() / 20;
        if (const pugi::xml_node cols = s.child("w:cols"); cols.attribute("w:num").as_int() > 1) {
            const int n = cols.attribute("w:num").as_int();
            width = (width - (n - 1) * cols.attribute("w:space").as_double(720) / 20) / n;
        }
        sections_ << width;
    }
    if (sections_.isEmpty()) {
        skip(counts_, QStringLiteral("documents without a page set-up (A4 with 1 inch margins taken)"));
        sections_ << (11906.0 - 2 * 1440) / 20;
    }
    measureBlocks(body, Container{QString(), 0, 0, true});
    // Headers and footers, each against the width of the first section
    // that names it.
    QHash<QString, QString> targets;
    pugi::xml_document rels;
    if (docx::parseXml(pkg_.part(docx::relsPartOf(QStringLiteral("word/document.xml"))), rels))
        for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
            targets.insert(attr(r, "Id"), docx::resolveTarget(QStringLiteral("word/document.xml"), attr(r, "Target")));
    QSet<QString> done;
    for (int i = 0; i < marks.size(); ++i) {
        for (pugi::xml_node ref : marks[i].children()) {
            if (!named(ref, "w:headerReference") && !named(ref, "w:footerReference"))
                continue;
            const QString part = targets.value(attr(ref, "r:id"));
            if (part.isEmpty() || done.contains(part))
                continue;
            done.insert(part);
            pugi::xml_document hf;
            if (!docx::parseXml(pkg_.part(part), hf)) {
                unknown(part, QStringLiteral("the part"));
                continue;
            }
            Container c;
            c.where = QFileInfo(part).fileName();
            c.width = sections_[i];
            c.counted = true;
            measureBlocks(hf.first_child(), c);
        }
    }
    // The headings of the body, in order.
    out_ << headingFindings(bodyLines_, &counts_.headings);
}

} // namespace

int LayoutCounts::skippedTotal() const
{
    int n = 0;
    for (int v : skipped)
        n += v;
    return n;
}

QString LayoutCounts::summary() const
{
    QStringList read;
    const std::pair<const char*, int> parts[] = {
        {"pages", pages},           {"texts", texts},         {"lines and frames", strokes},
        {"pictures", pictures},     {"documents", documents}, {"paragraphs", paragraphs},
        {"table cells", cells},     {"headings", headings},   {"superscripts", superscripts},
        {"header cells", headerCells},
    };
    for (const auto& [name, n] : parts)
        if (n > 0)
            read << QStringLiteral("%1 %2").arg(n).arg(QLatin1String(name));
    QStringList skips;
    for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
        skips << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    return read.join(QStringLiteral(", ")) + (skips.isEmpty() ? QString() : QStringLiteral("; skipped: ") + skips.join(QStringLiteral(", ")));
}

// The numbered section headings of one report on paper ("１．４．２　作用荷重",
// or a number the report writes beside its title) stand in one face,
// weight and size (as drawn) at each level: a heading set apart from the others of its level
// reads as a lesser item. The style most headings of a level take is the
// report's; each other one is a finding.
QStringList headingStyleFindings(const QList<report::Page>& pages)
{
    // A number and a Japanese title ("1. 荷重の仮定", "１．４．２　縦梁"), or a
    // number of two levels or more standing alone in full-width digits (its
    // title follows in a text of its own); a decimal in a formula
    // ("9.75×2.50") is neither.
    static const QRegularExpression titled(QStringLiteral(
        "^\\s*([1-9１-９][.．](?:[0-9０-９]{1,2}[.．]?){0,3})[\\s　]*[\\p{Han}\\p{Hiragana}\\p{Katakana}]"));
    static const QRegularExpression alone(QStringLiteral("^\\s*([１-９]．[０-９]{1,2}(?:．[０-９]{1,2}){0,2})\\s*$"));
    static const QRegularExpression digits(QStringLiteral("[0-9０-９]{1,2}"));
    struct Heading {
        int page;
        int level;
        QString text;
        QString style;
    };
    QList<Heading> headings;
    QHash<int, QHash<QString, int>> votes;
    QImage device(1, 1, QImage::Format_RGB32);
    for (int p = 0; p < pages.size(); ++p) {
        for (const PageItem& it : pages[p].items) {
            if (it.kind != PageItem::Text || it.style.size < 10)
                continue;
            QRegularExpressionMatch m = titled.match(it.text);
            if (!m.hasMatch())
                m = alone.match(it.text);
            if (!m.hasMatch())
                continue;
            int level = 0;
            for (auto d = digits.globalMatch(m.captured(1)); d.hasNext(); d.next())
                ++level;
            // The size as drawn: a heading shrunk into a box too narrow
            // for it reads smaller than its level's others.
            const double drawn = reportrender::placeText(it, &device).pointSize;
            const QString style = it.style.face + (it.style.bold ? QStringLiteral(" bold") : QString()) +
                                  QStringLiteral(" %1 pt").arg(std::round(drawn * 2) / 2);
            headings.append({p + 1, level, it.text, style});
            ++votes[level][style];
        }
    }
    QStringList out;
    for (const Heading& h : headings) {
        const QHash<QString, int>& v = votes[h.level];
        QString common;
        for (auto s = v.cbegin(); s != v.cend(); ++s)
            if (common.isEmpty() || s.value() > v.value(common))
                common = s.key();
        if (h.style != common)
            out << QStringLiteral("page %1: heading \"%2\" in %3 where the report's other headings of its level are in %4")
                       .arg(h.page)
                       .arg(shortText(h.text), h.style, common);
    }
    return out;
}

QStringList checkHeadingNumbers(const QStringList& lines)
{
    QList<PrintedLine> l;
    for (const QString& s : lines)
        l << PrintedLine{QString(), s};
    return headingFindings(l, nullptr);
}

QStringList checkPageLayout(const QList<report::Page>& pages, const PageLayoutOptions& options, LayoutCounts* counts)
{
    LayoutCounts own;
    LayoutCounts& c = counts ? *counts : own;
    QStringList out;
    for (int p = 0; p < pages.size(); ++p) {
        ++c.pages;
        checkPage(p + 1, pages[p], options, c, out);
    }
    out << headingFindings(pageLines(pages), &c.headings);
    out << headingStyleFindings(pages);
    return out;
}

QStringList checkDocxLayout(const QByteArray& zipBytes, LayoutCounts* counts)
{
    LayoutCounts own;
    LayoutCounts& c = counts ? *counts : own;
    QStringList out;
    docx::Package pkg;
    QString error;
    if (!pkg.read(zipBytes, &error)) {
        skip(c, QStringLiteral("documents that cannot be read"));
        return {QStringLiteral("the document cannot be read: %1").arg(error.isEmpty() ? QStringLiteral("no archive") : error)};
    }
    DocxChecker(pkg, c, out).run();
    return out;
}

} // namespace testsupport
