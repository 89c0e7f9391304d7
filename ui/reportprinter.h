#pragma once
// Paper output of the report engine: the print dialog chooses printer and
// page range when a job starts (its cancel raises error 1120 in the engine),
// and the finished pages are painted onto the printer. With an output file
// set, jobs go to that PDF file without a dialog (tests, batch output).

#include "platform/report/reportengine.h"

#include <QList>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

class ReportPrinter {
public:
    explicit ReportPrinter(QWidget* dialogParent = nullptr);
    ~ReportPrinter();

    // Installs the range hook and the job sink on engine; this object must
    // outlive the engine's jobs.
    void attach(::report::ReportEngine& engine);
    // Jobs go to this PDF file without a dialog; an empty path shows the
    // dialog again.
    void setOutputFile(const QString& pdfPath);
    // What the jobs print, for the file a print to a file proposes
    // (ReportPdfProposal); empty: the dialog parent's caption.
    void setReportKind(const QString& kind) { reportKind_ = kind; }
    QPrinter& printer();
    // Pages printed by the last job (0 before any).
    int printedPages() const { return printed_; }

private:
    bool chooseRange(::report::PrintRange& range);
    void print(const QList<::report::Page>& pages);

    QWidget* parent_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QString outputFile_;
    QString reportKind_;
    int printed_ = 0;
};

// Paints pages onto printer, one sheet each. A printer set to a PDF file
// writes it through the report's PDF writer, which replaces the file only
// when every byte was written; when it cannot, the user is told and false is
// returned.
bool printPages(const QList<::report::Page>& pages, QPrinter& printer);
// Whether printer prints into a PDF file (the print dialog's print to a file).
bool printsToPdfFile(const QPrinter& printer);

} // namespace ui
