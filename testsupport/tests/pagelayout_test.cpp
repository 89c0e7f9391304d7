// The layout check on pages and documents made for the purpose: each fault
// is found once, and a sound page gives nothing.

#include "testsupport/pagelayout.h"

#include "platform/docx/docxpackage.h"
#include "platform/report/page.h"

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
    };
    for (const Case& c : cases) {
        report::Page page = sound;
        page.items << c.item;
        EXPECT_TRUE(mentions(checkPageLayout({page}), QString::fromUtf8(c.finding))) << c.what;
    }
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
}

TEST(PageLayoutCheck, HeadingsFollowInSequence)
{
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("1. 設計条件"), QStringLiteral("(1) 荷重"), QStringLiteral("(2) 材料"),
                                   QStringLiteral("1.1 アンカー"), QStringLiteral("1.2 受圧板"),
                                   QStringLiteral("Mmax ＝ 1.5 × 2.0 ＝ 3.0"), QStringLiteral("1.2 受圧板"),
                                   QStringLiteral("1.2.1 曲げ"), QStringLiteral("2. 計算"), QStringLiteral("2.1 照査"),
                                   QStringLiteral("(1) 曲げ")}),
              QStringList());
    // A chapter number printed apart from its period, a title opening with
    // a Latin name.
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("４．８ 溶接"), QStringLiteral("５ ． 上部ブラケットの設計"),
                                   QStringLiteral("５．１ 荷重"), QStringLiteral("５．２ RC受圧板の断面力"),
                                   QStringLiteral("５．３ 断面の照査")}),
              QStringList());
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("４．８ 溶接"), QStringLiteral("５．１ 荷重")}).size(), 1);
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("1.4.2 アンカー体長"), QStringLiteral("（1） KTB12.7-2を使用した場合"),
                                   QStringLiteral("（2） アンカー体長の決定"), QStringLiteral("（3） KTB12.7-6を使用した場合"),
                                   QStringLiteral("（4） アンカー体長の決定")}),
              QStringList());
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("1. 設計条件"), QStringLiteral("1.1 荷重"), QStringLiteral("1.3 材料")}).size(), 1);
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("1. 設計条件"), QStringLiteral("3. 計算")}).size(), 1);
    EXPECT_EQ(checkHeadingNumbers({QStringLiteral("2.1 荷重"), QStringLiteral("(1) 死荷重"), QStringLiteral("(3) 活荷重")}).size(), 1);
}

QByteArray docxWithCell(int cellTwips, const QString& text)
{
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
        "<w:tbl><w:tblGrid><w:gridCol w:w=\"%1\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>"
        "<w:p><w:r><w:rPr><w:sz w:val=\"21\"/></w:rPr><w:t xml:space=\"preserve\">%2</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
        "</w:body></w:document>")
                            .arg(cellTwips)
                            .arg(text);
    docx::Package pkg;
    pkg.setPart(QStringLiteral("word/document.xml"), xml.toUtf8());
    return pkg.write();
}

TEST(PageLayoutCheck, FindsNumbersBrokenInDocxCells)
{
    // 10.5 pt: "1234.56" is about 37 pt wide, "kN/m²" about 27 pt.
    EXPECT_EQ(checkDocxLayout(docxWithCell(3000, QStringLiteral("許容値 1234.56 kN/m²"))), QStringList());
    EXPECT_EQ(checkDocxLayout(docxWithCell(900, QStringLiteral("長い説明の文章が折り返す"))), QStringList());
    EXPECT_FALSE(checkDocxLayout(docxWithCell(700, QStringLiteral("1234.56 kN/m²"))).isEmpty());
    EXPECT_FALSE(checkDocxLayout(docxWithCell(500, QStringLiteral("１２３４．５６"))).isEmpty());
}

} // namespace
} // namespace testsupport
