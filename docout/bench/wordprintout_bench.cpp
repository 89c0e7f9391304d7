// A long document: 150 templates of 20 marks each, every fifth with a table
// of 25 rows from row objects, each flushed onto the document, which is
// then saved. The templates are packed once, outside the timing.

#include "docout/bench/benchhost.h"
#include "docout/output/documenthost.h"
#include "docout/output/rowobject.h"
#include "docout/output/wordprintout.h"

#include "platform/docx/templatepacker.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using scrivo::bench::QuietHost;

// Row i gives i itself as value 0 and i × 2.5 + k as the others: row 4 gives 4, 11 and 12. Colums
// answers k + 1, because table columns count from 1 while values count from 0.
class Row : public scrivo::RowObject {
public:
    explicit Row(int i)
        : i_(i)
    {
    }
    QVariant Values(int32_t k) override { return k == 0 ? QVariant(i_) : QVariant(i_ * 2.5 + k); }
    QVariant Colums(int32_t k) override { return k + 1; }

private:
    int i_;
};

QByteArray source(bool table)
{
    // Ten paragraphs with two marks each make the 20 marks; the second mark sits in a bold run of
    // its own. One arg call fills all three %1 in a paragraph with the same number.
    QString body;
    for (int i = 0; i < 10; ++i)
        body += QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">項目%1: #値%1# kN、</w:t></w:r>"
                               "<w:r><w:rPr><w:b/></w:rPr><w:t>#補%1#</w:t></w:r></w:p>")
                    .arg(i);
    if (table) {
        body += QStringLiteral("<w:tbl tv:pattern-row=\"2\"><w:tblGrid><w:gridCol/><w:gridCol/><w:gridCol/></w:tblGrid>"
                               "<w:tr><w:tc><w:p><w:r><w:t>No.</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr>"
                               "<w:tr><w:tc><w:p><w:r><w:t></w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t></w:t></w:r></w:p></w:tc>"
                               "<w:tc><w:p><w:r><w:t></w:t></w:r></w:p></w:tc></w:tr></w:tbl>");
    }
    body += QStringLiteral("<w:p/>");
    return QStringLiteral("<tv:template xmlns:tv=\"urn:tervan:template\" "
                          "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">%1</tv:template>")
        .arg(body)
        .toUtf8();
}

void BM_LongDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    // WordStart loads its base document from below this folder, so it has to be set before the
    // first run.
    paths::setProgramFolderForTests(scrivo::bench::binDir());
    for (bool table : {false, true}) {
        // The files are written as .docx although the loop asks for .doc names; setFormName adds
        // the missing x.
        QFile f(dir.path() + (table ? QStringLiteral("/Table.docx") : QStringLiteral("/Text.docx")));
        f.open(QIODevice::WriteOnly);
        f.write(docx::packTemplate(source(table), {}));
    }
    QuietHost host;
    host.folder = dir.path() + QStringLiteral("/docs");
    scrivo::setDocumentHost(&host);
    msg::ScriptedResponder messages;
    scrivo::RowList rows;
    for (int i = 1; i <= 25; ++i)
        rows.append(std::make_shared<Row>(i));

    for (auto _ : state) {
        scrivo::WordPrintOut out;
        out.WordStart();
        out.setFormPath(dir.path() + QLatin1Char('/'));
        for (int t = 0; t < 150; ++t) {
            // True for t = 4, 9, up to 149, so 30 of the 150 templates carry the table.
            const bool table = t % 5 == 4;
            out.setFormName(table ? QStringLiteral("Table.doc") : QStringLiteral("Text.doc"));
            for (int i = 0; i < 10; ++i) {
                out.SetFieldText(QStringLiteral("#値%1#").arg(i), t * 10.0 + i + 0.5, false);
                out.SetFieldText(QStringLiteral("#補%1#").arg(i), QStringLiteral("補足"), false);
            }
            // Row 2 is the empty row below the headings. 24 rows go in above it, and rows 2 to 26
            // take the 25 row objects.
            if (table)
                out.MakeTable(rows, 3, 25, 2);
            // The break is written when the next setFormName flushes this template. The request
            // after t = 149 is dropped by WordEnd, which leaves 14 breaks from 15 calls.
            if (t % 10 == 9)
                out.NewPage();
        }
        out.SetPageNo(0, 1);
        out.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
        out.WordEnd();
        if (out.savedDocument().isEmpty())
            state.SkipWithError("the document was not saved");
        // Without the removal the next iteration would find the name taken and save under a name
        // with _2.
        QFile::remove(out.savedDocument());
    }
    // The host is a local that the library does not own, so it is taken out before it goes out of
    // scope.
    scrivo::setDocumentHost(nullptr);
}
BENCHMARK(BM_LongDocument)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
