// The document output run: start, templates opened and flushed in order,
// breaks and deletions against the flush order, fields, pictures, text
// boxes, tables, page set-up and page numbers, and the saved document.

#include "docout/tests/docout_support.h"

#include "common/vb/vberror.h"
#include "platform/docx/docxdocument.h"
#include "platform/docx/docxpackage.h"
#include "platform/paths/programfolder.h"
#include "testsupport/vberrorof.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace doctest;
using scrivo::kWordOutError;
using testsupport::errorOf;

namespace {

// The text goes into the XML as it stands, so a caller has to escape characters such as & and <.
// The preserve attribute keeps spaces at either end, which several expected dumps depend on. Both
// placeholders are filled by one arg call, so a %1 inside the text would not be replaced.
QString para(const QString& text, const QString& style = QString())
{
    const QString ppr = style.isEmpty() ? QString() : QStringLiteral("<w:pPr><w:pStyle w:val=\"%1\"/></w:pPr>").arg(style);
    return QStringLiteral("<w:p>%1<w:r><w:t xml:space=\"preserve\">%2</w:t></w:r></w:p>").arg(ppr, text);
}

// Ends nearly every template here and shows as a bare P in the dumps; it is the kind of line the
// deletion calls may remove.
const QString kEmpty = QStringLiteral("<w:p/>");
// The section of the base document as the dump writes it, in twips: 11906 × 16838 is A4, 1134 is
// 20 mm, 851 is 15 mm and 567 is 10 mm. It closes the dump of each run that leaves the page set-up
// alone.
const QString kSect = QStringLiteral("SECT nextPage pg 11906x16838 mar 1134 1134 851 851 567 567 0\n");

// A table of a heading row and a pattern row of three cells; pattern holds
// the pattern row's texts.
QString patternTable(const QStringList& pattern = {QString(), QString(), QString()})
{
    QString cells;
    for (const QString& t : pattern)
        cells += QStringLiteral("<w:tc><w:p><w:r><w:t>%1</w:t></w:r></w:p></w:tc>").arg(t);
    // Only the top, bottom and inner horizontal borders are declared. The border test depends on
    // the left border being absent, so adding one here would change its outcome.
    return QStringLiteral(
               "<w:tbl tv:pattern-row=\"2\"><w:tblPr><w:tblBorders>"
               "<w:top w:val=\"single\" w:sz=\"12\"/><w:bottom w:val=\"single\" w:sz=\"12\"/>"
               "<w:insideH w:val=\"single\" w:sz=\"4\"/></w:tblBorders></w:tblPr>"
               "<w:tblGrid><w:gridCol/><w:gridCol/><w:gridCol/></w:tblGrid>"
               "<w:tr><w:tc><w:p><w:r><w:t>A</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>B</w:t></w:r></w:p></w:tc>"
               "<w:tc><w:p><w:r><w:t>C</w:t></w:r></w:p></w:tc></w:tr><w:tr>%1</w:tr></w:tbl>")
        .arg(cells);
}

class WordRun : public DocOutTest {
};

} // namespace

// WordStart clears an error left from before but keeps a cancel, so a user who cancels early is
// not ignored. Even then the run gets its main document. The second start comes without a WordEnd
// between, and the run has to take that too.
TEST_F(WordRun, StartsFromTheBaseDocumentAndKeepsAnEarlierCancel)
{
    out_.setWordOutErr(scrivo::OutCancel);
    out_.WordStart();
    EXPECT_EQ(out_.WordOutErr(), scrivo::OutCancel);
    EXPECT_TRUE(out_.WordApp());
    EXPECT_TRUE(host_.startErrors.isEmpty());

    out_.setWordOutErr(scrivo::OpenErr);
    out_.WordStart();
    EXPECT_EQ(out_.WordOutErr(), scrivo::NonErr);
}

TEST_F(WordRun, WithoutABaseDocumentShowsTheErrorWindowOnceAndRaisesNothing)
{
    // Overrides the folder SetUp chose; the temporary folder holds no Scrivo8 folder, so the base
    // document cannot be read.
    paths::setProgramFolderForTests(dir_.path());
    EXPECT_EQ(errorOf([&] { out_.WordStart(); }), 0);
    EXPECT_EQ(out_.WordOutErr(), scrivo::NonExistence);
    // The host is told once, and the failure reaches the caller through WordOutErr instead of an
    // exception.
    ASSERT_EQ(host_.startErrors.size(), 1);
    EXPECT_TRUE(host_.startErrors[0].endsWith(QStringLiteral("Scrivo8/Base.docx")));
    EXPECT_FALSE(out_.WordApp());

    // The end of a failed run saves nothing and clears the state.
    EXPECT_EQ(endAndDump(), QStringLiteral("(nothing saved)"));
    EXPECT_EQ(out_.WordOutErr(), scrivo::NonErr);
    EXPECT_TRUE(host_.opened.isEmpty());
}

TEST_F(WordRun, ATemplateThatCannotBeOpenedRaisesAndLeavesTheOpenOneUnflushed)
{
    writeTemplate(QStringLiteral("First"), para(QStringLiteral("一 #値#")) + kEmpty);
    {
        // Begins with the signature of a zip entry, so a check of the first bytes alone would
        // accept the file.
        QFile f(templateFolder() + QStringLiteral("BadZip.docx"));
        f.open(QIODevice::WriteOnly);
        f.write("PK\x03\x04 not a zip archive");
    }
    {
        // A sound archive whose main part does not parse.
        QByteArray bytes = packBody(kEmpty);
        docx::Package pkg;
        ASSERT_TRUE(pkg.read(bytes));
        // Package writes the part as given, so the archive is readable and the failure comes only
        // when the unclosed XML is parsed.
        pkg.setPart(QStringLiteral("word/document.xml"), "<w:document><w:body>");
        QFile f(templateFolder() + QStringLiteral("BadXml.docx"));
        f.open(QIODevice::WriteOnly);
        f.write(pkg.write());
    }
    out_.WordStart();
    out_.setFormName(QStringLiteral("First.doc"));
    EXPECT_EQ(out_.FormName(), QStringLiteral("First.doc"));

    for (const char* name : {"Missing.doc", "BadZip.doc", "BadXml.doc"}) {
        SCOPED_TRACE(name);
        // The new template has to be opened before the old one is flushed. With the order
        // reversed, a failed name would already have appended the open template, and the field
        // below would not be found.
        EXPECT_EQ(errorOf([&] { out_.setFormName(QString::fromUtf8(name)); }), kWordOutError);
        EXPECT_EQ(out_.FormName(), QString());
        EXPECT_EQ(out_.WordOutErr(), scrivo::OpenErr);
        EXPECT_EQ(out_.mainTableCount(), 0);
        // The first template is still the open one: its field is found, and
        // the error state is cleared by the field.
        EXPECT_EQ(out_.SetFieldText(QStringLiteral("#値#"), 1, false), 0);
        EXPECT_EQ(out_.WordOutErr(), scrivo::NonErr);
        // Naming First again flushes the copy just filled and opens a fresh one, so each pass
        // starts from the same state.
        out_.setFormName(QStringLiteral("First.doc"));
    }
    // Four copies of First: the three filled in the loop, each flushed by the renaming that ends
    // its pass, and the one opened last, whose mark no field replaced and WordEnd removed.
    EXPECT_EQ(endAndDump(), QStringLiteral("P 一 1\nP\nP 一 1\nP\nP 一 1\nP\nP 一 \nP\n") + kSect);
}

// Without a run there is no document to append to, so naming a template raises even though its
// file exists.
TEST_F(WordRun, NamingATemplateBeforeTheStartFails)
{
    writeTemplate(QStringLiteral("First"), kEmpty);
    EXPECT_EQ(errorOf([&] { out_.setFormName(QStringLiteral("First.doc")); }), kWordOutError);
    EXPECT_EQ(out_.WordOutErr(), scrivo::OpenErr);
}

TEST_F(WordRun, DocNamesOpenTheDocxOfTheirStemAndReadBackAsGiven)
{
    writeTemplate(QStringLiteral("Cover"), para(QStringLiteral("表紙")) + kEmpty);
    out_.WordStart();
    // The trailing spaces are ignored when the file is looked up, yet FormName returns them, so a
    // caller can compare with what it set.
    out_.setFormName(QStringLiteral("Cover.doc  "));
    EXPECT_EQ(out_.FormName(), QStringLiteral("Cover.doc  "));
    // Turns the separators into backslashes and then restores the leading slash, giving a path
    // written the Windows way that still starts at the root.
    out_.setFormPath(templateFolder().replace(QLatin1Char('/'), QLatin1Char('\\')).replace(0, 1, QStringLiteral("/")));
    out_.setFormName(QStringLiteral("Cover.docx"));
    EXPECT_EQ(endAndDump(), QStringLiteral("P 表紙\nP\nP 表紙\nP\n") + kSect);
}

// Traces the order within one flush: append the template, delete its trailing empty lines, then
// place the break. Template A has two empty lines and both go, so B's text follows directly on the
// new page.
TEST_F(WordRun, BreaksAndDeletionsFollowTheFlushOrder)
{
    writeTemplate(QStringLiteral("A"), para(QStringLiteral("a")) + kEmpty + kEmpty);
    writeTemplate(QStringLiteral("B"), para(QStringLiteral("b")) + kEmpty);
    out_.WordStart();

    // Two deletions after A is appended (its two empty lines), then one page
    // break though NewPage came twice; B's first line starts the new page.
    out_.setFormName(QStringLiteral("A.doc"));
    out_.NewPage();
    out_.NewPage();
    // Asked for after the page break but carried out before it; otherwise the break would stand
    // between the deletions and the empty lines they are meant for.
    out_.DeleteLastLineAfterFlushCurrentDoc(2);
    out_.setFormName(QStringLiteral("B.doc"));
    // A section break after B; a page break asked for last is dropped.
    out_.NewPage_SectionNextPage();
    out_.setFormName(QStringLiteral("A.doc"));
    // Works at once on the open template, so one of A's two empty lines is gone before the flush.
    out_.DeleteLastLineOnCurrentDocument();
    // No template follows to start the new page, so the final flush drops this break and the
    // document does not end in a blank page.
    out_.NewPage();
    EXPECT_EQ(endAndDump(),
              QStringLiteral("P a\n"
                             "P ⟨page⟩b\n"
                             "P\n"
                             "SECT nextPage pg 11906x16838 mar 1134 1134 851 851 567 567 0\n"
                             "P a\n"
                             "P\n")
                  + kSect);
}

TEST_F(WordRun, ASectionBreakAskedLastEndsTheDocumentAndDeletionsSpareText)
{
    writeTemplate(QStringLiteral("A"), para(QStringLiteral("a")) + kEmpty);
    out_.WordStart();
    out_.setFormName(QStringLiteral("A.doc"));
    // Asks for three deletions where the template has one empty line; the line holding the text
    // has to survive the surplus.
    out_.DeleteLastLineAfterFlushCurrentDoc(3);
    // Unlike a page break, a section break asked for last is kept: the dump ends in two sections.
    out_.NewPage_SectionNextPage();
    out_.DeleteLastLineOnMainDocument(); // nothing appended yet
    EXPECT_EQ(endAndDump(), QStringLiteral("P a\nP\nSECT nextPage pg 11906x16838 mar 1134 1134 851 851 567 567 0\n") + kSect);
    // The pending count is an int32_t. 2147483647 still fits, and one more has to raise the
    // overflow error instead of wrapping to a negative count.
    EXPECT_EQ(errorOf([&] {
                  out_.DeleteLastLineAfterFlushCurrentDoc(2147483647);
                  out_.DeleteLastLineAfterFlushCurrentDoc(1);
              }),
              int(vb::ErrNo::Overflow));
}

TEST_F(WordRun, FieldsAreFoundAcrossRunsInCellsAndTextBoxes)
{
    // The first mark is split over two runs, "#T" and a bold "d#", as an editor may store it. A
    // search within single runs would miss it. The other three stand later in the paragraph, in a
    // table cell and in a text box.
    writeTemplate(QStringLiteral("T"),
                  QStringLiteral("<w:p><w:r><w:t>Td=#T</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>d# kN, #Td#</w:t></w:r></w:p>"
                                 "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>[#Td#]</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                                 "<w:p><w:r><tv:textbox width-mm=\"40\" height-mm=\"10\">"
                                 "<w:p><w:r><w:t>枠 #Td#</w:t></w:r></w:p></tv:textbox></w:r></w:p>")
                      + kEmpty);
    out_.WordStart();
    out_.setFormName(QStringLiteral("T.doc"));
    // One call replaces all four occurrences, so the same mark is not found the second time. That
    // gives -1 but is not an error: WordOutErr stays NonErr.
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#Td#"), 412.5f, false), 0);
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#Td#"), 1, false), -1);
    EXPECT_EQ(out_.WordOutErr(), scrivo::NonErr);
    EXPECT_EQ(endAndDump(), QStringLiteral("P Td=412.5 kN, 412.5\nT\n  R1: [412.5]\nP ⟨box⟩\n  box: P 枠 412.5\nP\n") + kSect);
}

TEST_F(WordRun, ValuesAreWrittenAsCStrWritesThemAndNullFails)
{
    writeTemplate(QStringLiteral("V"), para(QStringLiteral("#1# #2# #3# #4# #5# #6#")) + kEmpty);
    out_.WordStart();
    out_.setFormName(QStringLiteral("V.doc"));
    // A float has to be written with its own precision; widened to double first, it would read
    // 0.100000001490116.
    out_.SetFieldText(QStringLiteral("#1#"), 0.1f, false);
    // The sum is 0.30000000000000004 as a double; rounding to 15 significant digits gives 0.3.
    out_.SetFieldText(QStringLiteral("#2#"), 0.1 + 0.2, false);
    out_.SetFieldText(QStringLiteral("#3#"), int16_t(-7), false);
    out_.SetFieldText(QStringLiteral("#4#"), true, false);
    // An empty variant is written as an empty text, while the Null of the next call raises. The
    // mark #6# therefore stays until WordEnd removes it, which is why True is followed by two
    // spaces in the dump.
    out_.SetFieldText(QStringLiteral("#5#"), QVariant(), false);
    EXPECT_EQ(errorOf([&] { out_.SetFieldText(QStringLiteral("#6#"), QVariant::fromValue(nullptr), false); }),
              kWordOutError);
    EXPECT_EQ(endAndDump(), QStringLiteral("P 0.1 0.3 -7 True  \nP\n") + kSect);
}

TEST_F(WordRun, ACancelRaisesAtTheNextFieldAndTheEndSavesNothing)
{
    writeTemplate(QStringLiteral("V"), para(QStringLiteral("#a#")) + kEmpty);
    int yields = 0;
    out_.setYieldHook([&] {
        // The hook runs once in WordStart and once for each template named, so the third call
        // falls in the second setFormName.
        if (++yields == 3) // the second template named: the user cancels
            out_.setWordOutErr(scrivo::OutCancel);
    });
    out_.WordStart();
    out_.setFormName(QStringLiteral("V.doc"));
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#a#"), QStringLiteral("x"), false), 0);
    out_.setFormName(QStringLiteral("V.doc"));
    // Naming the template does not raise; the cancel surfaces at the next field, which leaves
    // WordOutErr at OutCancel so the caller can tell it from a failure.
    EXPECT_EQ(errorOf([&] { out_.SetFieldText(QStringLiteral("#a#"), QStringLiteral("y"), false); }), kWordOutError);
    EXPECT_EQ(out_.WordOutErr(), scrivo::OutCancel);
    // The first template was filled and flushed, yet a cancelled run saves nothing. WordEnd also
    // clears the cancel, so the next run starts afresh.
    EXPECT_EQ(endAndDump(), QStringLiteral("(nothing saved)"));
    EXPECT_EQ(out_.WordOutErr(), scrivo::NonErr);
    EXPECT_TRUE(host_.opened.isEmpty());
}

TEST_F(WordRun, WildcardsAndClearingMarks)
{
    writeTemplate(QStringLiteral("W"),
                  para(QStringLiteral("#値_1# #値_22# #他# #a1# #ab1#")) + para(QStringLiteral("#残#")) + kEmpty);
    out_.WordStart();
    out_.setFormName(QStringLiteral("W.doc"));
    // The star stops at the closing # of its own mark; reaching further, it would swallow both
    // marks and leave one v instead of two.
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#値_*#"), QStringLiteral("v"), true), 0);
    // The question mark stands for exactly one character: #a1# matches and #ab1# does not, so the
    // latter is left for ClearConversion.
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#a?#"), QStringLiteral("q"), true), 0);
    out_.ClearConversion();
    // The search range now lies collapsed at the template's end.
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#残#"), QStringLiteral("late"), false), -1);
    writeTemplate(QStringLiteral("L"), para(QStringLiteral("#left# over")) + kEmpty);
    // The collapsed search range belongs to the template before; this one is opened anew and its
    // mark is removed by WordEnd. In W, the paragraph that held only a mark stays as an empty
    // line.
    out_.setFormName(QStringLiteral("L.doc"));
    EXPECT_EQ(endAndDump(), QStringLiteral("P v v  q \nP\nP\nP  over\nP\n") + kSect);
}

TEST_F(WordRun, PicturesTakeTheirMarksPlace)
{
    writeTemplate(QStringLiteral("P"), para(QStringLiteral("図1 #図# 終")) + para(QStringLiteral("#図2# #x#")) + kEmpty);
    const QString png = writePng(QStringLiteral("fig.png"), 100, 50); // 1 × 0.5 inch
    // Creates a file of zero bytes: it exists but cannot be read as a picture.
    QFile(dir_.path() + QStringLiteral("/broken.png")).open(QIODevice::WriteOnly);
    out_.WordStart();
    out_.setFormName(QStringLiteral("P.doc"));
    EXPECT_EQ(out_.SetFieldImage(QStringLiteral("#無#"), png, 30, 40), -1);
    // The mark has to stay when the picture fails, since the valid call below still needs to find
    // it. Failed tries also use up no media name: the first picture placed is image1.
    EXPECT_EQ(out_.SetFieldImage(QStringLiteral("#図#"), dir_.path() + QStringLiteral("/broken.png"), 30, 40), -1);
    EXPECT_EQ(out_.SetFieldImage(QStringLiteral("#図#"), dir_.path() + QStringLiteral("/none.png")), -1);
    // At 2.835 points per mm, 30 mm of height become 85.05 and 40 mm of width 113.4. The dump
    // writes the width first.
    EXPECT_EQ(out_.SetFieldImage(QStringLiteral("#図#"), png, 30, 40), 0);
    // With the width left at 0 the height of 30 mm is ignored as well, and the picture keeps its
    // own 72 × 36 points.
    EXPECT_EQ(out_.SetFieldImage(QStringLiteral("#図2#"), png, 30), 0);
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#x#"), QStringLiteral("後"), false), 0);
    EXPECT_EQ(endAndDump().toStdString(), (QStringLiteral("P 図1 ⟨pic media/image1.png 113.4x85.05pt⟩ 終\n"
                                                         "P ⟨pic media/image2.png 72x36pt⟩ 後\nP\n")
                                          + kSect)
                                             .toStdString());
}

TEST_F(WordRun, TextBoxesAndColouredFields)
{
    writeTemplate(QStringLiteral("B"),
                  QStringLiteral("<w:p><w:r><tv:textbox width-mm=\"40\" height-mm=\"10\"><w:p><w:r><w:t>前 #名# 後</w:t></w:r></w:p>"
                                 "</tv:textbox></w:r><w:r><tv:textbox width-mm=\"40\" height-mm=\"10\"><w:p><w:r><w:t>他</w:t>"
                                 "</w:r></w:p></tv:textbox></w:r></w:p>")
                      + para(QStringLiteral("値 #c# 円")) + kEmpty);
    out_.WordStart();
    out_.setFormName(QStringLiteral("B.doc"));
    // The whole text of the box is exchanged, including the words around the mark; the second box
    // has no such mark and keeps its text.
    out_.SelectionFindforTextBox(QStringLiteral("#名#"), QStringLiteral("新しい文"));
    // The colour carries red in its lowest byte, so 255 comes out as FF0000 in the document's
    // red-green-blue order.
    EXPECT_EQ(out_.SetFieldText2(QStringLiteral("#c#"), 5, false, 255), 0);
    EXPECT_EQ(endAndDump(), QStringLiteral("P ⟨box⟩⟨box⟩\n  box: P 新しい文\n  box: P 他\nP 値 [FF0000 5] 円\nP\n") + kSect);
}

// The copies are inserted before any value is written, so a fill that stops early leaves blank
// rows above the pattern row. The p in the pattern cells tells the rows apart: copies start empty,
// while the pattern row keeps its own text and is filled last.
TEST_F(WordRun, MakeTableFillsCopiesOfThePatternRowAndEndsAtAFailure)
{
    struct Case {
        const char* name;
        int rows;
        int offset;
        int items;
        int failRow;
        QString expected;
    };
    const QString head = QStringLiteral("T\n  R1: A | B | C\n");
    const std::vector<Case> cases = {
        {"one row fills the pattern row", 1, 0, 3, 0, head + QStringLiteral("  R2: p11 | p12 | p13\n")},
        {"three rows: two copies above the pattern", 3, 0, 3, 0,
         head + QStringLiteral("  R2: 11 | 12 | 13\n  R3: 21 | 22 | 23\n  R4: p31 | p32 | p33\n")},
        {"offset 40 reads items 41 on", 2, 40, 45, 0, head + QStringLiteral("  R2: 411 | 412 | 413\n  R3: p421 | p422 | p423\n")},
        {"a short list stops after its last item", 3, 1, 2, 0,
         head + QStringLiteral("  R2: 21 | 22 | 23\n  R3:  |  | \n  R4: p | p | p\n")},
        {"a failing row object stops at its cell", 3, 0, 3, 2,
         head + QStringLiteral("  R2: 11 | 12 | 13\n  R3: 21 |  | \n  R4: p | p | p\n")},
        {"zero rows write nothing", 0, 0, 3, 0, head + QStringLiteral("  R2: p | p | p\n")},
    };
    writeTemplate(QStringLiteral("T"), patternTable({QStringLiteral("p"), QStringLiteral("p"), QStringLiteral("p")}) + kEmpty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scrivo::RowList rows;
        for (int i = 1; i <= c.items; ++i) {
            QStringList texts;
            // Item i holds i × 10 + k in column k, so a dump shows which item landed where: with
            // offset 40 the first row reads item 41 and shows 411, 412 and 413.
            for (int k = 1; k <= 3; ++k)
                texts.append(QString::number(i * 10 + k));
            // Index 1 is the second value, so the failing item still writes its first cell, 21,
            // before the fill ends.
            rows.append(std::make_shared<TextRow>(texts, i == c.failRow ? 1 : -1));
        }
        // Each case is a full run of its own on the same object, so nothing of an earlier case may
        // remain in the document.
        out_.WordStart();
        out_.setFormName(QStringLiteral("T.doc"));
        out_.MakeTable(rows, 3, c.rows, 2, c.offset);
        EXPECT_EQ(endAndDump(), c.expected + QStringLiteral("P\n") + kSect);
    }
}

TEST_F(WordRun, RowsAndBordersOfTheLastTable)
{
    writeTemplate(QStringLiteral("T"), patternTable() + kEmpty);
    writeTemplate(QStringLiteral("N"), para(QStringLiteral("表なし")) + kEmpty);
    out_.WordStart();
    out_.setFormName(QStringLiteral("N.doc"));
    // With no table in the open template the error reaches the caller, unlike the failures of
    // MakeTable, which end silently.
    EXPECT_NE(errorOf([&] { out_.GetLastTable(); }), 0);
    EXPECT_NE(errorOf([&] { out_.SetBorderLineOfRow(1, -1); }), 0);

    out_.setFormName(QStringLiteral("T.doc"));
    // The template has two rows; two more make four, and deleting the last leaves three.
    out_.InsertRow(2, 2);
    EXPECT_EQ(out_.GetLastTable().rowCount(), 4);
    out_.DeleteRow(4);
    EXPECT_EQ(out_.GetLastTable().rowCount(), 3);
    EXPECT_NE(errorOf([&] { out_.DeleteRow(9); }), 0);
    EXPECT_NE(errorOf([&] { out_.SetBorderLineOfRow(9, -1); }), 0);

    // Row 1 shows its top (the table's top) and bottom (inside lines); no
    // left border shows anywhere, so none is made.
    out_.SetBorderLineOfRow(1, -1, 18);
    out_.SetBorderLineOfRow(1, -2, 18);
    // The handle refers to the table itself, not to a copy: the left border set further down is
    // seen through it without fetching it again.
    docx::Table t = out_.GetLastTable();
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(QString::fromUtf8(t.cell(1, c).child("w:tcPr").child("w:tcBorders").child("w:top").attribute("w:sz").value()),
                  QStringLiteral("18"));
        EXPECT_FALSE(t.cell(1, c).child("w:tcPr").child("w:tcBorders").child("w:left"));
    }
    EXPECT_FALSE(t.borderShown(2, 1, -2));
    // Applied to the table as a whole, the left border is its outer edge. Column 1 shows it; the
    // left side of column 2 is an inner line and does not.
    out_.SetBorderLineOfTable(-2, 6);
    EXPECT_TRUE(t.borderShown(2, 1, -2));
    EXPECT_FALSE(t.borderShown(2, 2, -2)); // inside, not the table's left edge
    EXPECT_NE(errorOf([&] { out_.SetBorderLineOfTable(-9); }), 0);
    // The table still belongs to the open template, so the main document counts none and setting
    // its border raises until the flush has moved it there.
    EXPECT_EQ(out_.mainTableCount(), 0);
    EXPECT_NE(errorOf([&] { out_.SetBorderLineOfMainTable(-3, 8); }), 0);
    out_.FlushBuffer();
    EXPECT_EQ(out_.mainTableCount(), 1);
    EXPECT_EQ(errorOf([&] { out_.SetBorderLineOfMainTable(-3, 8); }), 0);
    EXPECT_NE(errorOf([&] { out_.SetBorderLineOfMainTable(-9, 8); }), 0);
}

TEST_F(WordRun, SetTableWritesOnlyRubyValuesIntoTheMainDocument)
{
    writeTemplate(QStringLiteral("T"), patternTable({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}) + kEmpty);
    out_.WordStart();
    out_.setFormName(QStringLiteral("T.doc"));
    // SetTable works on the main document, so the table has to be flushed there first.
    out_.FlushBuffer();
    // Values 0 and 1 are plain, 2 and 3 ruby (Colums k + 1: columns 3, 4).
    scrivo::RowList rows = rowsOf({{QStringLiteral("n"), QStringLiteral("m"), QStringLiteral("ふり"), QString()}});
    // LoMaxIndex 1 makes values 2 and 3 the ruby ones. Value 2 goes to column 3 and is added
    // behind the z already there. Value 3 is empty and would fall in column 4 of a three-column
    // table. The two calls together leave a single superscript.
    out_.SetTable(rows, 1, 1, 1, 2, -1);
    out_.SetTable(rows, 1, 1, 1, 2, 1);
    EXPECT_EQ(endAndDump(), QStringLiteral("T\n  R1: A | B | C\n  R2: x | y | z^(ふり)\nP\n") + kSect);
}

TEST_F(WordRun, PageSetUpAndPageNumbers)
{
    writeTemplate(QStringLiteral("A"), para(QStringLiteral("a")) + kEmpty);
    out_.WordStart();
    out_.setFormName(QStringLiteral("A.doc"));
    out_.NewPage_SectionNextPage();
    out_.setFormName(QStringLiteral("A.doc"));
    // Reaches both sections, the one closed by the break and the last one. The change shows in the
    // rounding: 210 × 2.835 points × 20 twips = 11907, where the base document has 11906.
    out_.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
    // Alignment 5 is none of the known values and falls back to left. The dump lists the footer
    // once, for the first section only.
    out_.SetPageNo(5, 1);
    const QString portrait = QStringLiteral("SECT nextPage pg 11907x16840 mar 1134 1134 851 851 567 567 0\n");
    EXPECT_EQ(endAndDump(), QStringLiteral("P a\nP\n") + portrait + QStringLiteral("P a\nP\n") + portrait
                  + QStringLiteral("FOOTER 1 default: P[left ＭＳ 明朝] {PAGE}\n"));

    out_.WordStart();
    out_.setFormName(QStringLiteral("A.doc"));
    // A width above the height makes the section landscape. The 5 mm distances give 5 × 2.835 × 20
    // = 283.5 twips, rounded up to 284.
    out_.PageSet(10, 10, 20, 20, 5, 5, 297, 210);
    out_.SetPageNo(0, 0);
    // Replaces the header's content instead of adding to it, so one page number remains and the
    // earlier centring is gone.
    out_.SetPageNo(2, 0); // the header again, now at the right
    EXPECT_EQ(endAndDump(), QStringLiteral("P a\nP\nSECT nextPage pg 16840x11907 landscape mar 567 567 1134 1134 284 284 0\n"
                                           "HEADER 1 default: P[right ＭＳ 明朝] {PAGE}\n"));
}

TEST_F(WordRun, TheEndSavesUnderAUniqueNameAndOpensTheDocument)
{
    writeTemplate(QStringLiteral("A"), para(QStringLiteral("a #left#")) + kEmpty);
    out_.setDocumentName(QStringLiteral("アンカー計算書"));
    for (int i = 0; i < 2; ++i) {
        out_.WordStart();
        out_.setFormName(QStringLiteral("A.doc"));
        out_.WordEnd();
    }
    // The date comes from the recording host, not the clock, which keeps the name stable. The
    // second run finds the name taken and appends _2 instead of overwriting the first document.
    const QString first = host_.folder + QStringLiteral("/アンカー計算書_20240506.docx");
    const QString second = host_.folder + QStringLiteral("/アンカー計算書_20240506_2.docx");
    EXPECT_EQ(host_.opened, QStringList({first, second}));
    EXPECT_EQ(dumpOf(second), QStringLiteral("P a \nP\n") + kSect);
    EXPECT_FALSE(out_.WordApp());
    EXPECT_TRUE(messages_->messages().isEmpty());

    // Line spacing and headings are set up for the whole text.
    docx::Document saved;
    ASSERT_TRUE(saved.loadFile(first));
    // The base document's spacing has to be present on the appended paragraph itself: at least 240
    // twips, which is 12 points.
    pugi::xml_node spacing = saved.body().child("w:p").child("w:pPr").child("w:spacing");
    EXPECT_STREQ(spacing.attribute("w:lineRule").value(), "atLeast");
    EXPECT_STREQ(spacing.attribute("w:line").value(), "240");
    int headings = 0;
    for (pugi::xml_node s : saved.styles().children("w:style")) {
        if (QString::fromUtf8(s.child("w:name").attribute("w:val").value()).startsWith(QStringLiteral("見出し "))) {
            ++headings;
            EXPECT_TRUE(s.child("w:autoRedefine"));
            EXPECT_STREQ(s.child("w:basedOn").attribute("w:val").value(), "Normal");
        }
    }
    EXPECT_EQ(headings, 9);
}

TEST_F(WordRun, AnUnwritableDocumentIsReportedAndNotOpened)
{
    writeTemplate(QStringLiteral("A"), para(QStringLiteral("a")) + kEmpty);
    {
        QFile blocker(dir_.path() + QStringLiteral("/file"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // The parent of this folder is an ordinary file, so the folder cannot be created and the save
    // has to fail whatever rights the test runs with.
    host_.folder = dir_.path() + QStringLiteral("/file/docs");
    out_.WordStart();
    out_.setFormName(QStringLiteral("A.doc"));
    out_.WordEnd();
    EXPECT_TRUE(host_.opened.isEmpty());
    EXPECT_TRUE(out_.savedDocument().isEmpty());
    // A failed save leaves its error standing after WordEnd, while a cancelled run or a failed
    // start ends at NonErr; the caller can therefore still ask what happened.
    EXPECT_EQ(out_.WordOutErr(), scrivo::OthersErr);
    ASSERT_EQ(messages_->messages().size(), 1);
    EXPECT_TRUE(messages_->messages()[0].text.startsWith(QStringLiteral("文書を保存できませんでした。\r")));
    EXPECT_TRUE(messages_->messages()[0].text.contains(QStringLiteral("/file/docs/TERVAN文書_20240506.docx")));
}
