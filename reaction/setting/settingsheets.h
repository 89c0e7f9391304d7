#pragma once
// What the settings dialog's sheets store: the cell map of the partial
// safety factors, and the back-fill price sheet rebuilt into new lists.

#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/datauragome.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace kovo::setting {

// One factor of CDataGammaKeisuu: which one and its index.
struct FactorRef {
    enum Kind { C, S, b, a, f, i };
    Kind kind;
    int16_t index;
    bool operator==(const FactorRef&) const = default;
};

// The factor an edit of cell (col, row) of the safety-factor sheet stores:
// column 1 C, 2 S(1), 3 and 4 b(row), 5 a, 6 f, 7 i, index 2 in row 5, else
// 1; none outside columns 1-7.
std::optional<FactorRef> FactorOfCell(int col, int row);
// The cells that show a factor, with the factor each shows.
const std::vector<std::pair<std::pair<int, int>, FactorRef>>& FactorCells();

float ReadFactor(const CDataGammaKeisuu& gamma, FactorRef ref);
void StoreFactor(CDataGammaKeisuu& gamma, FactorRef ref, float value);

// The texts of the back-fill price sheet: the mean mortar thickness (column 1
// of row 4) and, per class 1-5 (columns 3-7), size (row 2), price (row 4) and
// daily output (row 5).
struct UragomeSheetTexts {
    QString mortarH;
    std::array<QString, 5> size;
    std::array<QString, 5> price;
    std::array<QString, 5> day;
};

// Sets three new lists (never the old ones, which the container may still
// share) and the mortar thickness from the sheet's texts; an empty text
// gives the unset marker of its list.
void StoreUragomeSheet(CDataUragome& uragome, const UragomeSheetTexts& texts);

// The texts the sheet shows for the object (unset entries empty).
UragomeSheetTexts UragomeSheetOf(const CDataUragome& uragome);

} // namespace kovo::setting
