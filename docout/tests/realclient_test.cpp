// The real client: a document that uses every member of WordPrintOut,
// written from templates packed at build the way delivered templates are,
// is converted to PDF by the word processor's headless converter and read
// back: pages, values present, no mark left, page numbers. Skipped where
// the converter is not installed. With TV_REPORT_DIR set, its first two
// pages are rendered there as PNG.

#include "docout/tests/docout_support.h"

#include "testsupport/convertdocs.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"
#include "testsupport/runprogram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace doctest;

namespace {

// Adds nothing to the fixture; it gives this test a suite name of its own to filter by.
class RealClient : public DocOutTest {
};

} // namespace

TEST_F(RealClient, TheConvertedDocumentHoldsItsValuesPicturesAndPageNumbers)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (soffice.isEmpty() || pdftotext.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "soffice or poppler-utils not installed";

    // Replaces the temporary template folder SetUp chose, so the run opens templates packed by the
    // build.
    out_.setFormPath(testsupport::deliveredFolder() + QStringLiteral("/../tests/docout-templates/"));
    out_.setDocumentName(QStringLiteral("アンカー一覧"));
    const QString png = writePng(QStringLiteral("stamp.png"), 200, 100);

    out_.WordStart();
    ASSERT_EQ(out_.WordOutErr(), scrivo::NonErr);
    out_.setFormName(QStringLiteral("Cover.doc"));
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#タイトル#"), QStringLiteral("グラウンドアンカー設計計算書"), false), 0);
    EXPECT_EQ(out_.SetFieldText(QStringLiteral("#日付#"), QStringLiteral("2024/05/06"), false), 0);
    EXPECT_EQ(out_.SetFieldText2(QStringLiteral("#強調#"), QStringLiteral("要確認"), false, 255), 0);
    // Height comes before width: 20 mm high and 40 mm wide keeps the 2:1 shape of the 200 × 100
    // pixel picture.
    EXPECT_EQ(out_.SetFieldImage(QStringLiteral("#図#"), png, 20, 40), 0);
    out_.SelectionFindforTextBox(QStringLiteral("#枠#"), QStringLiteral("備考: 設計条件は別紙による"));
    // Has to follow the last fill of this template, since fields are no longer found in it
    // afterwards.
    out_.ClearConversion(); // "#担当#" goes
    // Only queued here; it takes effect when naming Table.doc flushes the cover, so the table
    // starts on a new page.
    out_.NewPage();

    out_.setFormName(QStringLiteral("Table.doc"));
    out_.SetFieldText(QStringLiteral("#章#"), 2, false);
    QList<QStringList> rows;
    // The third value runs from 402.5 in row 1 to 400 + 60 × 2.5 = 550 in row 60, the figure
    // looked for in the PDF.
    for (int i = 1; i <= 60; ++i)
        rows.append({QString::number(i), QStringLiteral("A-%1").arg(i), QString::number(400 + i * 2.5)});
    const scrivo::RowList list = rowsOf(rows);
    // Sixty values from row 2 on need 59 copies above the pattern row, so the table ends with 61
    // rows, the heading included.
    out_.MakeTable(list, 3, 60, 2);
    // One row in and one row out: the pair exercises both calls and leaves the row count at 61.
    out_.InsertRow(2, 1);
    out_.DeleteRow(2);
    out_.SetBorderLineOfRow(1, -3, 12);
    out_.SetBorderLineOfTable(-3, 12);
    out_.GetLastTable();
    out_.DeleteLastLineAfterFlushCurrentDoc(1);
    out_.NewPage_SectionNextPage();

    out_.setFormName(QStringLiteral("Values.doc"));
    out_.SetFieldText(QStringLiteral("#Td#"), 412.5f, false);
    out_.SetFieldText(QStringLiteral("#Fs#"), 2.5, false);
    out_.DeleteLastLineOnCurrentDocument();
    // From here on the calls work on the main document, so the last template has to be appended
    // first; otherwise its content would be absent from what they see.
    out_.FlushBuffer();
    out_.DeleteLastLineOnMainDocument();
    out_.moveToEndOfDocument();
    EXPECT_EQ(out_.mainTableCount(), 1);
    // Each row has the values 0 to 2 and LoMaxIndex is 2, so no index lies above it.
    out_.SetTable(list, 1, 2, 1, 3, 0); // no ruby values: nothing written
    // Centred, in the footer of the first section. The section after the break shows the same
    // footer, because a section without one of its own takes over the previous one; the page loop
    // below relies on that.
    out_.SetPageNo(0, 1);
    out_.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
    out_.WordEnd();
    const QString docx = out_.savedDocument();
    ASSERT_FALSE(docx.isEmpty());

    // The converter gets a profile folder inside the temporary folder, which keeps it apart from
    // the user's own settings and from an instance already running.
    const testsupport::PdfConversion converted = testsupport::convertToPdf(
        soffice, {docx}, dir_.path() + QStringLiteral("/pdf"), dir_.path() + QStringLiteral("/profile"));
    ASSERT_TRUE(converted.ok) << converted.log.toStdString();
    const QString pdf = converted.pdfs.first();

    const testsupport::PdfInfo info = testsupport::pdfInfo(pdf);
    ASSERT_TRUE(info.ok) << info.text.toStdString();
    const int pageCount = info.pages;
    EXPECT_GE(pageCount, 4); // cover, two pages of table, values
    EXPECT_TRUE(info.text.contains(QStringLiteral("(A4)"))) << info.text.toStdString();

    bool ok = false;
    const QString text = testsupport::runProgram(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok);
    ASSERT_TRUE(ok);
    for (const QString& value : {QStringLiteral("グラウンドアンカー設計計算書"), QStringLiteral("2024/05/06"),
                                 QStringLiteral("要確認"), QStringLiteral("備考: 設計条件は別紙による"),
                                 QStringLiteral("A-1"), QStringLiteral("A-60"), QStringLiteral("550"),
                                 QStringLiteral("412.5"), QStringLiteral("2.5")})
        EXPECT_TRUE(text.contains(value)) << value.toStdString();
    // Marks stand between two # signs and no value written above contains one, so a single # in
    // the text means a mark was left over.
    EXPECT_FALSE(text.contains(QLatin1Char('#'))) << text.toStdString();
    // The page number ends every page: 1, 2, … as the last text of each.
    const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after the
    // last one.
    ASSERT_GE(pageTexts.size(), pageCount);
    for (int i = 0; i < pageCount; ++i) {
        const QStringList lines = pageTexts[i].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        // The footer is the lowest text of a page, so its number is the last non-empty line. The
        // index counts from 0 and the pages from 1.
        EXPECT_EQ(lines.last().trimmed(), QString::number(i + 1)) << "page " << i + 1;
    }

    if (const QString out = qEnvironmentVariable("TV_REPORT_DIR"); !out.isEmpty()) {
        QDir().mkpath(out);
        // Rendering is an extra for a human reader: without pdftoppm it is left out, and its
        // result in ok is not checked.
        if (const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm")); !ppm.isEmpty())
            testsupport::runProgram(ppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), pdf,
                          out + QStringLiteral("/document")}, &ok);
    }
}
