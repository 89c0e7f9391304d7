// The layout check on pages and documents made for the purpose: each fault
// is found once, and a sound page gives nothing.

#include "testsupport/pagelayout.h"

#include "platform/docx/docxpackage.h"
#include "platform/report/page.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

report::PageItem textAt(const QRectF& box, const QString& t, double size = 10.5,
                        report::Overflow overflow = report::Overflow::Shrink)
{
    report::PageItem it;
    it.kind = report::PageItem::Text;
    it.box = box;
    it.text = t;
    it.style.size = size;
    it.style.overflow = overflow;
    return it;
}

report::PageItem lineFrom(QPointF from, QPointF to, double width = 0)
{
    report::PageItem it;
    it.kind = report::PageItem::Line;
    it.from = from;
    it.to = to;
    it.width = width;
    return it;
}

report::PageItem frameAt(const QRectF& box, double width = 10, const QString& fill = {})
{
    report::PageItem it;
    it.kind = report::PageItem::Frame;
    it.box = box;
    it.width = width;
    it.fill = fill;
    return it;
}

report::PageItem pictureAt(const QRectF& box, const QString& file)
{
    report::PageItem it;
    it.kind = report::PageItem::Picture;
    it.box = box;
    it.text = file;
    return it;
}

bool mentions(const QStringList& findings, const QString& what)
{
    return std::any_of(findings.cbegin(), findings.cend(), [&](const QString& f) { return f.contains(what); });
}

TEST(PageLayoutCheck, FindsTextsThatOverlapLeaveOrShrinkTooFar)
{
    report::Page sound;
    sound.items << textAt(QRectF(2000, 2000, 6000, 600), QStringLiteral("1.1 設計条件"))
                << textAt(QRectF(2000, 2700, 6000, 600), QStringLiteral("Mmax ＝ 68.73 kN・m"));
    EXPECT_EQ(checkPageLayout({sound}), QStringList());

    struct Case {
        const char* what;
        report::PageItem item;
        const char* finding;
    };
    const Case cases[] = {
        {"over the text above", textAt(QRectF(2500, 2200, 6000, 600), QStringLiteral("重なる文字")), "overlaps"},
        {"clipped in a narrow box",
         textAt(QRectF(2000, 5000, 800, 600), QStringLiteral("鉄筋の引張応力度の照査"), 10.5, report::Overflow::Clip),
         "leaves its box"},
        {"shrunk under 6 pt", textAt(QRectF(2000, 6000, 1500, 600), QStringLiteral("鉄筋の引張応力度の照査結果")),
         "pt"},
        {"past the paper", textAt(QRectF(20000, 8000, 3000, 600), QStringLiteral("はみ出す")), "printable area"},
        // 10.5 pt squeezed to about 6.6 pt: above the floor of every text,
        // below the floor of a shrunk one.
        {"shrunk under 7 pt", textAt(QRectF(2000, 7000, 1900, 600), QStringLiteral("鉄筋の引張応力度")),
         "shrunk from 10.5 pt"},
    };
    for (const Case& c : cases) {
        report::Page page = sound;
        page.items << c.item;
        EXPECT_TRUE(mentions(checkPageLayout({page}), QString::fromUtf8(c.finding))) << c.what;
    }
    // A remark the layout sets at 6.5 pt and a text shrunk a little, still
    // at 7 pt or more, are sound.
    report::Page small = sound;
    small.items << textAt(QRectF(2000, 7000, 6000, 600), QStringLiteral("※ 図は一例を示す。"), 6.5)
                << textAt(QRectF(2000, 8000, 3000, 600), QStringLiteral("鉄筋の引張応力度"), 8);
    EXPECT_EQ(checkPageLayout({small}), QStringList());
}

TEST(PageLayoutCheck, KeepsThePageNumberClear)
{
    report::Page page;
    report::PageBlock pg;
    pg.form = QStringLiteral("PG.jfm");
    pg.extent = QRectF(9000, 28000, 3000, 600);
    page.blocks << pg;
    page.items << textAt(QRectF(9000, 28000, 3000, 600), QStringLiteral("- 3 -"));
    EXPECT_EQ(checkPageLayout({page}), QStringList());
    report::PageItem line;
    line.kind = report::PageItem::Line;
    line.from = QPointF(2000, 28250);
    line.to = QPointF(19000, 28250);
    page.items << line;
    EXPECT_TRUE(mentions(checkPageLayout({page}), QStringLiteral("page number")));

    // A title block with the page in its corner: only the text its page
    // field printed is the number.
    report::Page titled;
    report::PageBlock title;
    title.form = QStringLiteral("TITLE.jfm");
    title.extent = QRectF(1500, 1000, 18000, 1000);
    title.fields << report::BlockField{QStringLiteral("Page"), {}, true, QStringLiteral("3")}
                 << report::BlockField{QStringLiteral("TITLE"), {}, true, QStringLiteral("設計計算書")};
    titled.blocks << title;
    titled.items << textAt(QRectF(2000, 1500, 6000, 600), QStringLiteral("設計計算書"))
                 << textAt(QRectF(17000, 1500, 2000, 600), QStringLiteral("3"))
                 << lineFrom(QPointF(1500, 2050), QPointF(19500, 2050));
    const QStringList found = checkPageLayout({titled});
    EXPECT_EQ(found, QStringList{QStringLiteral("page 1: the page number \"3\" is not clear of \"a drawn line or frame\"")});
}

TEST(PageLayoutCheck, HeadingsFollowInSequence)
{
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("1. 設計条件"), QStringLiteral("(1) 荷重"), QStringLiteral("(2) 材料"),
                                   QStringLiteral("1.1 アンカー"), QStringLiteral("1.2 受圧板"),
                                   QStringLiteral("Mmax ＝ 1.5 × 2.0 ＝ 3.0"), QStringLiteral("1.2.1 曲げ"),
                                   QStringLiteral("2. 計算"), QStringLiteral("2.1 照査"), QStringLiteral("(1) 曲げ"),
                                   QStringLiteral("(1) せん断")}),
              QStringList());
    // A chapter number printed apart from its period, a title opening with
    // a Latin name, numbering that starts again after a summary.
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("４．８ 溶接"), QStringLiteral("５ ． 上部ブラケットの設計"),
                                   QStringLiteral("５．１ 荷重"), QStringLiteral("５．２ RC受圧板の断面力"),
                                   QStringLiteral("５．３ 断面の照査"), QStringLiteral("１．１ 設計方針")}),
              QStringList());
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("1.4.2 アンカー体長"), QStringLiteral("（1） KTB12.7-2を使用した場合"),
                                   QStringLiteral("（2） アンカー体長の決定"), QStringLiteral("（3） KTB12.7-6を使用した場合"),
                                   QStringLiteral("（4） アンカー体長の決定")}),
              QStringList());

    struct Case {
        QStringList lines;
        const char* finding;
    };
    const Case cases[] = {
        {{QStringLiteral("４．８ 溶接"), QStringLiteral("５．１ 荷重")}, "follows heading 4.8"},
        {{QStringLiteral("1. 設計条件"), QStringLiteral("1.1 荷重"), QStringLiteral("1.3 材料")}, "follows heading 1.1"},
        {{QStringLiteral("1. 設計条件"), QStringLiteral("3. 計算")}, "follows heading 1"},
        {{QStringLiteral("2.1 荷重"), QStringLiteral("(1) 死荷重"), QStringLiteral("(3) 活荷重")}, "follows (1)"},
        // Falling back and repeating.
        {{QStringLiteral("1.1 荷重"), QStringLiteral("1.2 材料"), QStringLiteral("1.1 荷重")}, "follows heading 1.2"},
        {{QStringLiteral("1.1 荷重"), QStringLiteral("1.2 受圧板"), QStringLiteral("1.2 受圧板")}, "repeats heading 1.2"},
        {{QStringLiteral("1.2 受圧板"), QStringLiteral("1.2.1 曲げ"), QStringLiteral("1.2 受圧板")}, "repeats heading 1.2"},
        {{QStringLiteral("(1) 縦梁"), QStringLiteral("(2) 横梁"), QStringLiteral("(2) 横梁")}, "repeats heading (2)"},
        // Digits of both widths in one heading.
        {{QStringLiteral("１．３ 地盤"), QStringLiteral("１．4 作用荷重")}, "mixes full-width and half-width digits"},
        {{QStringLiteral("(1) 縦梁"), QStringLiteral("(2) 横梁（１．４．２）")}, "mixes full-width and half-width digits"},
    };
    for (const Case& c : cases) {
        const QStringList found = checkHeadingNumbers(c.lines);
        EXPECT_EQ(found.size(), 1) << c.lines.join(u'/').toStdString() << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(mentions(found, QString::fromUtf8(c.finding))) << c.lines.join(u'/').toStdString();
    }
}

// The section headings of a level share one face and weight; a decimal in a
// formula and the headings of another level are not compared with them.
// Planted: one heading of the third level set in the body face.
TEST(PageLayoutCheck, HeadingsOfALevelShareOneStyle)
{
    const auto heading = [](double top, const QString& t, bool bold) {
        report::PageItem it = textAt(QRectF(1500, top, 12000, 600), t, 10);
        it.style.face = QStringLiteral("ＭＳ ゴシック");
        it.style.bold = bold;
        return it;
    };
    report::Page page;
    page.items << heading(1000, QStringLiteral("１．４ 最大曲げモーメント"), true)
               << heading(2000, QStringLiteral("１．４．１ 縦梁"), true) << heading(3000, QStringLiteral("１．４．２ 横梁"), true)
               << heading(4000, QStringLiteral("１．４．３"), true) << textAt(QRectF(1500, 5000, 6000, 600), QStringLiteral("9.75×2.50"), 10)
               << heading(6000, QStringLiteral("(1) 縦梁"), false);
    EXPECT_TRUE(checkPageLayout({page}).filter(QStringLiteral("heading")).isEmpty()) << checkPageLayout({page}).join(u'\n').toStdString();
    page.items << heading(7000, QStringLiteral("１．４．４ 設計断面力"), false);
    const QStringList found = checkPageLayout({page}).filter(QStringLiteral("where the report's other headings"));
    ASSERT_EQ(found.size(), 1) << checkPageLayout({page}).join(u'\n').toStdString();
    EXPECT_TRUE(found.first().contains(QStringLiteral("１．４．４"))) << found.first().toStdString();
}

// The size counts as drawn: a heading of its level's face and weight set
// larger, or shrunk into a box too narrow for it, stands apart.
TEST(PageLayoutCheck, HeadingsOfALevelShareOneDrawnSize)
{
    const auto heading = [](double top, const QString& t, double size, double width) {
        report::PageItem it = textAt(QRectF(1500, top, width, 600), t, size);
        it.style.face = QStringLiteral("ＭＳ ゴシック");
        it.style.bold = true;
        return it;
    };
    const struct {
        const char* what;
        report::PageItem planted;
    } cases[] = {
        {"set larger", heading(5000, QStringLiteral("１．４．４ 設計断面力"), 14, 12000)},
        {"shrunk into a narrow box", heading(5000, QStringLiteral("１．４．４ 設計断面力"), 10, 1800)},
    };
    for (const auto& c : cases) {
        report::Page page;
        page.items << heading(1000, QStringLiteral("１．４．１ 縦梁"), 10, 12000)
                   << heading(2000, QStringLiteral("１．４．２ 横梁"), 10, 12000)
                   << heading(3000, QStringLiteral("１．４．３ 受圧板"), 10, 12000);
        EXPECT_TRUE(checkPageLayout({page}).filter(QStringLiteral("other headings")).isEmpty()) << c.what;
        page.items << c.planted;
        const QStringList found = checkPageLayout({page}).filter(QStringLiteral("where the report's other headings"));
        ASSERT_EQ(found.size(), 1) << c.what << ": " << checkPageLayout({page}).join(u'\n').toStdString();
        EXPECT_TRUE(found.first().contains(QStringLiteral("１．４．４"))) << found.first().toStdString();
    }
}

TEST(PageLayoutCheck, KeepsRulesFramesAndPicturesOffTexts)
{
    // Figures of 4:3, drawn in 4:3 boxes so they fill them: one opaque, one
    // transparent but for what it draws.
    QTemporaryDir dir;
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QString figure = dir.filePath(QStringLiteral("figure.png"));
    ASSERT_TRUE(img.save(figure));
    img = img.convertToFormat(QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QString overlay = dir.filePath(QStringLiteral("overlay.png"));
    ASSERT_TRUE(img.save(overlay));

    // A table row: each cell a frame with its text's box, one text shrunk
    // to its cell's height, rules along the cells' edges; a figure inside
    // its frame with a label on it, a transparent one filling its frame; a
    // text under the table.
    report::Page sound;
    sound.items << frameAt(QRectF(2000, 2000, 4000, 600)) << frameAt(QRectF(6000, 2000, 4000, 400))
                << lineFrom(QPointF(2000, 2600), QPointF(14000, 2600), 20)
                << lineFrom(QPointF(10000, 2000), QPointF(10000, 2600))
                << textAt(QRectF(2000, 2000, 4000, 600), QStringLiteral("制限値"))
                << textAt(QRectF(6000, 2000, 4000, 400), QStringLiteral("張出し長 (m)"))
                << frameAt(QRectF(2000, 4000, 8400, 6400)) << pictureAt(QRectF(2200, 4200, 8000, 6000), figure)
                << textAt(QRectF(5000, 7000, 2000, 500), QStringLiteral("すべり面"))
                << frameAt(QRectF(12000, 12000, 4000, 3000)) << pictureAt(QRectF(12000, 12000, 4000, 3000), overlay)
                << textAt(QRectF(2000, 11000, 6000, 600), QStringLiteral("1.1 設計条件"));
    LayoutCounts counts;
    EXPECT_EQ(checkPageLayout({sound}, {}, &counts), QStringList());
    EXPECT_EQ(counts.pages, 1);
    EXPECT_EQ(counts.texts, 4);
    EXPECT_EQ(counts.strokes, 6);
    EXPECT_EQ(counts.pictures, 2);
    EXPECT_EQ(counts.headings, 1);
    EXPECT_EQ(counts.skippedTotal(), 0);

    struct Case {
        const char* what;
        QList<report::PageItem> items;
        const char* finding;
    };
    const Case cases[] = {
        {"a rule through a text", {lineFrom(QPointF(2000, 2300), QPointF(5900, 2300))}, "a rule crosses \"制限値\""},
        {"a thick rule reaching into a text", {lineFrom(QPointF(2000, 11000), QPointF(9000, 11000), 400)},
         "a rule crosses \"1.1 設計条件\""},
        {"a frame's edge through a text", {frameAt(QRectF(2500, 1800, 3000, 1000))}, "a frame's edge crosses \"制限値\""},
        {"a filled frame painted over a text", {frameAt(QRectF(1900, 10900, 6200, 800), 10, QStringLiteral("#e0e0e0"))},
         "a filled frame is painted over \"1.1 設計条件\""},
        {"a figure over part of a text", {pictureAt(QRectF(4000, 10500, 4000, 3000), figure)},
         "covers part of \"1.1 設計条件\""},
        {"a figure past its frame", {frameAt(QRectF(12000, 4000, 4000, 3000)), pictureAt(QRectF(11600, 4000, 4800, 3600), figure)},
         "figure.png runs over its frame by"},
        {"a figure filling its frame's box", {frameAt(QRectF(12000, 4000, 4000, 3000)), pictureAt(QRectF(12000, 4000, 4000, 3000), figure)},
         "figure.png is painted over its frame's line"},
    };
    for (const Case& c : cases) {
        report::Page page = sound;
        page.items << c.items;
        const QStringList found = checkPageLayout({page});
        EXPECT_EQ(found.size(), 1) << c.what << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(mentions(found, QString::fromUtf8(c.finding))) << c.what;
    }

    // Blank texts are counted aside.
    report::Page blank;
    blank.items << textAt(QRectF(2000, 2000, 4000, 600), QStringLiteral("  "));
    LayoutCounts blankCounts;
    EXPECT_EQ(checkPageLayout({blank}, {}, &blankCounts), QStringList());
    EXPECT_EQ(blankCounts.texts, 0);
    EXPECT_EQ(blankCounts.skipped.value(QStringLiteral("blank texts")), 1);
}

report::PageItem exponentAt(const QRectF& box, const QString& t, double size = 6)
{
    report::PageItem it = textAt(box, t, size);
    it.style.valign = report::VAlign::Top;
    return it;
}

TEST(PageLayoutCheck, KeepsSuperscriptsAgainstTheirBase)
{
    // Exponents as layouts print them: a small raised digit in a box of its
    // own after its base's box, a text opening with a raised digit after a
    // bracket, and a unit with its exponent in one text. The painter draws
    // the first two against the end of their base's text.
    report::Page sound;
    sound.items << textAt(QRectF(2000, 2000, 3000, 500), QStringLiteral("Td × 10"))
                << exponentAt(QRectF(5000, 1900, 300, 400), QStringLiteral("3"))
                << textAt(QRectF(5300, 2000, 2000, 500), QStringLiteral("／ As"))
                << textAt(QRectF(2000, 3000, 3000, 500), QStringLiteral("Mmax ＝ w × (ℓ − x)"))
                << textAt(QRectF(5000, 3000, 2000, 500), QStringLiteral("² ／ 2 ＝"))
                << textAt(QRectF(2000, 4000, 6000, 500), QStringLiteral("σs ＝ 120.5 N/mm²"));
    LayoutCounts counts;
    EXPECT_EQ(checkPageLayout({sound}, {}, &counts), QStringList());
    EXPECT_EQ(counts.superscripts, 2);

    struct Case {
        const char* what;
        QList<report::PageItem> items;
        const char* finding;
    };
    const Case cases[] = {
        {"a raised digit after a full-width blank in one text", {textAt(QRectF(2000, 6000, 6000, 500), QStringLiteral("Td × 10　³ ∕ As"))},
         "an exponent stands apart from its base in \"Td × 10 ³ ∕ As\": \"× 10 ³\""},
        {"a unit's exponent after a blank", {textAt(QRectF(2000, 6000, 6000, 500), QStringLiteral("(N/mm ²)"))},
         "an exponent stands apart from its base in \"(N/mm ²)\""},
        {"a power of ten with its exponent on the line", {textAt(QRectF(2000, 6000, 6000, 500), QStringLiteral("Mmax × 10　６ ／ Z"))},
         "an exponent stands apart from its base in \"Mmax × 10 ６ ／ Z\": \"× 10 ６\""},
        {"a power of ten's exponent in a box of its own at the base's size",
         {[] {
              report::PageItem base = textAt(QRectF(2000, 6000, 3000, 500), QStringLiteral("Mmax × 10"));
              base.style.align = report::HAlign::Right;
              return base;
          }(),
          textAt(QRectF(5000, 6000, 400, 500), QStringLiteral("６"))},
         "the exponent \"６\" of \"Mmax × 10\" is printed on the line"},
        // Its box 1 mm after the base's: the painter leaves it where it is,
        // far from the base's text.
        {"a raised digit in a box of its own off its base",
         {textAt(QRectF(2000, 6000, 3000, 500), QStringLiteral("Mmax × 10")), exponentAt(QRectF(5100, 5900, 300, 400), QStringLiteral("⁶"))},
         "the superscript \"⁶\" is drawn"},
        {"a small raised full-width digit off its base",
         {textAt(QRectF(2000, 6000, 3000, 500), QStringLiteral("Mmax × 10")), exponentAt(QRectF(5100, 5900, 400, 400), QStringLiteral("６"))},
         "the superscript \"６\" is drawn"},
        // The base ends in a blank: the painter sets the exponent after it.
        {"an exponent after its base's trailing blank",
         {textAt(QRectF(2000, 6000, 3000, 500), QStringLiteral("Td × 10　")), exponentAt(QRectF(5000, 5900, 300, 400), QStringLiteral("3"))},
         "the superscript \"3\" is drawn"},
    };
    for (const Case& c : cases) {
        report::Page page = sound;
        page.items << c.items;
        const QStringList found = checkPageLayout({page});
        EXPECT_EQ(found.size(), 1) << c.what << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(mentions(found, QString::fromUtf8(c.finding))) << c.what << ": " << found.join(u'\n').toStdString();
    }
}

// A .docx of body XML on an A4 page with 20 mm margins: 481.9 pt of text
// width, ＭＳ 明朝 10.5 pt (each Japanese character 10.5 pt wide, each Latin
// one half of that), cells with 5.4 pt margins.
QByteArray docxOf(const QString& body)
{
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"><w:body>%1"
        "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
        "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\"/></w:sectPr>"
        "</w:body></w:document>")
                            .arg(body);
    docx::Package pkg;
    pkg.setPart(QStringLiteral("word/document.xml"), xml.toUtf8());
    return pkg.write();
}

QString paragraph(const QString& text, const QString& pPr = {})
{
    return QStringLiteral("<w:p><w:pPr>%1</w:pPr><w:r><w:t xml:space=\"preserve\">%2</w:t></w:r></w:p>").arg(pPr, text);
}

// A table of one cell, its row of an exact height when one is given.
QString tableOf(int cellTwips, const QString& text, int exactTwips = 0)
{
    return QStringLiteral("<w:tbl><w:tblPr><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"%1\"/>"
                          "</w:tblGrid><w:tr>%2<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>%3</w:tc></w:tr>"
                          "</w:tbl>")
        .arg(cellTwips)
        .arg(exactTwips > 0 ? QStringLiteral("<w:trPr><w:trHeight w:val=\"%1\" w:hRule=\"exact\"/></w:trPr>").arg(exactTwips)
                            : QString())
        .arg(paragraph(text));
}

QByteArray docxWithCell(int cellTwips, const QString& text)
{
    return docxOf(tableOf(cellTwips, text));
}

TEST(PageLayoutCheck, FindsNumbersBrokenInDocxCells)
{
    // 10.5 pt: "1234.56" is about 37 pt wide, "kN/m²" about 27 pt.
    EXPECT_EQ(checkDocxLayout(docxWithCell(3000, QStringLiteral("許容値 1234.56 kN/m²"))), QStringList());
    EXPECT_EQ(checkDocxLayout(docxWithCell(900, QStringLiteral("長い説明の文章が折り返す"))), QStringList());
    EXPECT_FALSE(checkDocxLayout(docxWithCell(700, QStringLiteral("1234.56 kN/m²"))).isEmpty());
    EXPECT_FALSE(checkDocxLayout(docxWithCell(500, QStringLiteral("１２３４．５６"))).isEmpty());
}

// A table of shaded title cells over a row of figures, each column cellTwips
// wide.
QString titledTable(int cellTwips, const QStringList& titles, const QStringList& figures)
{
    QString grid, head, row;
    for (int i = 0; i < titles.size(); ++i) {
        grid += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(cellTwips);
        QString paras;
        for (const QString& line : titles[i].split(u'\n'))
            paras += paragraph(line);
        head += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/><w:shd w:val=\"clear\" w:fill=\"E8E8E8\"/>"
                               "</w:tcPr>%2</w:tc>")
                    .arg(cellTwips)
                    .arg(paras);
        row += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>%2</w:tc>").arg(cellTwips).arg(paragraph(figures.value(i)));
    }
    return QStringLiteral("<w:tbl><w:tblPr><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>%1</w:tblGrid>"
                          "<w:tr>%2</w:tr><w:tr>%3</w:tr></w:tbl>")
        .arg(grid, head, row);
}

TEST(PageLayoutCheck, FindsDocxNumbersRunIntoWhatFollows)
{
    // Values kept apart from the next quantity and a verdict from its unit;
    // coefficients against their symbols, names with digits, units glued to
    // their numbers.
    const QString sound =
        paragraph(QStringLiteral("縦梁　b ＝300　h ＝350　d ＝240（mm）")) + paragraph(QStringLiteral("b ＝ u ＋ 2d")) +
        paragraph(QStringLiteral("Mmax ＝ p ／ (4β) ＝87.21(kN･m)")) +
        paragraph(QStringLiteral("ℓ ＝ 2.10m ≧ ℓmin ＝ 1.50m より")) +
        paragraph(QStringLiteral("テンドン KTB12.7-2、鉄筋 SD345 D13、H-300×300×10×15")) +
        tableOf(3000, QStringLiteral("0.360(N/mm²)　OUT"));
    EXPECT_EQ(checkDocxLayout(docxOf(sound)), QStringList());

    struct Case {
        QString body;
        const char* run;
    };
    const Case cases[] = {
        {paragraph(QStringLiteral("縦梁　b ＝300d ＝240（mm）")), "\"300d\""},
        {paragraph(QStringLiteral("縦梁　Mmax1 ＝12.50Smax1 ＝43.20")), "\"12.50Smax\""},
        {paragraph(QStringLiteral("使用板厚　t ＝32.0mmt'　……OK")), "\"32.0mmt\""},
        {tableOf(3000, QStringLiteral("0.360(N/mm²)OUT")), "\"0.360(N/mm²)OUT\""},
        {tableOf(3000, QStringLiteral("43.20OK")), "\"43.20OK\""},
        {paragraph(QStringLiteral("σc ≦ σca（N/mm²）OUT")), "\"σca（N/mm²）OUT\""},
    };
    for (const Case& c : cases) {
        const QStringList found = checkDocxLayout(docxOf(sound + c.body));
        EXPECT_EQ(found.size(), 1) << c.run << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(mentions(found, QStringLiteral("runs a number into what follows it: ") + QString::fromUtf8(c.run)))
            << found.join(u'\n').toStdString();
    }
}

TEST(PageLayoutCheck, FindsDocxTitlesBrokenInsideAWord)
{
    // Columns of 1400 twips: 59.2 pt for the text of each at 10.5 pt, five
    // Japanese characters a line. Titles that fit, or break between lines
    // of their own, at a blank or after a particle before the next word.
    const QStringList figures{QStringLiteral("30.0"), QStringLiteral("400.0")};
    LayoutCounts counts;
    EXPECT_EQ(checkDocxLayout(docxOf(titledTable(1400, {QStringLiteral("傾角"), QStringLiteral("設計\nアンカー力"),
                                                         QStringLiteral("テンドン　拘束長"), QStringLiteral("テンドンの見かけ周長")},
                                                 figures)),
                              &counts)
                  .join(u'\n')
                  .toStdString(),
              "");
    EXPECT_EQ(counts.headerCells, 4);
    // The same long text in a cell that is no title may wrap.
    EXPECT_EQ(checkDocxLayout(docxOf(tableOf(1400, QStringLiteral("アンカー傾角")))), QStringList());

    struct Case {
        QString body;
        const char* finding;
    };
    const Case cases[] = {
        {titledTable(1400, {QStringLiteral("アンカー傾角"), QStringLiteral("Td")}, figures), "breaks inside \"アンカー傾|角\""},
        {titledTable(1400, {QStringLiteral("α"), QStringLiteral("設計アンカー力")}, figures), "breaks inside \"設計アン|カー力\""},
        // A title row marked to repeat, over a row of texts.
        {QStringLiteral("<w:tbl><w:tblGrid><w:gridCol w:w=\"1200\"/></w:tblGrid><w:tr><w:trPr><w:tblHeader/></w:trPr>"
                        "<w:tc><w:tcPr><w:tcW w:w=\"1200\" w:type=\"dxa\"/></w:tcPr>%1</w:tc></w:tr><w:tr><w:tc><w:tcPr>"
                        "<w:tcW w:w=\"1200\" w:type=\"dxa\"/></w:tcPr>%2</w:tc></w:tr></w:tbl>")
             .arg(paragraph(QStringLiteral("上張出し長")), paragraph(QStringLiteral("あり"))),
         "breaks inside \"上張出し|長\""},
    };
    for (const Case& c : cases) {
        const QStringList found = checkDocxLayout(docxOf(c.body));
        EXPECT_EQ(found.size(), 1) << c.finding << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(mentions(found, QString::fromUtf8(c.finding))) << found.join(u'\n').toStdString();
    }
}

TEST(PageLayoutCheck, FindsDocxParagraphsSqueezedByTheirIndent)
{
    const QString text = QStringLiteral("アンカー1本当たりの設計アンカー力を必要抑止力から求める。");
    // A small indent that the text wraps under as it would without it, and
    // a hanging one: sound.
    const QString sound = paragraph(text + text + text, QStringLiteral("<w:ind w:left=\"420\"/>")) +
                          paragraph(text + text, QStringLiteral("<w:ind w:left=\"420\" w:hanging=\"420\"/>"));
    EXPECT_EQ(checkDocxLayout(docxOf(sound)), QStringList());

    struct Case {
        const char* what;
        QString body;
        const char* finding;
    };
    const Case cases[] = {
        // 481.9 pt less 350 pt: 12 characters a line for a text of 29.
        {"an indent of most of the text width", paragraph(text, QStringLiteral("<w:ind w:left=\"7000\"/>")),
         "is squeezed by its indent into 3 lines of 131.9 pt"},
        // A cell of 64.2 pt holds "引張鉄筋量" on one line; 30 pt of indent
        // leave three characters.
        {"an indent in a narrow cell",
         tableOf(1500, QStringLiteral("</w:t></w:r></w:p><w:p><w:pPr><w:ind w:left=\"600\"/></w:pPr><w:r><w:t>引張鉄筋量")),
         "is squeezed by its indent into 2 lines of 34.2 pt"},
    };
    for (const Case& c : cases) {
        const QStringList found = checkDocxLayout(docxOf(c.body));
        EXPECT_EQ(found.size(), 1) << c.what << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(mentions(found, QString::fromUtf8(c.finding))) << c.what << ": " << found.join(u'\n').toStdString();
    }
}

TEST(PageLayoutCheck, FindsDocxExponentsApartFromTheirBase)
{
    // A superscript run against its base, a raised digit in the text.
    const QString raisedRun = QStringLiteral("<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:t>3</w:t></w:r>");
    const QString sound = QStringLiteral("<w:p><w:r><w:t>τc ＝ Smax × 10</w:t></w:r>%1<w:r><w:t> ／ (b × d)</w:t></w:r></w:p>")
                              .arg(raisedRun) +
                          paragraph(QStringLiteral("σs ＝ 120.5 N/mm²"));
    LayoutCounts counts;
    EXPECT_EQ(checkDocxLayout(docxOf(sound), &counts), QStringList());
    EXPECT_EQ(counts.superscripts, 2);

    const QString cases[] = {
        QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">τc ＝ Smax × 10　</w:t></w:r>%1</w:p>").arg(raisedRun),
        paragraph(QStringLiteral("Td × 10　³ ∕ As")),
        paragraph(QStringLiteral("Mmax × 10　６ ／ Z")),
    };
    for (const QString& body : cases) {
        const QStringList found = checkDocxLayout(docxOf(sound + body));
        EXPECT_EQ(found.size(), 1) << body.toStdString() << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(mentions(found, QStringLiteral("an exponent stands apart from its base"))) << found.join(u'\n').toStdString();
    }
}

TEST(PageLayoutCheck, MeasuresEveryDocxParagraphAndCell)
{
    // Headings in sequence; tables: one of the text width, a cell wrapping
    // between Japanese characters, a row of an exact height its one line
    // fits, a cell merged over two exact rows that hold its two lines.
    const QString cell = QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"1500\" w:type=\"dxa\"/>%1</w:tcPr>%2</w:tc>");
    const QString exactRow = QStringLiteral("<w:tr><w:trPr><w:trHeight w:val=\"300\" w:hRule=\"exact\"/></w:trPr>%1</w:tr>");
    const QString merged =
        QStringLiteral("<w:tbl><w:tblPr><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"1500\"/>"
                       "<w:gridCol w:w=\"1500\"/></w:tblGrid>%1%2</w:tbl>")
            .arg(exactRow.arg(cell.arg(QStringLiteral("<w:vMerge w:val=\"restart\"/>"), paragraph(QStringLiteral("アンカー体長の決定方法"))) +
                              cell.arg(QString(), paragraph(QStringLiteral("上段")))),
                 exactRow.arg(cell.arg(QStringLiteral("<w:vMerge/>"), QStringLiteral("<w:p/>")) +
                              cell.arg(QString(), paragraph(QStringLiteral("下段")))));
    const QString soundBody =
        paragraph(QStringLiteral("1. 設計条件")) + paragraph(QStringLiteral("1.1 荷重")) +
        paragraph(QStringLiteral("地すべりの条件と必要抑止力 Pr ＝ 412.5 kN/m から、アンカー1本当たりの設計アンカー力を求める。")) +
        tableOf(9638, QStringLiteral("設計アンカー力 Td ＝ 400.0 kN")) +
        tableOf(1500, QStringLiteral("テンドンの見かけ周長")) + tableOf(1500, QStringLiteral("引張鉄筋"), 300) + merged +
        paragraph(QStringLiteral("1.2 材料"));
    LayoutCounts counts;
    EXPECT_EQ(checkDocxLayout(docxOf(soundBody), &counts), QStringList());
    EXPECT_EQ(counts.documents, 1);
    EXPECT_EQ(counts.paragraphs, 4);
    EXPECT_EQ(counts.cells, 7);
    EXPECT_EQ(counts.headings, 3);
    EXPECT_EQ(counts.skipped, (QMap<QString, int>{{QStringLiteral("cells continuing a merge"), 1}}));

    struct Case {
        const char* what;
        QString body;
        const char* finding;
    };
    const Case cases[] = {
        // 64.2 pt of a 75 pt cell: two lines of 10.5 pt in a row of 15 pt.
        {"a heading wrapped past its row's exact height", tableOf(1500, QStringLiteral("アンカー体長の決定方法"), 300),
         "\"アンカー体長の決定方法\" takes 2 lines, its exact height holds 1"},
        // 19.2 pt: one character a line.
        {"a heading squeezed into a narrow cell", tableOf(600, QStringLiteral("鉄筋の引張応力度")),
         "\"鉄筋の引張応力度\" is squeezed into 8 lines of one character"},
        // 39.2 pt: ten Latin characters take 52.5 pt.
        {"a word broken in a cell", tableOf(1000, QStringLiteral("鋼材 SD345SD390")), "breaks inside \"SD345SD390\""},
        {"a unit broken before its bracket", tableOf(1000, QStringLiteral("(N/mm²）")), "breaks inside \"(N/mm²）\""},
        // The first line runs to 540.8 pt of the 541.9 pt the indent allows.
        {"a paragraph past the right margin",
         paragraph(QStringLiteral("アンカー1本当たりの設計アンカー力は、必要抑止力に水平間隔を乗じ、段数で除して求める。"
                                  "テンドンの許容引張力はその値を上回らなければならない。"),
                   QStringLiteral("<w:ind w:right=\"-1200\"/>")),
         "runs 58.9 pt out of its column"},
        {"a picture wider than the text width",
         QStringLiteral("<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"6350000\" cy=\"2540000\"/></wp:inline>"
                        "</w:drawing></w:r></w:p>"),
         "runs 18.1 pt out of its column"},
        {"a table wider than the text width", tableOf(10500, QStringLiteral("断面図")), "table 1: runs 43.1 pt past the text width"},
        {"a heading repeated", paragraph(QStringLiteral("1.1 荷重")) + paragraph(QStringLiteral("1.1 荷重")), "repeats heading 1.1"},
        {"a heading falling back", paragraph(QStringLiteral("1.2 材料")) + paragraph(QStringLiteral("1.1 荷重")),
         "follows heading 1.2"},
        {"a heading of both digit widths", paragraph(QStringLiteral("１．３ 地盤")) + paragraph(QStringLiteral("１．4 作用荷重")),
         "mixes full-width and half-width digits"},
        {"something the check cannot measure", QStringLiteral("<w:p><w:r><w:object/></w:r></w:p>"),
         "<w:object> in a run is not measured"},
    };
    for (const Case& c : cases) {
        const QStringList found = checkDocxLayout(docxOf(c.body));
        EXPECT_EQ(found.size(), 1) << c.what << ": " << found.join(u'\n').toStdString();
        EXPECT_TRUE(mentions(found, QString::fromUtf8(c.finding))) << c.what << ": " << found.join(u'\n').toStdString();
    }

    LayoutCounts broken;
    EXPECT_TRUE(mentions(checkDocxLayout(QByteArray("not a zip archive"), &broken), QStringLiteral("cannot be read")));
    EXPECT_TRUE(mentions(checkDocxLayout(docx::Package().write()), QStringLiteral("cannot be read")));
    EXPECT_EQ(broken.documents, 0);
}

} // namespace
} // namespace testsupport
