#pragma once
// The tendon list of the anchor setting form, without a window: the chosen
// tendons as rows of a sheet, kept in step with the tendon-master cache (its
// per-standard selection flags and values) and with the tendon entries of the
// anchor design record.
//
// The cache always describes the chosen tendons: a load merges the record
// into the freshly loaded cache, a method choice sets the cache flags, and the
// fill turns the flags into list rows (and, when rebuilding, into the record's
// tendon entries). Rows come in cache order, that is tendon-master order
// (material, method, standard), whatever order the record or the method
// choice gave.
//
// Columns: 1 method name, 2 standard name(s), 3 bond stress tendon-grout in
// the unit system, 4 reference button "...", 5 detail status, 6 detail button.

#include "anchor/entry/ancinf.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace grid {
class SheetModel;
}

namespace lumo {

class CSelectAncList;
class IdConvertor;

namespace basAnchor {

// The chosen-tendon list of the library state and its count.
int ChosenTendonCount();

// Marks the record's tendons in the cache (which a load has just reset): each
// tendon, matched to its cache row by material and method code whatever its
// place in the record, has its standard selected with its bond stresses,
// anchorage type, head indices and detail entry (a standard listed twice
// keeps its first entry). An integrated method held only by standards other
// than 0 is listed with the first of them. Returns the positions of the
// tendons that match no listable standard (a method the tendon master lacks
// or has deleted, a standard out of range or without a name): they have no
// row.
std::vector<int> MergeRecordTendons(const typANCINF& rec);

// The notice that names the tendons a merge could not list, one line each.
QString UnmatchedTendonsMessage(const typANCINF& rec, const std::vector<int>& unmatched);

// Rebuilds the chosen-tendon list from the cache flags: one entry (cache row,
// standard) per list row, in row order, and the closing (0, 0).
void RebuildChosenTendonList();

// Sets the selection flags of the cache from a method list: every flag is
// cleared, then each standard of each method of the list, mapped from the
// method database's numbering to the cache row and standard, takes the
// standard's tick. Returns the number of ticked standards.
int ApplySelectionFlags(const CSelectAncList& list, const IdConvertor& conv);

// Clears the selection flags of every cache row.
void ClearSelectionFlags();

// Fills the list from the cache flags: one row per selected standard, or one
// row per integrated method (its standard 0 selected; all its standard names
// joined by "、"), deleted rows and material rows never listed, at most one row
// per tendon entry of the record. mode 1 rewrites the record's tendon entries
// and detail entries from the cache, in row order; any other mode puts the
// record's own entries in row order, found by method and standard (an entry
// is made from the cache only for a row the record has none for), so row r
// always stands for tendon entry r - 1. In every mode
// intTendonNum becomes the number of rows filled, the tendon entries after
// them are cleared, and the library's counts of material 4 and material 5
// method 1 rows are recounted. The bond-stress cells take the unit system's
// decimals, limits and values (ApplyUnitToTendonList).
void FillTendonList(grid::SheetModel& sheet, typANCINF& rec, int mode, int unit);

// The bond-stress cells of the listed tendons for the unit system: decimals,
// limits and the value of that system (empty when 0); "－" cells stay.
void ApplyUnitToTendonList(grid::SheetModel& sheet, const typANCINF& rec, int unit);

// Columns 4 to 6 of list row `row` from tendon entry row - 1.
void SetTendonRowButtons(grid::SheetModel& sheet, const typANCINF& rec, int row);

// A bond stress typed into row `row`: the cell's number (0 when empty) goes
// into the cache values of the row's chosen tendon and into sngStrsAdh of
// tendon entry row - 1, both for the unit system.
void StoreBondStress(const grid::SheetModel& sheet, int row, typANCINF& rec, int unit);

// Material 1 methods 6, 9 and 19 need no bond stress between tendon and
// grout: their cell shows "－" and holds no value.
bool TendonNeedsNoBondStress(int code, int meCode);

// The heading texts of the list (two heading rows).
void SetTendonListHeadings(grid::SheetModel& sheet);

} // namespace basAnchor
} // namespace lumo
