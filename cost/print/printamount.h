#pragma once
// clsPrintAmount: the cost tables on paper. One object per output: the
// caller sets the properties and the cost lines, then Indicate draws the
// summary (types 1 and 3) or the breakdown of one general line (types 2 and
// 4) through the report engine the calling window holds. The finished pages
// become the library's spool (state().printSpool), which the preview and the
// direct print take; nothing is shown except an error message.
//
// Engine errors: a field the layout lacks is skipped (the engine leaves it
// unset); an error numbered 1002 closes the report (NewPage, End) and the
// next block goes on; any other error outside a row shows its message once
// and Indicate returns without End. An error inside a row gives up the rest
// of that row silently.

#include "cost/engine/amount.h"

#include <QString>

#include <cstdint>

namespace report {
class ReportEngine;
}

namespace qost {

class clsPrintAmount {
public:
    int16_t DevoKind = 0;
    int16_t DevoTableType = 0;  // 1 summary, 2 breakdown, 3 calendar-day summary, 4 day breakdown
    QString HyoDai;
    QString SubHyoDai;          // stored only
    QString Atari;
    int16_t CurDan = 0;         // 0: the all-stage lines
    int16_t TotalDan = 0;
    QString AncAtari;
    int16_t CurRow = 0;         // general code of the breakdown
    float ExchangeRate = 0;

    void PrintAmountCol(const AmountColPtr& col) { col_ = col; }

    void Indicate(::report::ReportEngine& ctlJvrpt);
    // The closing rule 700 below the current position.
    void UnderLine(::report::ReportEngine& ctlJvrpt);

    // The row layout of a line: "Day" (type 3), "R" (unit with "^"), then
    // the digits of a long name, size or grade (規格) and remark.
    static QString ChooseRowForm(const clsAmount& line, int16_t tableType);

    // The engine's error that closes the report and goes on.
    static constexpr int32_t kEngineFailure = 1002;
    // The lowest row top that would pass the page bottom.
    static constexpr int kPageBottom = 27000;

private:
    void PrintSummaryTable(::report::ReportEngine& e);
    void PrintBreakdown(::report::ReportEngine& e, const QString& pageTitle);
    void PrintTitleBlock(::report::ReportEngine& e, const QString& pageTitle);
    void PrintHeading(::report::ReportEngine& e, int gap);
    void PrintColumnTitle(::report::ReportEngine& e);
    void PrintLines(::report::ReportEngine& e, int16_t item);
    void PrintRow(::report::ReportEngine& e, const clsAmount& line);
    void setTop(::report::ReportEngine& e, int value);
    void nextPage();
    clsAmount line(int16_t stage, int16_t general, int16_t item, int16_t cls, bool fromEnd = false) const;
    bool summary() const { return DevoTableType == 1 || DevoTableType == 3; }

    AmountColPtr col_;
    int pos_ = 0;
    int16_t itemCount_ = 0;
    int page_ = 1;
    QString pageTitle_;
};

} // namespace qost
