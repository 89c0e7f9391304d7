#pragma once
// The allowable bond stress tables as their dialog shows them: one page per
// association or method, the value cells of each page's grids bound to the
// members of working copies of the criteria records, and the save that
// writes every file and takes each copy over only when its file was written.

#include "anchor/criteria/criteriarecords.h"

#include <QString>

#include <vector>

namespace lumo::criteria {

// The working copies of the dialog.
struct BondCopies {
    typSK00 sk00;
    typSK01 sk01;
    typSK4 sk4;
    typSK02 sk02;
    typSK09 sk09;
    typSK03 sk03;
    typSK06 sk06;
    typSK07 sk07;
    typSK08 sk08;
};

// Copies of the kept records; SK_06 to SK_08 are read afresh from their files.
BondCopies TakeBondCopies(const CriteriaValues& kept);

// The grids of the pages, in page order: 0 SK_00, 1 SK_01 (upper) and SK_4
// (lower), 2 SK_02, 3 SK_09, 4 SK_03, 5 SK_06, 6 SK_07, 7 SK_08.
enum class BondGrid { Spr0, Spr10, Spr11, Spr2, SprdQSA, Spr3, Spr6, Spr7, Spr8 };
inline constexpr int BondGridCount = 9;
int BondGridPage(BondGrid grid);
// SK_07 and SK_08 hold N/mm2 only, shown whatever the unit system.
bool BondGridIsSIOnly(BondGrid grid);

// One value cell: its grid, column and row, and the member it shows.
struct BondCell {
    BondGrid grid;
    int col = 0;
    int row = 0;
    float* member = nullptr;
};
// The value cells of every grid for unit index u (0 gravitational, 1 SI).
std::vector<BondCell> BondCells(BondCopies& copies, int u);
// The member of one cell; nullptr for a cell that is not a value cell. The
// grids of SK_07 and SK_08 take column 1 whatever column is named; SK_08 row 1
// only.
float* BondCellMember(BondCopies& copies, int u, BondGrid grid, int col, int row);

// The look of the value cells for unit index u: N/mm2 with two decimals from
// 0.01 to 9.999, kgf/cm2 with one decimal from 0.1 to 99.9.
struct BondCellLook {
    int decimals = 2;
    double min = 0.01;
    double max = 9.999;
    QString unitLabel;
};
BondCellLook BondLookFor(BondGrid grid, int u);

// A text of several lines: a kind name's lines joined by line feeds, ended
// before the first blank line.
QString KindLines(const QString* lines, int count);

// Writes SK_00, SK_01, SK_4, SK_02, SK_03, SK_06, SK_07, SK_08 and SK_09 in
// this order; each kept record takes its copy only when its file was
// written, and the later files are written after a failure all the same.
// True when every file was written.
bool SaveBondTables(const BondCopies& copies, CriteriaValues& kept);

} // namespace lumo::criteria
