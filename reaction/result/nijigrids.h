#pragma once
// The standards grid of the secondary-product result window (kinds 6-20),
// without the window: one fill per product from the product tables, the
// product row count that limits the ticks, the standards the automatic
// design's name ticks, and the table row that a tick denotes.
//
// Two layouts. The matrix (PC frame, PUC plate, fit frame): column 1 the
// force step, then per area group g the tick column 2g and the standard
// column 2g + 1; two heading rows, the second holding each group's area.
// The list (every other product): tick, standard, Ta, A.

#include "platform/grid/sheetmodel.h"
#include "reaction/record/haninf.h"
#include "reaction/tables/kikakutables.h"

#include <QPoint>
#include <QString>
#include <QVector>

#include <cstdint>

namespace kovo::result {

inline constexpr uint32_t NijiBlack = 0x000000;
inline constexpr uint32_t NijiRed = 0x0000FF;  // RGB(255, 0, 0) as 0xBBGGRR
inline constexpr uint32_t NijiBlue = 0xFF0000; // RGB(0, 0, 255)

// One row of a product table: column 1 the name, columns 2 to 8 numbers.
struct NijiRow {
    QString Name;
    double c2 = 0, c3 = 0, c4 = 0, c5 = 0;
    double A = 0;  // column 6
    double Ta = 0; // column 7
    double W = 0;  // column 8
};

// Row `row` (from 1) of the table of kind typeHan; an empty row outside the
// table or for the close beam and KKE plate, whose tables hold no rows.
NijiRow NijiTableRow(int16_t typeHan, const KikakuTables& tables, int row);

// False for the kinds that have no table of standards (the close beam and the
// KKE plate, whose products are no longer offered): their result table
// would stand empty.
bool NijiHasProducts(int16_t typeHan);

bool IsNijiMatrix(int16_t typeHan);

// The sub-type list text of the record's product ("クロス" ...); empty for
// the kinds without a list or an index outside it.
QString NijiSubTypeListText(int16_t typeHan, const typHanInf& rec);
// The caption of the product frame: the title (ampersand doubled for the
// caption) and, when the product has a sub-type, " (" + sub-type text + ")".
QString NijiFrameCaption(const typHanInf& rec);

// Colour of the bearing judgement of an area: blue without the bearing
// check; with it, red when HoseiAnchor / A exceeds Siji. An area of 0 or
// less is red without a division.
uint32_t GetSijiColor(const typHanInf& rec, double area);

struct NijiFill {
    int16_t productRows = 0;    // ticks in rows below are refused
    int visibleRows = 25;       // rows shown without scrolling
    bool scrollBar = false;     // vertical scroll bar
    QVector<QPoint> autoTicks;  // (column, row) of boxes the automatic name ticks, in listing order
};

// Fills sheet with the standards of the record's product and sub-type.
// autoName is the automatic design's choice (empty from the calculation
// dialog). The ticks of autoTicks are not set: the caller ticks them as a
// user's ticks.
NijiFill FillNijiGrid(grid::SheetModel& sheet, const typHanInf& rec, const KikakuTables& tables,
                      const QString& autoName);

// The table row (from 1) that the tick at (col, row) denotes; 0 for a kind
// outside 6-20.
int NijiSelectedTableRow(const typHanInf& rec, int col, int row);

} // namespace kovo::result
