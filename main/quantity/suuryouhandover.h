#pragma once
// A result row of the automatic design handed to the quantity take-off of
// the anchor work: the quantity conditions filled field by field from the
// row's anchor cost record and its cost condition rows, one anchor type per
// stage named by its length, the drilling lengths of each stage gathered
// into the five soil classes through the soil-class table and rounded to
// 0.1 m (the rest of the rounding goes into the longest soil portion, so the
// parts add up to the rounded anchor length); and the command that leads
// there from the result list.

#include "main/quantity/suuryoujyouken.h"

#include "anchor/entry/typanc.h"
#include "cost/engine/estimator.h"
#include "cost/records/condrecords.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace tervan::prj {
struct ProjectData;
}

namespace tervan::quantity {

// Drilling-soil code (1..10) -> soil class (1..5); entries 2..10 are read.
using SoilClassTable = std::array<int16_t, 11>;

// What the filling copies besides the anchor cost record and the rows.
struct SuuryouSources {
    uint8_t assembleType = 0;   // bytAssembleType of the cost choices
    int16_t teityakuMethod = 0; // TeityakuMethod of the cost choices
    bool isAshiba = false;
    bool isIsetu = false;
    uint8_t bindType = 0;       // bytBindType of the slope anchors
    int16_t rsiInjectionType = 1;
    int16_t typeHan = 0;        // kind of the reaction-structure record
};

// The quantity take-off kind of the reaction structure: 0 for kind 6, 1 for
// kind 12, 2 for every other kind.
int16_t HanryokuTypeOf(int16_t typeHan);

// Writes the conditions of q from the anchor cost record and replaces its
// anchor types by one per stage 1 .. Int_StepNumAnc of rows (row t = stage
// t). Every other field of q keeps its value. A soil class outside 1..5, or
// fewer rows than stages, raises the subscript error (9).
void FillSuuryouJyouken(CDataSuuryouJyouken& q, const lumo::typ_Anc& anc, const qost::AncRows& rows,
                        const SoilClassTable& soils, const SuuryouSources& src);

// The 0.1 m rounding of one anchor type (see the top of this file).
void RoundAncTyouItem(CDataAncTyouItem& item);

// The filling for result row n (1-based) of the last run: its anchor cost
// record of the run's cost list, the cost condition rows of the glue and the
// project's choices, into q (by default the project's quantity conditions).
void SetSuuryouJyouken(prj::ProjectData& p, int n, CDataSuuryouJyouken& q);
void SetSuuryouJyouken(prj::ProjectData& p, int n);

// What the user typed in the quantity conditions for the same anchor types
// before (earlier conditions with the same material codes, design load and
// anchor body length, and as many anchor types of the same anchor lengths in
// the same order): the counts of the types, the drilling-machine moves and
// the scaffold, which the design does not give, are taken into the filled
// conditions where those are empty. Conditions of other anchor types give
// nothing.
void KeepTypedForSameTypes(CDataSuuryouJyouken& filled, const CDataSuuryouJyouken& before);

inline const QString MsgSuuryouNotCalculable =
    QStringLiteral("計算不能なデータのため、[数量計算(アンカー工)]には進めません。");

// What the command needs from the windows.
struct SuuryouHandoverHost {
    // The soil-class dialog over the rows and the stage count: true when it
    // was closed with "数量計算へ" (the table then holds its choice). None:
    // the project's table is taken as it is.
    std::function<bool(qost::AncRows& rows, int16_t stages, SoilClassTable& soils)> chooseSoilClasses;
    // Leaves the automatic design for the quantity take-off: keeps the shown
    // row's anchor data for the section window, closes the result list and
    // the section window once the modal chain has unwound, and opens the
    // quantity conditions form on the proposed conditions, which replace the
    // project's only when that form is accepted. False: the user cancelled
    // before anything left or changed. None: the command stops after the
    // filling, which then goes into the project's conditions.
    std::function<bool(const CDataSuuryouJyouken& proposed)> leaveToQuantity;
};

enum class SuuryouHandoverOutcome {
    Refused,   // the row has no design force or body length (message shown)
    Cancelled, // the soil-class dialog or the leaving was cancelled (the project's conditions are as they were)
    Filled,    // the project's conditions hold the row; nowhere to go yet
    Left,      // the windows are leaving with the row proposed to the conditions form
};

// "数量計算（アンカー工）" on result row k (0-based): refuses a row without
// force or body length; builds the row's cost condition rows and takes their
// drilling type; asks for the soil classes; fills a copy of the conditions
// with the row; leaves with that copy. The project's conditions are not
// touched on the way: a cancelled soil-class dialog, or a conditions form
// left with "キャンセル", keeps what the user confirmed before.
SuuryouHandoverOutcome AncSuuryouList(prj::ProjectData& p, int k, const SuuryouHandoverHost& host);

} // namespace tervan::quantity
