#include "ui/reportprinter.h"

#include "ui/documentsfolder.h"
#include "platform/msg/messagebox.h"
#include "platform/reportrender/pagepainter.h"
#include "platform/reportrender/pdfoutput.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

ReportPrinter::ReportPrinter(QWidget* dialogParent) : parent_(dialogParent) {}

ReportPrinter::~ReportPrinter() = default;

void ReportPrinter::attach(::report::ReportEngine& engine)
{
    engine.setRangeHook([this](::report::PrintRange& range) { return chooseRange(range); });
    engine.setJobSink([this](const QList<::report::Page>& pages) { print(pages); });
}

void ReportPrinter::setOutputFile(const QString& pdfPath)
{
    outputFile_ = pdfPath;
}

QPrinter& ReportPrinter::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool ReportPrinter::chooseRange(::report::PrintRange& range)
{
    if (!outputFile_.isEmpty())
        return true;
    QPrinter& p = printer();
    QPrintDialog dialog(&p, parent_);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(range.minPage, range.maxPage);
    p.setFromTo(range.fromPage, range.toPage);
    p.setPrintRange(QPrinter::AllPages);
    const QString kind = !reportKind_.isEmpty() ? reportKind_ : parent_ ? parent_->windowTitle() : QString();
    if (!ExecReportPrintDialog(dialog, kind))
        return false;
    if (p.printRange() == QPrinter::PageRange) {
        range.fromPage = p.fromPage();
        range.toPage = p.toPage();
    } else {
        // The whole report: the callers read 0 as "first" and "last".
        range.fromPage = 0;
        range.toPage = 0;
    }
    return true;
}

void ReportPrinter::print(const QList<::report::Page>& pages)
{
    printed_ = 0;
    if (!outputFile_.isEmpty()) {
        if (reportrender::writePdf(pages, outputFile_))
            printed_ = pages.size();
        return;
    }
    if (printPages(pages, printer()))
        printed_ = pages.size();
}

namespace {

// The toolkit's own PDF output writes straight into the file without looking
// at a single write, and after a failed write its stream stays failed, so
// every later job of the same printer comes out empty. A print to a PDF file
// therefore goes through the report's PDF writer instead.
bool printPdfFile(const QList<::report::Page>& pages, const QPrinter& printer)
{
    const QString path = printer.outputFileName();
    QString why;
    if (reportrender::writePdf(pages, path, printer.docName(), &why))
        return true;
    msg::MsgBox(QStringLiteral("PDFファイルを保存できませんでした。\r%1\r%2").arg(QDir::toNativeSeparators(path), why),
                msg::vbExclamation, QStringLiteral("印刷"));
    return false;
}

} // namespace

bool printsToPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool printPages(const QList<::report::Page>& pages, QPrinter& printer)
{
    if (pages.isEmpty())
        return false;
    if (printsToPdfFile(printer))
        return printPdfFile(pages, printer);
    auto pageSize = [](const ::report::Page& p) {
        return QPageSize(QSizeF(p.paper.width() / 100, p.paper.height() / 100), QPageSize::Millimeter);
    };
    printer.setFullPage(true);
    printer.setPageSize(pageSize(pages.first()));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The range was chosen when the job started; every recorded page prints.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer.setPageSize(pageSize(pages[i]));
            printer.newPage();
        }
        reportrender::paintPage(pages[i], painter, QRectF(0, 0, printer.width(), printer.height()));
    }
    return painter.end();
}

} // namespace ui
