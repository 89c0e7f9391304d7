#pragma once
// What the reinforcement control of the calculation dialogs shows and stores:
// the bar-size lists (a stored row number i shows list position i - 1), the
// cells of the count and spacing grids read back into the section objects,
// the section sketch and the caption of the stirrup switch.

#include <QString>

#include <cstdint>

namespace kovo {

namespace inputview {

// The list position of a stored bar-size row; -1 (nothing selected) when the
// row is unset or outside a list of count names.
int ListPositionOf(int16_t index, int count);
// The row stored for a list position; the unset marker when none is chosen.
int16_t IndexOfListPosition(int position);

// A cell of the main-bar count: 0, 1 or an empty cell empties the cell and
// gives the unset marker; any other number passes the cell check.
struct CellValue {
    bool keep = false;   // the cell keeps its text; otherwise it is emptied
    double value = 0;    // what is stored
};
CellValue MaxNumFromCell(const QString& text);
// The count and spacing cells: a cell that is empty, not a number or 0 fails,
// is emptied and gives the Integer unset marker; otherwise the cell's number
// as a whole number.
CellValue WholeFromCell(const QString& text);
// The rounding cell: as WholeFromCell, but the number stays as typed and a
// failing cell gives the Single unset marker.
CellValue MarumeFromCell(const QString& text);
// The cover and spacing boxes: an empty box or "0" gives the Single unset
// marker, anything else the box's value.
float MinSizeFromBox(const QString& text, double value);

// The section sketch 1..4: single or double bars (Type_Haikin), without or
// with a stirrup.
int SectionPicture(bool stirrups, int16_t typeHaikin);

// The stirrup switch: slope frames (kinds 0 and 1) designed by limit states
// place stirrups, every other design checks where they are needed.
QString StirrupCaption(int16_t typeHan, int16_t wakuCalcType);

} // namespace inputview

} // namespace kovo
