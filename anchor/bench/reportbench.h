#pragma once
// What the report benchmarks share: a GUI application for the fonts (the
// benchmark's own main makes none), a job printed to PDF and a preview page
// turn (the page composed, then painted at the preview's scale as the page
// view paints it).

#include "platform/report/reportengine.h"
#include "platform/reportrender/pagepainter.h"
#include "platform/reportrender/pdfoutput.h"
#include "platform/report/previewfit.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace reportbench {

// Makes the offscreen GUI application once; texts need its font database.
inline void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

// Runs job (it starts and ends a print job on e) with the printer as output
// device and its pages going to pdfPath; the pages written, -1 when the PDF
// could not be written.
inline int printRunToPdf(report::ReportEngine& e, const std::function<void()>& job, const QString& pdfPath)
{
    int written = 0;
    e.OutDevice(report::DevicePrinter);
    e.setJobSink([&](const QList<report::Page>& pages) {
        written = reportrender::writePdf(pages, pdfPath) ? pages.size() : -1;
    });
    job();
    e.setJobSink(nullptr);
    return written;
}

// A preview page turn: job composes the page in preview mode on e at scale;
// the first recorded page is then painted on a screen-sized image at that
// scale. The pages recorded.
inline int previewTurn(report::ReportEngine& e, const std::function<void()>& job, int scale)
{
    e.OutDevice(report::DeviceWindow);
    e.FormScale(static_cast<int16_t>(scale));
    job();
    if (e.pages().isEmpty())
        return 0;
    const int w = report::pageWidthTwips(scale) / 15, h = report::pageHeightTwips(scale) / 15;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    reportrender::paintPage(e.pages().first(), painter, QRectF(0, 0, w, h));
    return e.pages().size();
}

} // namespace reportbench
