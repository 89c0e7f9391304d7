/*
 * Runs a real calculation and hands its result to the report engine without any dialog. The
 * constructor prepares the design record and the page-range hook; calculate() copies the design
 * with its tendons into the shared state, runs the calculation and selects the first result. The
 * print and preview methods then set the output mode and the device in that state and return the
 * pages the engine holds. So a test checks ok() first, calculates next and prints last, and may
 * edit the shared state between the last two steps.
 */
#include "report_support.h"

#include "anchor/calc/resultsession.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/report/calcreport.h"
#include "anchor/report/reportframe.h"
#include "calc_support.h"

namespace lumo::reporttest {

// An early return leaves ok_ false, so a data tree or database that fails to load shows up in ok()
// and not as an exception.
ReportFixture::ReportFixture(int16_t unit)
{
    if (!tree.ok())
        return;
    clsAnchor anchor;
    if (!anchor.DataInit_LoadAnchorMDB())
        return;
    state().pintUnit = unit;
    anc = calctest::landslideRecord();
    anc.sngGIncLow = 30;
    anc.sngGIncUpp = 40;
    anc.sngGIncInt = 5;
    anc.strDistName = QStringLiteral("北山地区");
    anc.strLineName = QStringLiteral("No.3測線");
    anc.strNote = QStringLiteral("試験計算");
    // The hook reads cancelPrint and printRange when a job asks for its range, so a test may
    // change both after construction. It captures this, so the fixture must stay where it was
    // built.
    engine.setRangeHook([this](report::PrintRange& r) {
        if (cancelPrint)
            return false;
        r.fromPage = printRange.fromPage;
        r.toPage = printRange.toPage;
        return true;
    });
    printRange = {1, 1, 0, 0};
    ok_ = true;
}

int ReportFixture::calculate(std::initializer_list<TendonChoice> tendons)
{
    anc.intTendonNum = 0;
    for (const TendonChoice& t : tendons) {
        calctest::addTendon(anc, t.code, t.me, t.sta, 10.0f, 1.0f);
        // The count minus one is the index of the tendon just added.
        calctest::setEveryMethodDetails(anc.usrTENDONDetail[size_t(anc.intTendonNum - 1)]);
    }
    EntryState& e = state().entry;
    // The report reads the design from the shared state. Later edits to anc do not reach it until
    // the next calculate().
    e.pusrAnc = anc;
    e.PosSortKey = 0;
    ResultSession session;
    const int n = session.subCalc(anc);
    e.PosCheckNo = 1;
    return n;
}

void ReportFixture::choose(int16_t row) { state().entry.PosCheckNo = row; }

int16_t ReportFixture::countReport()
{
    state().report.intOutMode = basReport::OutPrint;
    return basReport::CountPages(engine, 1);
}

QList<report::Page> ReportFixture::printReport()
{
    // The total is counted in a run of its own before the pages are printed. Counting also sets
    // the output mode.
    state().report.intReportPages = countReport();
    state().report.intOutMode = basReport::OutPrint;
    state().entry.intScale = 100;
    engine.OutDevice(report::DevicePrinter);
    int16_t page = 0;
    basReport::PrintCalcReport(engine, page);
    return engine.pages();
}

report::Page ReportFixture::previewReport(int16_t page)
{
    state().report.intOutMode = basReport::OutPreview;
    engine.OutDevice(report::DeviceWindow);
    basReport::PrintCalcReport(engine, page);
    return engine.pages().isEmpty() ? report::Page{} : engine.pages().constLast();
}

QList<report::Page> ReportFixture::printList()
{
    state().report.intOutMode = basReport::OutPrint;
    state().entry.intScale = 100;
    engine.OutDevice(report::DevicePrinter);
    basReport::PrintResultList(engine, 0);
    return engine.pages();
}

report::Page ReportFixture::previewList(int16_t page)
{
    state().report.intOutMode = basReport::OutPreview;
    // The list has its pages counted here first; argument 0 of CountPages stands for the list, 1
    // for the report.
    state().report.intListPages = basReport::CountPages(engine, 0);
    engine.OutDevice(report::DeviceWindow);
    basReport::PrintResultList(engine, page);
    return engine.pages().isEmpty() ? report::Page{} : engine.pages().constLast();
}

QString fieldValue(const report::Page& page, const QString& form, const QString& field)
{
    // A block of the form that lacks the field does not end the search; a later block of the same
    // form can still supply it.
    for (const report::PageBlock& b : page.blocks) {
        if (b.form != form)
            continue;
        for (const report::BlockField& f : b.fields) {
            if (f.name == field)
                return f.value;
        }
    }
    // A marker rather than an empty string, so that a field printed empty can be told from one
    // that is absent.
    return QStringLiteral("<none>");
}

// A form placed several times is listed as often, so the list has one entry per block.
QStringList formsOf(const report::Page& page)
{
    QStringList out;
    for (const report::PageBlock& b : page.blocks)
        out << b.form;
    return out;
}

} // namespace lumo::reporttest
