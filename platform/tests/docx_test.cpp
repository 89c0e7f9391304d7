// The .docx layer: packages read and written and checked, marks found
// across formatted runs, the template packer's conventions, picture sizes.

#include "docx/docxdocument.h"
#include "docx/docximage.h"
#include "docx/docxpackage.h"
#include "docx/docxtext.h"
#include "docx/docxxml.h"
#include "docx/templatepacker.h"

#include <QBuffer>
#include <QImage>

namespace {

// Wraps body in the template root and declares the two prefixes the bodies use, so a test writes
// only what it is about.
QByteArray docxSource(const QString& body)
{
    return QStringLiteral("<tv:template xmlns:tv=\"urn:tervan:template\" "
                          "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">%1</tv:template>")
        .arg(body)
        .toUtf8();
}

// The same size gives the same bytes on each call, which the picture test relies on when it
// compares the packed part with a fresh image. 11811 dots per metre times 0.0254 is 300 per inch.
QByteArray pngBytes(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(DocxPackage, RoundTripsAndNamesWhatIsBroken)
{
    // A single empty paragraph is the smallest body the packer takes. It has no picture, so the
    // loader can stay empty.
    const QByteArray packed = docx::packTemplate(docxSource(QStringLiteral("<w:p/>")), {});
    docx::Package pkg;
    ASSERT_TRUE(pkg.read(packed));
    EXPECT_TRUE(pkg.verify().isEmpty()) << pkg.verify().join(QLatin1Char('\n')).toStdString();
    docx::Package again;
    ASSERT_TRUE(again.read(pkg.write()));
    EXPECT_EQ(again.partNames(), pkg.partNames());
    EXPECT_EQ(again.part(QStringLiteral("word/document.xml")), pkg.part(QStringLiteral("word/document.xml")));

    // Two separate faults: a part that is still named elsewhere is taken out, and one without a
    // content type is put in. verify lists all it finds instead of stopping at the first.
    pkg.removePart(QStringLiteral("word/styles.xml"));
    pkg.setPart(QStringLiteral("word/extra.bin"), "x");
    const QStringList problems = pkg.verify();
    EXPECT_EQ(problems.size(), 3) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.join(QLatin1Char('\n')).contains(QStringLiteral("names the missing part word/styles.xml")));
    EXPECT_TRUE(problems.join(QLatin1Char('\n')).contains(QStringLiteral("word/extra.bin: no content type")));

    QString error;
    const QStringList before = pkg.partNames();
    // Starts with the ZIP signature, so the failure comes from what follows it.
    EXPECT_FALSE(pkg.read("PK\x03\x04broken", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(pkg.partNames(), before); // unchanged by the failed read
}

TEST(DocxXml, RefusesADocumentTypeDeclaration)
{
    pugi::xml_document d;
    // The entity would pull a local file into the text; the whole document is refused because of
    // its declaration.
    EXPECT_FALSE(docx::parseXml("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", d));
    ASSERT_TRUE(docx::parseXml("<a><t> </t></a>", d));
    // pugixml drops text made of blanks alone by default, which would lose the space between two
    // words held in a run of its own.
    EXPECT_STREQ(d.child("a").child("t").text().get(), " "); // a lone blank is kept
}

TEST(DocxText, PatternsMatchShortestAndNeverEmpty)
{
    struct Case {
        const char* pattern;
        bool wildcard;
        const char* text;
        QList<std::pair<int, int>> found;
    };
    // Each pair is start and length, and matches don't overlap. In "#a# #bc#" the characters from
    // 2 to 4 also read as "# #", but the first match has already used the # at 2. In "#n_1##m_2#
    // #n_x#" the middle mark lacks "n_", so the second match starts at 11.
    const std::vector<Case> cases = {
        {"#a#", false, "#a# x #a#", {{0, 3}, {6, 3}}},
        {"#*#", true, "#a# x #bb#", {{0, 3}, {6, 4}}},
        {"#n_*#", true, "#n_1##m_2# #n_x#", {{0, 5}, {11, 5}}},
        {"#?#", true, "#a# #bc#", {{0, 3}}},
        {"#*#", false, "#a# #*#", {{4, 3}}}, // literal without the flag
        {"a.b", true, "axb a.b", {{4, 3}}},   // only * and ? are wild
        {"*", true, "abc", {}}, // its shortest match is empty
        {"#A#", false, "#a#", {}},            // case counts
        {"", false, "abc", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(docx::TextPattern(QString::fromUtf8(c.pattern), c.wildcard).matches(QString::fromUtf8(c.text)), c.found);
    }
}

TEST(DocxText, AMarkSplitOverRunsTakesTheFirstRunsFormatting)
{
    pugi::xml_document d;
    ASSERT_TRUE(docx::parseXml(
        "<w:p xmlns:w=\"w\"><w:r><w:rPr><w:b/></w:rPr><w:t>x#T</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>d</w:t></w:r>"
        "<w:r><w:t>#y</w:t></w:r></w:p>",
        d));
    // The runs join to "x#Td#y", where the mark covers four characters from index 1 and touches
    // all three runs. The result counts the replacements.
    EXPECT_EQ(docx::replaceAll(d, docx::TextPattern(QStringLiteral("#Td#"), false), QStringLiteral("1\n2")), 1);
    pugi::xml_node p = d.child("w:p");
    pugi::xml_node bold = p.child("w:r");
    EXPECT_TRUE(bold.child("w:rPr").child("w:b"));
    EXPECT_STREQ(bold.child("w:t").text().get(), "x1");
    // The line feed in the new text becomes a w:br, and the rest goes on in a second w:t of the
    // same run.
    EXPECT_TRUE(bold.child("w:br"));
    EXPECT_STREQ(bold.child("w:br").next_sibling("w:t").text().get(), "2");
    // The italic run held only mark text: it is gone; the last keeps "y".
    pugi::xml_node next = bold.next_sibling("w:r");
    EXPECT_FALSE(next.child("w:rPr").child("w:i"));
    EXPECT_STREQ(next.child("w:t").text().get(), "y");
    // The break adds no character to the paragraph's text.
    EXPECT_EQ(docx::ParagraphText(p).text(), QStringLiteral("x12y"));
}

TEST(DocxTemplate, PacksOnlySourcesThatKeepTheConventions)
{
    // Two rows, with the pattern row left open: 1 and 2 are in range, 3 is not.
    const QString table = QStringLiteral("<w:tbl tv:pattern-row=\"%1\"><w:tr><w:tc><w:p/></w:tc></w:tr><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>");
    struct Case {
        const char* name;
        QString body;
        // A piece of the expected message rather than all of it, so the wording around it can
        // change.
        const char* error; // empty: packs
    };
    // Most bodies break one convention and keep the others, hence the closing empty paragraph in
    // them. The last one closes the root early and opens it again, so the source has several
    // top-level elements.
    const std::vector<Case> cases = {
        {"sound", table.arg(2) + QStringLiteral("<w:p/>"), ""},
        {"no empty last paragraph", QStringLiteral("<w:p><w:r><w:t>a</w:t></w:r></w:p>"), "one empty paragraph"},
        {"ends in a table", table.arg(1), "one empty paragraph"},
        {"numbering", QStringLiteral("<w:p><w:pPr><w:numPr/></w:pPr></w:p><w:p/>"), "numbered"},
        {"foreign style", QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Title\"/></w:pPr></w:p><w:p/>"), "not a base style"},
        {"pattern row beyond the table", table.arg(3) + QStringLiteral("<w:p/>"), "pattern row 3"},
        {"row table not last", table.arg(1) + QStringLiteral("<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/>"), "last table"},
        {"unknown element", QStringLiteral("<w:p><w:r><tv:chart/></w:r></w:p><w:p/>"), "tv:chart"},
        {"picture without size", QStringLiteral("<w:p><w:r><tv:picture src=\"a.png\"/></w:r></w:p><w:p/>"), "width-mm"},
        {"unreadable picture", QStringLiteral("<w:p><w:r><tv:picture src=\"b.png\" width-mm=\"10\" height-mm=\"5\"/></w:r></w:p><w:p/>"), "picture b.png"},
        {"no template root", QStringLiteral("</tv:template><w:p/><tv:template>"), "parse"},
    };
    // Knows a.png alone; for other names it hands back no bytes and gives its reason through why.
    const auto load = [](const QString& src, double, double, QString* why) {
        if (src == QLatin1String("a.png"))
            return pngBytes(4, 4);
        *why = QStringLiteral("missing");
        return QByteArray();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const QByteArray out = docx::packTemplate(docxSource(c.body), load, &error);
        if (*c.error == 0) {
            EXPECT_FALSE(out.isEmpty()) << error.toStdString();
        } else {
            EXPECT_TRUE(out.isEmpty());
            // "parse" is a marker and not message text: for that case an error with some wording
            // is enough.
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)) || (QByteArray(c.error) == "parse" && !error.isEmpty()))
                << error.toStdString();
        }
    }
    QString error;
    // A root other than tv:template is refused.
    EXPECT_TRUE(docx::packTemplate("<w:document/>", {}, &error).isEmpty());
}

TEST(DocxTemplate, PicturesGetTheirSizeAndAPartOfTheirOwn)
{
    const QByteArray out = docx::packTemplate(
        docxSource(QStringLiteral("<w:p><w:r><tv:picture src=\"a.png\" width-mm=\"40\" height-mm=\"30\"/></w:r></w:p><w:p/>")),
        [](const QString&, double, double, QString*) { return pngBytes(30, 20); });
    docx::Document doc;
    ASSERT_TRUE(doc.load(out));
    EXPECT_TRUE(doc.package().verify().isEmpty());
    pugi::xml_node extent = doc.body().child("w:p").child("w:r").child("w:drawing").child("wp:inline").child("wp:extent");
    EXPECT_EQ(extent.attribute("cx").as_llong(), docx::mmToEmu(40));
    // Sizes go to the tenth of a point: 40 mm are 113.386 pt, rounded to 113.4, times 12700 EMU.
    // Unrounded it would be 1440000.
    EXPECT_EQ(docx::mmToEmu(40), 1440180); // 113.4 pt
    // The picture is stored byte for byte, not encoded again.
    EXPECT_EQ(doc.package().part(QStringLiteral("word/media/image1.png")), pngBytes(30, 20));
}

TEST(DocxImage, ReadsSizeAndResolutionFromTheHeader)
{
    docx::ImageInfo info;
    ASSERT_TRUE(docx::readImageInfo(pngBytes(600, 300), info));
    EXPECT_EQ(info.extension, QStringLiteral("png"));
    EXPECT_EQ(info.width, 600);
    // 11811 dots per metre is not quite 300 dpi, so the width comes out about 4 EMU over 1828800;
    // the tolerance takes that up.
    EXPECT_NEAR(info.widthEmu(), 2 * 914400, 200); // 2 inches at 300 dpi

    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // info still holds the PNG's values, so the checks below also show that they are replaced.
    ASSERT_TRUE(docx::readImageInfo(jpeg, info));
    EXPECT_EQ(info.contentType, QStringLiteral("image/jpeg"));
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 32);

    EXPECT_FALSE(docx::readImageInfo("not a picture", info));
    // The bare 8-byte PNG signature: the format is recognisable, but no header with a size
    // follows.
    EXPECT_FALSE(docx::readImageInfo(QByteArray("\x89PNG\r\n\x1a\n", 8), info));
}
