#pragma once
// What each value of the unit-price file may hold, declared once here: the
// unit-price editor's price cells and the material-information editor's
// cells are set up from these declarations, and the file's reader and the
// conversions of older files hold every stored value to them, so that a file
// carries no value an editor could not have written.
//
// Unit prices are whole yen, 0 to 9999999 (-9999999: not set), whichever
// page shows them. The plate sizes of the back-fill prices are kept as the
// names of the back-fill standards: whole centimetres 1 to 9999, or empty.
// The material information takes the range and decimals of the cell of the
// material-information editor that shows the value (zaiinfopages.h); a
// value no cell shows is passed through.

#include "cost/files/priceinfo.h"
#include "cost/rates/ratelimits.h"

#include "platform/grid/gridlimits.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qost::pricelimits {

// Columns col1..col2 of unit prices.
grid::ColumnLimit PriceBlock(int col1, int col2);
// Columns col1..col2 of back-fill plate sizes.
grid::ColumnLimit PlateSizeBlock(int col1, int col2);

// The range as a refusal states it, worded as for the labour-rate file.
using rates::RangeText;

// One stored value of the material information held to a cell.
struct ZaiValueCell {
    QString where;          // editor page, grid, item and standard, as a refusal names them
    std::size_t row;        // ZaiInfo row
    int value;              // value 1..20 of the row
    double minimum, maximum;
    int decimals;
    bool list; // a list's entry: only whole numbers name one
};
// A value of the delivered unit-price file outside the declaration of the
// cell that shows it: taken only for that material, that value of its
// material-wide row (stdd 0) or of its standard stdd, with that very text.
struct DeliveredZaiValue {
    int16_t mtCode;
    int16_t stdd1, stdd2; // 0, 0 for the material-wide row
    int value;
    const char* text;
};
const std::vector<DeliveredZaiValue>& DeliveredZaiValues();

// Every value of the material information that a cell of the editor shows
// (the per-standard rows as far as the file holds them).
std::vector<ZaiValueCell> ZaiValueCells(const PriceTables& tables);

// Why the tables cannot be taken: each stored value outside its declaration
// (a value that is no finite number included), named by editor, page or
// material, item, standard, value and range; empty when every value fits.
// Values that are not set are taken; more decimals than a cell shows are
// judged at the cell's decimals, the range on the value as stored.
QStringList PriceRefusals(const PriceTables& tables, bool firstOnly = false);
QString PriceRefusal(const PriceTables& tables);

} // namespace qost::pricelimits
