#pragma once
// What the tendon registration dialog decides, without a window: the save of
// one steel kind (its master row and its tendon rows), the checks and
// conversions of its grid cells, the plate, nut and load columns, and the
// answer of the tendon picker. The dialog (cdlgS1) keeps its controls in step
// and calls these on the registration state of the library.

#include "platform/grid/sheetmodel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace lumo::registration {

// Tus and Tys of one strand (or strand pair) of the steel kind shown:
// element 0 kgf, element 1 N. The two are entered apart and never converted.
struct StrandLoads {
    std::array<int32_t, 2> tus{};
    std::array<int32_t, 2> tys{};
};

// Saves the steel kind shown: the named rows of the row buffer become its
// tendon rows numbered from 0 in grid order, surplus rows of the buffer's
// range are deleted, and the product's master row gets the steel kind's
// plate and nut numbers and strand loads. The tendon rows go in one
// transaction that is committed only after the master row was written, so a
// failure anywhere leaves both files as they were; the cache row changes and
// the buffer empties only when everything was written. 0 saved, 1 failed
// (the access module's box has been shown).
int16_t SaveSteelKind(int16_t plateNo, int16_t nutNo, const StrandLoads& loads);

// Why a call name of the row buffer cannot be stored (wider than its field,
// or holding characters CP932 lacks), naming its grid row; empty when all
// can.
QString CallNameRefusal();

// Does every grid row have a call name?
bool AllNamed(const grid::SheetModel& grid);

// Empties grid row r and its buffer record (the key stays).
void ClearRow(grid::SheetModel& grid, int r);

// Takes the text of a changed cell into the buffer record of its row. Column 3
// is checked (1 to 999.99); a refused value shows the range message and puts
// the record's value back: false. Loads go into the element of unit only.
bool ApplyCell(grid::SheetModel& grid, int col, int r, int unit);

// Columns 7 to 9 from plate name number n, column 10 from nut number n, for
// the named rows.
void ShowPlate(grid::SheetModel& grid, int n);
void ShowNut(grid::SheetModel& grid, int n);
// Columns 4, 5 (not for material codes 4 and 5) and 11 of the named rows in
// the given unit, with the unit's upper limit on the load cells.
void ShowLoads(grid::SheetModel& grid, int unit);
// The largest load of the unit: 999999 kgf or 9999999 N.
int32_t LargestLoad(int unit);
// "(kgf)" or "(N)".
QString UnitText(int unit);

// Reads the NAME row of the material and product shown into the state:
// 0 read, 1 no row (the record is emptied and keyed), -1 database failure.
int16_t GetName();

// Stores the plate (which 0) or nut (which 1) names of the product shown,
// right-trimmed, in its NAME row; the record in memory takes them only when
// the row was written. 0 saved, 1 failed (box shown).
int16_t SavePlateNutNames(int which, const std::array<QString, 10>& names);

// Checks a strand-load entry: empty passes as 0; otherwise 1 to the largest
// load of the unit, or the range message for item ("引張荷重", "降伏荷重").
std::optional<int32_t> CheckStrandLoad(const QString& item, const QString& text, int unit);

// What the picker answer is built from: the texts of the controls and of the
// chosen grid row A, and the drilling type of the standard shown.
struct PickerChoice {
    QString product;     // cboTendon text
    QString steelKind;   // caption of the chosen option, empty for a single kind
    QString callName;    // cell (2, A)
    QString perimeter;   // cell (3, A)
    bool perimeterHidden = false;
    QString tus;         // cell (4, A)
    QString tys;         // cell (5, A)
    QString sakuF;       // strSakuF of the standard
    int row = 0;         // A
};

// The seven comma-terminated fields of the picker, or nullopt when the
// standard's drilling type is not a whole number from 0 to 4.
std::optional<QString> PickerAnswer(const PickerChoice& choice);

} // namespace lumo::registration
