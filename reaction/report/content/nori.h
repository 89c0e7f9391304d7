#pragma once
// The slope-frame report: the driver that runs the chapter plan, the first
// sheet (title, basic data, materials, section forces, stresses or the
// limit-state summary), the list reports and the small field helpers the
// chapter pages call. One walk per procedure serves paper and document.

#include "reaction/report/walk.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace kovo {
class CResSeinouItem;
}

namespace kovo::PrnNori {

// What the slope-frame pages read besides the report values: the report
// kind, the design method and the switches of the library state.
struct NoriContext {
    int16_t ReportKind = 1;     // 1 full report, 2 list
    int16_t WakuCalcType = 1;   // 0 limit-state method, else allowable stresses
    bool PrintPageNo = false;   // page numbers on
    QString SelectTekkinText;   // bars chosen by the automatic design; empty otherwise
    bool StirrupSelect = false; // the limit-state design places stirrups
};
// The context of the current library state.
NoriContext context();

// The driver: title, first sheet, then the list (kind 2) or the chapters
// (kind 1). Registered for Type_Han 0 and 1.
void PrintNoriReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintMatome(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// The title block; returns the position below it (4800) on both routes.
int32_t PrintTitle(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

// Chapter selectors, reused by the block and slab reports.
void PrintKajyuu(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintDanmenryoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintDanmenSyousa(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

// Field helpers of the chapter pages, written into the page placed last.
void SetMmaxName(const ReportValues& v, ReportScript& s);
void SetTdName(const ReportValues& v, ReportScript& s);
// The coefficient fractions of Mmax and Smax of beam direction k (1, 2).
void SetMSKeisuu(const ReportValues& v, ReportScript& s, int16_t k);

// Basic data below the title: returns top + the layout's height.
int32_t PrintSyogen(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);
// The layout stem and height of the basic data of the values' case.
QString SyogenStem(const ReportValues& v, int32_t* height = nullptr);

// Lists: allowable-stress list or limit-state list (also the block and slab
// reports' list).
void PrintIchiran(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintKyoyouIchiran(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

// Limit-state summary (F100_5_1, F100_5_2, the chosen candidate) and list.
void PrintSeinouMatome(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);
void PrintSeinouIchiran(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
// One candidate row into the placed row layout; suffix "" on paper and in
// the one-row document, "_i" in the document list.
void PrintSeinouRow(Route route, ReportScript& s, const CResSeinouItem& item, bool stirrups,
                    const QString& suffix = {});
// The range fields of item (paper: its own layout at top); docList: the
// document list's plain numbers and placeholders.
void PrintSeinouRange(Route route, ReportScript& s, int32_t top, const CResSeinouItem& item, bool stirrups,
                      bool docList = false);

} // namespace kovo::PrnNori

namespace kovo::PrnCommon {

// The common first pages of the frame reports (slope frame, blocks, slab).
int32_t PrintTitle(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const QString& title,
                   const QString& frameKind);
int32_t PrintZairyou(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);
int32_t PrintDanmenryoku(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);
void PrintOuryokudo(const ReportValues& v, Route route, int16_t unit, ReportScript& s, int32_t top);

// A check of the whole structure that can fail it whatever bars are chosen:
// the ground bearing (when it is checked) and the punching shear of the flat
// block and the slab. line is the printed comparison with its verdict
// ("地盤の支持力　q ＝ 151 ＞ qa ＝ 150 (kN/m²)　…OUT"), cause the same
// comparison without the verdict.
struct StructureCheck {
    bool fails = false;
    QString line;
    QString cause;
};
QList<StructureCheck> StructureChecks(const ReportValues& v, int16_t unitSystem);
// Whether any of them fails.
bool StructureFails(const ReportValues& v, int16_t unitSystem);

} // namespace kovo::PrnCommon

namespace kovo::ReportFmt {

// A number in the paper's format of the unit system, in documents the
// paper's gravitational format in gravitational units and docFormat in SI.
void number(ReportScript& s, const QString& field, double value, const QString& grav, const QString& si,
            const QString& docFormat);
// A number with one paper format and docFormat for SI documents.
void number1(ReportScript& s, const QString& field, double value, const QString& paper, const QString& docFormat);

} // namespace kovo::ReportFmt
