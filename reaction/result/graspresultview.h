#pragma once
// What the GRASP result window shows and hands on, without the window: the
// plate names of the selection, the calculation of the selected plates, the
// three result grids, the report values written for one output (and put back
// after it) and the cost-condition row.

#include "platform/grid/sheetmodel.h"
#include "reaction/grasp/graspresult.h"
#include "reaction/handover/gaisancond.h"
#include "reaction/record/haninf.h"
#include "reaction/tables/kikakutables.h"

#include <QString>

#include <cstdint>

namespace kovo::mSubHanryoku {
struct ModuleState;
}

namespace kovo::result {

inline constexpr uint32_t GraspAllowBack = 0xECFFFF; // RGB(255, 255, 236)
inline constexpr uint32_t GraspNoValueBack = 0xE3E3E3; // RGB(227, 227, 227)

// The RC plate name ("RC-" + side and thickness digits) when both numbers
// are non-zero, else empty; the same for the steel bearing plate ("BP").
QString GraspRCName(const typGraspSelection& sel);
QString GraspBPName(const typGraspSelection& sel);

// Runs the GRASP calculation for the selection when both names are
// non-empty. False when nothing was calculated.
bool CalcGraspSelection(const typGraspSelection& sel);

// The three grids: stresses (6 columns), RC plate and steel plate (3 each),
// rows 1 computed and 2 allowable.
struct GraspGrids {
    grid::SheetModel Ouryoku;
    grid::SheetModel RC;
    grid::SheetModel Shiatu;
};

// Headings and the allowable-row look; values empty.
void SetupGraspGrids(GraspGrids& g);
// The computed values coloured by their flags, and the allowable values.
// si: SI units (σc then shows the two decimals the report prints).
void ShowResGrasp(GraspGrids& g, const typGraspResult& r, const GraspFlags& ng, const typHanInf& rec, bool si);

// True when the design anchor force is corrected for the anchor's angles:
// the window and the report show Td' in place of Td.
bool GraspTdCorrected(const typHanInf& rec);

// "設計アンカー力の … となる。" ("設計アンカー力 Td' の …" with a correction).
QString GraspTtSentence(const typHanInf& rec);

// Writes the report values of the last calculation into the first chosen
// section record, the selected-product area and the module record.
void WriteGraspReportValues(mSubHanryoku::ModuleState& st, bool sheetFlag);

// Keeps the module record and puts it back when it ends, also when the
// output in between throws.
class GraspReportScope {
public:
    explicit GraspReportScope(mSubHanryoku::ModuleState& st);
    ~GraspReportScope();
    GraspReportScope(const GraspReportScope&) = delete;
    GraspReportScope& operator=(const GraspReportScope&) = delete;

private:
    mSubHanryoku::ModuleState& st_;
    typHanInf kept_;
};

// The cost-condition row of the selected plates. The RC plate's side and
// thickness come from the selection's numbers (m).
void FillGraspGaisanCond(const typGraspSelection& sel, const typHanInf& rec, int16_t unitFlag, typGaisanCond& c);

} // namespace kovo::result
