#pragma once
// The one check every text a user gives a grid cell goes through, typed into
// its editor or pasted: the cell's own type and limits decide what it keeps.
// A number cell keeps a plain decimal number within its limits and with no
// more decimals than it keeps (full-width digits, sign and point, as a Japanese input method
// gives them, count as their ASCII forms); text that is not such a number
// (letters, exponents, "nan", "inf", a number beyond the cell's range) is
// refused. A check cell keeps "1" or nothing. Edit cells keep any text the
// data files can hold (CP932) within the cell's byte width and length.
// Static, button and locked cells take nothing.

#include "grid/sheetcell.h"

#include <QString>

#include <optional>

namespace grid {

struct CellInput {
    bool accepted = false;
    QString text;   // what the cell keeps, when accepted
    QString reason; // why not, when refused: the tail of a Japanese message
};

// The text of a number shown with the cell's decimals ("0.000" for three).
QString numberText(double value, int decimals);

// Full-width digits, sign, point and blank as their ASCII forms (the minus
// sign U+2212 and the full-width hyphen-minus become "-"); one character for
// one, so positions in the text stay.
QString halfWidthNumber(const QString& text);

// The number a plain decimal text holds, full-width characters taken as
// their ASCII forms and blanks around ignored; none for anything else
// (empty text, letters, exponents, "nan", "inf", a number beyond the Double
// range).
std::optional<double> plainNumber(const QString& text);

// What the cell makes of the text the user gives it.
CellInput acceptCellInput(const SheetCell& cell, const QString& text);

// The text as a message quotes it: cut short when long.
QString quotedInput(const QString& text);

// The words of every refused input, in a grid cell or a number box: the item
// named, the text quoted, then why ("item に「text」は入力できません。" CR reason).
QString refusedInputText(const QString& item, const QString& text, const QString& reason);

// Why a number outside the limits is refused: "lowest～highestの範囲で入力してください。"
QString rangeReason(const QString& lowest, const QString& highest);

// Why a number with more decimals than the cell keeps is refused:
// "lowest～highestの範囲の整数で入力してください。", or with decimals
// "…の範囲で、小数点以下 n 桁までで入力してください。"
QString decimalsReason(const QString& lowest, const QString& highest, int decimals);

// How many decimals a plain number text gives, trailing zeros not counted
// ("12.50" gives 1, "12.0" none).
int givenDecimals(const QString& text);

} // namespace grid
