#include "ui/reportprinter.h"

#include <QPrinter>

namespace ui {
ReportPrinter::ReportPrinter(QWidget* dialogParent) : parent_(dialogParent) {}
ReportPrinter::~ReportPrinter() = default;
void ReportPrinter::attach(report::ReportEngine&) {}
void ReportPrinter::setOutputFile(const QString& pdfPath) { outputFile_ = pdfPath; }
QPrinter& ReportPrinter::printer() { if (!printer_) printer_ = std::make_unique<QPrinter>(); return *printer_; }
bool ReportPrinter::chooseRange(report::PrintRange&) { return true; }
void ReportPrinter::print(const QList<report::Page>&) {}
void printPages(const QList<report::Page>&, QPrinter&) {}
} // namespace ui
