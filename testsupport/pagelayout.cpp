#include "testsupport/pagelayout.h"

#include "testsupport/printedformulas.h"

#include "platform/docx/docxpackage.h"
#include "platform/report/page.h"
#include "platform/reportrender/fontaliases.h"
#include "platform/reportrender/pagepainter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>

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

// The page measured: each text's lines where the painter puts them.
struct Measured {
    const PageItem* item = nullptr;
    reportrender::TextPlacement place;
    QRectF ink; // the lines without the face's line gap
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

bool isPageNumberBlock(const report::PageBlock& b)
{
    if (b.form.startsWith(QLatin1String("PG"), Qt::CaseInsensitive))
        return true;
    return std::any_of(b.fields.cbegin(), b.fields.cend(), [](const report::BlockField& f) {
        return f.name == u"PG" || f.name == u"Page" || f.name == u"PageNo" || f.name == u"ページ";
    });
}

void checkPage(int number, const Page& page, const PageLayoutOptions& o, QStringList& out)
{
    QImage device(1, 1, QImage::Format_RGB32);
    QList<Measured> texts;
    for (const PageItem& it : page.items) {
        if (it.kind != PageItem::Text || it.text.trimmed().isEmpty())
            continue;
        Measured m;
        m.item = &it;
        m.place = reportrender::placeText(it, &device);
        m.ink = inkOf(m.place);
        texts << m;
    }
    const QString where = QStringLiteral("page %1").arg(number);
    const QRectF printable = QRectF(QPointF(0, 0), page.paper).adjusted(o.unprintable, o.unprintable, -o.unprintable,
                                                                         -o.unprintable);
    for (const Measured& m : texts) {
        const PageItem& it = *m.item;
        const QString t = shortText(it.text);
        if (m.place.pointSize < o.minimumPoints - 1e-6)
            out << QStringLiteral("%1: \"%2\" prints at %3 pt (%4)")
                       .arg(where, t)
                       .arg(m.place.pointSize, 0, 'f', 1)
                       .arg(it.style.size < o.minimumPoints - 1e-6
                                ? QStringLiteral("its layout sets %1 pt").arg(it.style.size)
                                : QStringLiteral("shrunk from %1 pt to fit its box").arg(it.style.size));
        // Past its box: wider than the box, or taller by more than a line's
        // spacing (a clipped or wrapped text loses what does not fit).
        const QRectF e = m.place.extent;
        const double lineGap = m.place.lineRects.isEmpty() ? 0 : m.place.lineRects.front().height() * 0.25;
        const double over = std::max(it.box.left() - e.left(), e.right() - it.box.right());
        const double overV = std::max(it.box.top() - e.top(), e.bottom() - it.box.bottom());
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
    // The page number and everything that is not part of its block.
    QList<QRectF> numberBlocks;
    for (const report::PageBlock& b : page.blocks)
        if (isPageNumberBlock(b) && !b.extent.isNull())
            numberBlocks << b.extent;
    for (const Measured& m : texts) {
        bool inNumberBlock = false;
        for (const QRectF& nb : numberBlocks)
            inNumberBlock = inNumberBlock || nb.contains(m.item->box.center());
        if (!inNumberBlock)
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
            for (const QRectF& nb : numberBlocks)
                otherInBlock = otherInBlock || nb.adjusted(-o.tolerance, -o.tolerance, o.tolerance, o.tolerance).contains(otherBox);
            if (otherInBlock)
                continue;
            QRectF r;
            if (other.kind == PageItem::Text) {
                if (other.text.trimmed().isEmpty())
                    continue;
                r = inkOf(reportrender::placeText(other, &device));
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

// ---- the .docx -----------------------------------------------------------------

struct RunFont {
    QString ascii;
    QString eastAsia;
    double halfPoints = 21;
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
}

struct Glyph {
    QChar c;
    double width = 0; // points
};

// Where lines break in a paragraph set in a box width points wide: between
// two characters of which one is Japanese, at a blank, and inside a word of
// Latin letters and digits only when the word alone is wider than the line.
QList<int> lineBreaks(const QList<Glyph>& g, double width)
{
    auto breakableBefore = [&](int i) {
        if (i <= 0 || i >= g.size())
            return false;
        const QChar a = g[i - 1].c;
        const QChar b = g[i].c;
        if (a.isSpace() || b.isSpace())
            return true;
        return a.unicode() >= 0x2E80 || b.unicode() >= 0x2E80;
    };
    QList<int> breaks;
    double x = 0;
    int lastOpportunity = -1;
    for (int i = 0; i < g.size(); ++i) {
        if (breakableBefore(i))
            lastOpportunity = i;
        x += g[i].width;
        if (x > width + 0.01 && i > 0) {
            int at = lastOpportunity > (breaks.isEmpty() ? 0 : breaks.back()) ? lastOpportunity : i;
            breaks << at;
            x = 0;
            for (int k = at; k <= i; ++k)
                x += g[k].width;
            lastOpportunity = -1;
        }
    }
    return breaks;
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

void checkDocxCell(pugi::xml_node tc, double tableMarginL, double tableMarginR, double gridWidth,
                   const RunFont& defaults, const QHash<QString, pugi::xml_node>& styles, const QString& where,
                   QStringList& out)
{
    const pugi::xml_node tcPr = tc.child("w:tcPr");
    if (tcPr.child("w:noWrap"))
        return;
    double widthTw = gridWidth;
    const pugi::xml_node tcW = tcPr.child("w:tcW");
    if (QString::fromUtf8(tcW.attribute("w:type").value()) == u"dxa" && tcW.attribute("w:w").as_double() > 0)
        widthTw = tcW.attribute("w:w").as_double();
    double marL = tableMarginL, marR = tableMarginR;
    if (pugi::xml_node m = tcPr.child("w:tcMar")) {
        if (m.child("w:left"))
            marL = m.child("w:left").attribute("w:w").as_double();
        if (m.child("w:right"))
            marR = m.child("w:right").attribute("w:w").as_double();
    }
    if (widthTw <= 0)
        return;
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(2835); // 72 dpi: one pixel a point
    device.setDotsPerMeterY(2835);
    for (pugi::xml_node p : tc.children("w:p")) {
        RunFont base = defaults;
        const pugi::xml_node pPr = p.child("w:pPr");
        if (const char* id = pPr.child("w:pStyle").attribute("w:val").value(); *id)
            applyRPr(styles.value(QString::fromUtf8(id)).child("w:rPr"), base);
        const double indL = pPr.child("w:ind").attribute("w:left").as_double();
        const double indR = pPr.child("w:ind").attribute("w:right").as_double();
        QList<Glyph> glyphs;
        QString text;
        for (pugi::xpath_node rn : p.select_nodes(".//w:r")) {
            const pugi::xml_node r = rn.node();
            RunFont f = base;
            applyRPr(r.child("w:rPr"), f);
            const bool sup = QString::fromUtf8(r.child("w:rPr").child("w:vertAlign").attribute("w:val").value()) !=
                             QString();
            const double pts = f.halfPoints / 2 * (sup ? 0.65 : 1);
            const QFontMetricsF asciiM(reportrender::font(f.ascii, pts), &device);
            const QFontMetricsF eastM(reportrender::font(f.eastAsia.isEmpty() ? f.ascii : f.eastAsia, pts), &device);
            for (pugi::xml_node c : r.children()) {
                QString s;
                if (QString::fromUtf8(c.name()) == u"w:t")
                    s = QString::fromUtf8(c.text().get());
                else if (QString::fromUtf8(c.name()) == u"w:tab")
                    s = QStringLiteral(" ");
                for (const QChar ch : s) {
                    const QFontMetricsF& fm = ch.unicode() < 0x2E80 ? asciiM : eastM;
                    glyphs << Glyph{ch, fm.horizontalAdvance(ch)};
                    text += ch;
                }
            }
        }
        if (glyphs.isEmpty())
            continue;
        const double width = (widthTw - marL - marR - indL - indR) / 20.0;
        const QList<int> breaks = lineBreaks(glyphs, width);
        if (breaks.isEmpty())
            continue;
        for (const auto& [start, end] : numberSpans(text)) {
            for (int b : breaks) {
                if (b > start && b < end) {
                    out << QStringLiteral("%1: \"%2\" breaks inside \"%3\" (%4 pt wide)")
                               .arg(where, shortText(text), text.mid(start, end - start).trimmed())
                               .arg(width, 0, 'f', 1);
                    break;
                }
            }
        }
    }
}

} // namespace

QStringList checkHeadingNumbers(const QStringList& lines)
{
    // "1.", "1.2", "1.2.3" before Japanese text; "(1)" and "①" below them.
    static const QRegularExpression decimal(QStringLiteral("^\\s*(\\d{1,2}(?:\\.\\d{1,2}){0,3})(?:\\.\\s*|\\s+)(\\S)"));
    static const QRegularExpression paren(QStringLiteral("^\\s*\\((\\d{1,2})\\)\\s*(\\S)"));
    static const QRegularExpression chapter(QStringLiteral("^\\s*第\\s*(\\d{1,2})\\s*章"));
    QStringList out;
    QList<int> last;
    int lastParen = 0;
    int lastChapter = 0;
    static const QRegularExpression spacedNumber(QStringLiteral("(\\d)\\s*\\.\\s*(?=\\d)"));
    // "５ ． 上部…": a chapter number printed apart from its period.
    static const QRegularExpression spacedPeriod(QStringLiteral("^(\\s*\\d{1,2})\\s+\\.(?!\\d)"));
    // A title opens with Japanese text, or with a short Latin name glued to
    // it ("RC受圧板の断面力").
    const auto isTitle = [](const QString& line, qsizetype at) {
        qsizetype i = at;
        while (i < line.size() && i - at < 6 && line[i] >= u'A' && line[i] <= u'Z')
            ++i;
        return i < line.size() && isKanaOrKanji(line[i]);
    };
    for (const QString& raw : lines) {
        // "１． ４ ．１": a heading number printed in pieces.
        QString line = halfWidth(raw);
        line.replace(spacedNumber, QStringLiteral("\\1."));
        line.replace(spacedPeriod, QStringLiteral("\\1."));
        if (const auto m = chapter.match(line); m.hasMatch()) {
            const int n = m.captured(1).toInt();
            if (lastChapter != 0 && n != lastChapter && n != lastChapter + 1)
                out << QStringLiteral("\"%1\" follows chapter %2").arg(shortText(raw)).arg(lastChapter);
            lastChapter = n;
            last.clear();
            lastParen = 0;
            continue;
        }
        if (const auto m = decimal.match(line); m.hasMatch() && isTitle(line, m.capturedStart(2)) &&
                                                (m.captured(1).contains(u'.') || line.trimmed().startsWith(m.captured(1) + u'.'))) {
            QList<int> h;
            for (const QString& part : m.captured(1).split(u'.'))
                h << part.toInt();
            const int k = int(h.size());
            // The first heading, or numbering that starts again ("1.1" after
            // a summary numbered 1 to 4).
            bool fine = last.isEmpty() || std::all_of(h.cbegin(), h.cend(), [](int v) { return v == 1; });
            // A heading repeated (a page heading over its continuation).
            fine = fine || (k <= last.size() && last.mid(0, k) == h);
            if (!fine && k <= last.size() + 1 && last.mid(0, k - 1) == h.mid(0, k - 1)) {
                const int before = k <= last.size() ? last[k - 1] : 0;
                fine = h[k - 1] == before + 1;
            }
            if (!fine)
                out << QStringLiteral("\"%1\" follows heading %2")
                           .arg(shortText(raw))
                           .arg([&] {
                               QStringList s;
                               for (int v : last)
                                   s << QString::number(v);
                               return s.join(u'.');
                           }());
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
            const int n = m.captured(1).toInt();
            // A list may start again at (1) under any heading.
            if (n != 1 && n != lastParen && n != lastParen + 1)
                out << QStringLiteral("\"%1\" follows (%2)").arg(shortText(raw)).arg(lastParen);
            lastParen = n;
        }
    }
    return out;
}

QStringList checkPageLayout(const QList<report::Page>& pages, const PageLayoutOptions& options)
{
    QStringList out;
    for (int p = 0; p < pages.size(); ++p)
        checkPage(p + 1, pages[p], options, out);
    QStringList lines;
    for (const PrintedLine& l : pageLines(pages))
        lines << l.text;
    out << checkHeadingNumbers(lines);
    return out;
}

QStringList checkDocxLayout(const QByteArray& zipBytes)
{
    QStringList out;
    docx::Package pkg;
    QString error;
    if (!pkg.read(zipBytes, &error))
        return {QStringLiteral("unreadable: %1").arg(error)};
    pugi::xml_document doc;
    pugi::xml_document stylesDoc;
    if (!docx::parseXml(pkg.part(QStringLiteral("word/document.xml")), doc, &error))
        return {QStringLiteral("document.xml: %1").arg(error)};
    RunFont defaults;
    defaults.ascii = defaults.eastAsia = QStringLiteral("ＭＳ 明朝");
    QHash<QString, pugi::xml_node> styles;
    double defaultMarL = 108, defaultMarR = 108;
    if (pkg.has(QStringLiteral("word/styles.xml")) && docx::parseXml(pkg.part(QStringLiteral("word/styles.xml")), stylesDoc)) {
        const pugi::xml_node root = stylesDoc.child("w:styles");
        applyRPr(root.child("w:docDefaults").child("w:rPrDefault").child("w:rPr"), defaults);
        for (pugi::xml_node s : root.children("w:style")) {
            styles.insert(QString::fromUtf8(s.attribute("w:styleId").value()), s);
            if (QString::fromUtf8(s.attribute("w:type").value()) == u"table" && s.attribute("w:default").as_bool()) {
                const pugi::xml_node mar = s.child("w:tblPr").child("w:tblCellMar");
                if (mar.child("w:left"))
                    defaultMarL = mar.child("w:left").attribute("w:w").as_double();
                if (mar.child("w:right"))
                    defaultMarR = mar.child("w:right").attribute("w:w").as_double();
            }
        }
    }
    int tableNo = 0;
    std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node parent) {
        for (pugi::xml_node c : parent.children()) {
            if (QString::fromUtf8(c.name()) != u"w:tbl") {
                if (c.first_child())
                    walk(c);
                continue;
            }
            ++tableNo;
            QList<double> grid;
            for (pugi::xml_node g : c.child("w:tblGrid").children("w:gridCol"))
                grid << g.attribute("w:w").as_double();
            double marL = defaultMarL, marR = defaultMarR;
            if (pugi::xml_node m = c.child("w:tblPr").child("w:tblCellMar")) {
                if (m.child("w:left"))
                    marL = m.child("w:left").attribute("w:w").as_double();
                if (m.child("w:right"))
                    marR = m.child("w:right").attribute("w:w").as_double();
            }
            int rowNo = 0;
            for (pugi::xml_node tr : c.children("w:tr")) {
                ++rowNo;
                int col = 0;
                int cellNo = 0;
                for (pugi::xml_node tc : tr.children("w:tc")) {
                    ++cellNo;
                    const int spanCount = std::max(1, tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int());
                    double gw = 0;
                    for (int k = col; k < col + spanCount && k < grid.size(); ++k)
                        gw += grid[k];
                    col += spanCount;
                    checkDocxCell(tc, marL, marR, gw, defaults, styles,
                                  QStringLiteral("table %1 row %2 cell %3").arg(tableNo).arg(rowNo).arg(cellNo), out);
                    // Tables inside the cell.
                    walk(tc);
                }
            }
        }
    };
    walk(doc.child("w:document").child("w:body"));
    return out;
}

} // namespace testsupport
