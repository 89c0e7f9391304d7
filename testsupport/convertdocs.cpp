/*
 * Runs soffice once over a list of documents and pdfinfo over one PDF, both through runProgram.
 * The PDF names are worked out before the run, and the same list then serves to clear old output,
 * to measure progress and to check the result.
 */
#include "testsupport/convertdocs.h"

#include "testsupport/runprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

namespace testsupport {

PdfConversion convertToPdf(const QString& soffice, const QStringList& docs, const QString& outDir,
                           const QString& profileDir)
{
    PdfConversion c;
    QSet<QString> stems;
    for (const QString& d : docs) {
        // Only the last extension is dropped: a.b.docx gives a.b.pdf, while x/a.docx and y/a.odt
        // would both give a.pdf and are refused.
        const QString stem = QFileInfo(d).completeBaseName();
        if (stems.contains(stem)) {
            c.log = QStringLiteral("two documents named %1 would be converted to one PDF").arg(stem);
            return c;
        }
        stems.insert(stem);
        c.pdfs << outDir + QLatin1Char('/') + stem + QStringLiteral(".pdf");
    }
    if (docs.isEmpty()) {
        c.log = QStringLiteral("no document to convert");
        return c;
    }
    QDir().mkpath(outDir);
    // A PDF left from an earlier run would pass the existence check below and count as progress.
    for (const QString& pdf : c.pdfs)
        QFile::remove(pdf);
    // The converter shows its progress by the PDFs it has written; it prints
    // its own lines only when it ends.
    const QStringList pdfs = c.pdfs;
    const ProgressProbe written = [pdfs] {
        qint64 bytes = 0;
        for (const QString& pdf : pdfs)
            bytes += QFileInfo(pdf).size();
        return bytes;
    };
    QStringList args{QStringLiteral("-env:UserInstallation=file://") + profileDir, QStringLiteral("--headless"),
                     QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir};
    args += docs;
    bool ran = false;
    c.log = runProgram(soffice, args, &ran, ProgramOutput::OutAndErrors, written);
    c.ok = ran;
    // A normal end does not prove that each document was converted, so the files themselves are
    // checked.
    for (const QString& pdf : c.pdfs)
        if (!QFileInfo::exists(pdf)) {
            c.ok = false;
            c.log += QStringLiteral("\nno PDF written: ") + pdf;
        }
    return c;
}

PdfInfo pdfInfo(const QString& pdf)
{
    PdfInfo i;
    i.text = runProgram(QStringLiteral("pdfinfo"), {pdf}, &i.ok);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(i.text);
    i.pages = m.hasMatch() ? m.captured(1).toInt() : 0;
    // Output without a page count is a failure even when pdfinfo itself ran.
    i.ok = i.ok && m.hasMatch();
    return i;
}

} // namespace testsupport
