#pragma once
// The frame of the anchor calculation report and of the result list: the
// page contract every page procedure follows, the page close and header, the
// heading numbers, the unit texts and per-result values, the page counts and
// the error exit.
//
// A page procedure draws its page only when the output mode is not 2 (count)
// and the page number has reached the first page to draw; otherwise it only
// counts pages and heading numbers, so numbering is the same in preview,
// print and count. Blocks are stacked down the page at intScale / 100 times
// their fixed heights; a page ends where its procedure ends.
//
// Errors: the page procedures raise vb::VbError; the run that called them (the
// driver, the result list) traps it once, ends silently on the engine's
// cancelled print dialog (1120) and otherwise shows the "環境エラー" box and
// abandons the job. The session goes on: no form is closed.

#include "anchor/calc/calcrecord.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace report {
class ReportEngine;
}

namespace vb {
class VbError;
}

namespace lumo::basReport {

// Output modes of a run.
inline constexpr int16_t OutPreview = 0;
inline constexpr int16_t OutPrint = 1;
inline constexpr int16_t OutCount = 2;

// Block height of the page header: the body starts this far down.
inline constexpr int16_t BodyTop = 1000;

// The calculation record of index and the catalogue rows it points into; a
// position outside the calculation's arrays raises the subscript error (9).
const typCALINF& CalcRecord(int index);
const typTMSTINF& MethodRow(const typCALINF& r);   // the method's tendon-master row
const typTMSTINF& MaterialRow(const typCALINF& r); // the material's tendon-master row
const typTENDON& TendonRow(const typCALINF& r);    // the adopted TENDON row
float Inclination(const typCALINF& r);             // degrees
// The design anchor force in kN, in both unit systems (a force in tf
// converted): the unit of the methods whose formulas take SI quantities
// (SSL-CE, QSA, SSL-M, SSL-P, KUSABI and the pipe bond of RSI).
float TdInKN(const typCALINF& r);
// The record index of the chosen result row under the current sort.
int16_t ChosenResultIndex();
// True when the result has no fitting tendon standard.
inline bool NoStandard(const typCALINF& r) { return r.intStdFlag < 0; }
// The drilling-diameter column 0-4 of the result's standard entry.
int16_t SakukouColumn(const typCALINF& r);
// A free length compared as the reports compare it: after conversion to text
// and back to a number.
bool HasFreeLength(float freeLen);

// 1 when the page being composed is drawn: not counting and the page number
// has reached the first page to draw.
int16_t IsDrawn();

// Advances TopMargin by intScale / 100 × height.
void Advance(::report::ReportEngine& c, double height);

// Draws the page header "PG.jfm" at the top of the page with page number
// pageNo (when page numbers are printed) and moves TopMargin to the body.
void DrawPageHeader(::report::ReportEngine& c, int pageNo);

// Closes the page being composed: when drawn is 1, NewPage and, when printing
// and the range goes on, the header of the next page. intPageNo advances by
// one in every case. Returns 1 when the page was drawn, else 0.
int16_t EndPage(::report::ReportEngine& c, int16_t drawn);

// Advances the heading counters at level 0, 1 or 2 and, when drawn is 1,
// writes the number ("2．1．3") into fieldName of the current form.
void SetHeadingNo(::report::ReportEngine& c, int16_t drawn, int16_t level, const QString& fieldName);

// fieldName & "_SI" when unit is 1, else fieldName.
QString SiFieldName(const QString& fieldName, int16_t unit);

// Unit texts, formats, tendon, rank and effect texts, drilling column, La and
// the stage-length switch of the calculation record of index.
void PrepareResultTexts(int index);

// Pages of the result list (kind 0: 1 up to 25 rows, then one more per
// started 45) or of the calculation report (kind 1: a count run of the
// driver); 0 for any other kind.
int16_t CountPages(::report::ReportEngine& c, int16_t kind);
// The result list's page count for rows.
int16_t ListPageCount(int rows);

// Reads the TENDON rows of material 2, method 1 and standard 2 or 3 once into
// the report state: 0 all read, 1 database error, 2 no row.
int16_t LoadSeeeTendonRows(int16_t standard);

// The error exit: the "環境エラー" box with the error's number and text, then
// the job is abandoned (errors of AbortDoc ignored).
void PrintEnvError(const vb::VbError& error, ::report::ReportEngine& c);

// Runs work; a VbError ends it: 1120 silently, any other through
// PrintEnvError. False when it ended by an error.
bool TrapReportErrors(::report::ReportEngine& c, const std::function<void()>& work);

} // namespace lumo::basReport
