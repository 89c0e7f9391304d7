/*
 * Sends cost tables to the printer, the preview or a document through functions that other code
 * installs. runPrint and runPreview get recorded pages from the indicate function, while
 * runDocument runs the document function under a wait window that can cancel it. The installed
 * functions and the optional page printer are shared by the whole program, so they must be set
 * before an output is asked for; without the needed function a run does nothing.
 */
#include "cost/forms/amountoutput.h"

#include "cost/forms/frmpreview.h"

#include "cost/print/costprinttexts.h"

#include "ui/documentsfolder.h"
#include "ui/reportprinter.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>

namespace qost {

namespace {

AmountOutputs& installed()
{
    static AmountOutputs outputs;
    return outputs;
}

// What a printed table is, named as its document is: the estimate's kind
// word and the table ("アンカー工総括表").
QString reportKindOf(const AmountOutputRequest& request)
{
    const QString kind = printtexts::KindTitle(request.DevoKind).trimmed();
    switch (request.DevoTableType) {
    case 1: return kind + QStringLiteral("総括表");
    case 2: return kind + QStringLiteral("内訳表");
    case 3: return kind + QStringLiteral("施工日数総括表");
    case 4: return kind + QStringLiteral("施工日数内訳表");
    // Any other table type is named by the kind word alone.
    default: return kind;
    }
}

// Empty until setPagePrinter installs one, and printRecordedPages then falls back to the print
// dialog.
PagePrinter& pagePrinter()
{
    static PagePrinter printer;
    return printer;
}

} // namespace

// Returns the functions that were in place, so a caller can put them back later.
AmountOutputs setAmountOutputs(AmountOutputs outputs)
{
    AmountOutputs before = std::move(installed());
    installed() = std::move(outputs);
    return before;
}

// Refers to the live set: a later setAmountOutputs changes what a kept reference shows.
const AmountOutputs& amountOutputs()
{
    return installed();
}

PagePrinter setPagePrinter(PagePrinter printer)
{
    PagePrinter before = std::move(pagePrinter());
    pagePrinter() = std::move(printer);
    return before;
}

void printRecordedPages(const QList<::report::Page>& pages, QWidget* parent, const QString& reportKind)
{
    // An installed printer replaces both dialog and device, and reportKind is then not used.
    if (pagePrinter()) {
        pagePrinter()(pages, parent);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (ui::ExecReportPrintDialog(dialog, reportKind))
        ui::printPages(pages, printer);
}

OutputBusy::OutputBusy(QWidget* frame, bool& busy) : frame_(frame), busy_(busy)
{
    busy_ = true;
    if (frame_)
        frame_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Undoes the constructor in reverse order. Override cursors form a stack in Qt, so each object
// must pop exactly the one it pushed.
OutputBusy::~OutputBusy()
{
    QApplication::restoreOverrideCursor();
    if (frame_)
        frame_->setEnabled(true);
    busy_ = false;
}

void raiseWindow(QWidget* window)
{
    if (!window)
        return;
    QWidget* top = window->window();
    top->raise();
    top->activateWindow();
}

void runPrint(const AmountOutputRequest& request, QWidget* window)
{
    if (!amountOutputs().indicate)
        return;
    // Named before the table is printed, which sets the sub-title the same way.
    const QString kind = reportKindOf(request);
    const auto pages = amountOutputs().indicate(request);
    // An empty page list prints nothing, whereas runPreview opens its window even then.
    if (pages && !pages->isEmpty())
        printRecordedPages(*pages, window, kind);
}

void runPreview(const AmountOutputRequest& request, QWidget* window)
{
    if (!amountOutputs().indicate)
        return;
    const QString kind = reportKindOf(request);
    const auto pages = amountOutputs().indicate(request);
    if (pages)
        frmPreview::ShowForm(*pages, window, kind);
}

// The inner block closes the wait window and ends the busy state before the window is raised, so
// the frame is enabled again by then.
void runDocument(const AmountOutputRequest& request, QWidget* window, QWidget* frame, bool& busy)
{
    if (!amountOutputs().document)
        return;
    bool cancelled = false;
    {
        const OutputBusy scope(frame, busy);
        ui::WaitWindow wait(window);
        QObject::connect(&wait, &ui::WaitWindow::cancelled, &wait, [] {
            // Pending events run once, then the running document is told.
            QCoreApplication::processEvents();
            // Looked up afresh, because the events just run may have changed the installed
            // functions.
            if (amountOutputs().cancelDocument)
                amountOutputs().cancelDocument();
        });
        wait.ShowWait(window);
        cancelled = amountOutputs().document(request, window);
        wait.CloseWait();
    }
    // A finished document opens through the desktop's opener (the document
    // side does that); after a cancel the window comes back to the front.
    if (cancelled)
        raiseWindow(window);
}

// The button has no caption, so the tip is its only wording. The icon name is completed with the
// resource prefix.
QPushButton* outputIconButton(const QString& name, const QString& icon, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/qost/") + icon), QString(), parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(34, 30);
    return b;
}

QPushButton* outputTextButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumHeight(30);
    return b;
}

} // namespace qost
