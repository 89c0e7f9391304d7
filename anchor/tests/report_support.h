#pragma once
// Test fixtures of the anchor calculation report: the delivered data tree
// with the report layouts, a real calculation on the delivered catalogue for
// a chosen set of tendons, and a report engine whose print jobs take a fixed
// page range.

#include "anchordata_support.h"
#include "anchor/entry/ancinf.h"
#include "platform/msg/messagebox.h"
#include "platform/report/reportengine.h"

#include <QString>

#include <initializer_list>

namespace lumo::reporttest {

struct TendonChoice {
    int16_t code;
    int16_t me;
    int16_t sta;
};

class ReportFixture {
public:
    // A landslide design (two stages, inclinations 30 to 40 by 5 unless
    // changed) in the unit system, calculated for the tendons.
    explicit ReportFixture(int16_t unit = 0);

    test::AnchorDataTree tree;
    msg::ScriptedResponder responder;
    report::ReportEngine engine;
    typANCINF anc;
    report::PrintRange printRange; // what the print dialog answers
    bool cancelPrint = false;

    bool ok() const { return ok_; }
    // Replaces the design's tendons and calculates; the number of results.
    int calculate(std::initializer_list<TendonChoice> tendons);
    // Chooses result row (1-based) as the report's result.
    void choose(int16_t row);

    // Runs the calculation report in count mode; the page count.
    int16_t countReport();
    // A print run of the report over printRange; the pages of the job.
    QList<report::Page> printReport();
    // The preview of page n of the report.
    report::Page previewReport(int16_t page);
    // The result list printed over printRange, or previewed at page n.
    QList<report::Page> printList();
    report::Page previewList(int16_t page);

private:
    bool ok_ = false;
};

// Field value of the first block of form on page, "<none>" when absent.
QString fieldValue(const report::Page& page, const QString& form, const QString& field);
// The forms placed on page, in order.
QStringList formsOf(const report::Page& page);

} // namespace lumo::reporttest
