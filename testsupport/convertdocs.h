#pragma once
// Documents as a word processor lays them out: converted to PDF by the
// headless converter (soffice). A cold start of the converter is most of the
// time a conversion takes, so a test writes all its documents first and
// converts them in one run.

#include <QString>
#include <QStringList>

namespace testsupport {

struct PdfConversion {
    bool ok = false;   // the converter ended normally and wrote every PDF
    QStringList pdfs;  // the PDF of each document, in the order given
    QString log;       // what the converter printed, and what went wrong
};

// Converts every document of docs into outDir in one run of soffice, with its
// own user profile in profileDir (so that runs beside each other do not share
// one). The documents' file names (without extension) must differ.
PdfConversion convertToPdf(const QString& soffice, const QStringList& docs, const QString& outDir,
                           const QString& profileDir);

// pdfinfo's report of a PDF; its page count (0 when it cannot be read).
struct PdfInfo {
    bool ok = false;
    int pages = 0;
    QString text;
};
PdfInfo pdfInfo(const QString& pdf);

} // namespace testsupport
