#include "anchor/criteria/bondtables.h"

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/criteriaentry.h"
#include "anchor/criteria/storedranges.h"

#include <QStringList>

namespace lumo::criteria {

BondCopies TakeBondCopies(const CriteriaValues& kept)
{
    BondCopies c;
    c.sk00 = kept.pusrSK00;
    c.sk01 = kept.pusrSK01;
    c.sk4 = kept.pusrSK4;
    c.sk02 = kept.pusrSK02;
    c.sk03 = kept.pusrSK03;
    c.sk09 = kept.pusrSK09;
    basAncIni::ReadSK06(c.sk06);
    basAncIni::ReadSK07(c.sk07);
    basAncIni::ReadSK08(c.sk08);
    return c;
}

int BondGridPage(BondGrid grid)
{
    switch (grid) {
    case BondGrid::Spr0: return 0;
    case BondGrid::Spr10:
    case BondGrid::Spr11: return 1;
    case BondGrid::Spr2: return 2;
    case BondGrid::SprdQSA: return 3;
    case BondGrid::Spr3: return 4;
    case BondGrid::Spr6: return 5;
    case BondGrid::Spr7: return 6;
    case BondGrid::Spr8: return 7;
    }
    return -1;
}

bool BondGridIsSIOnly(BondGrid grid)
{
    return grid == BondGrid::Spr7 || grid == BondGrid::Spr8;
}

std::vector<BondCell> BondCells(BondCopies& c, int u)
{
    const size_t U = u == 1 ? 1 : 0;
    std::vector<BondCell> cells;
    auto add = [&](BondGrid g, int col, int row, float& m) { cells.push_back({g, col, row, &m}); };
    for (int g = 0; g < 4; ++g)
        for (int r = 2; r <= 5; ++r)
            add(BondGrid::Spr0, 3 + g, r, c.sk00.sngTauB[U][size_t(g)][size_t(r - 2)]);
    for (int g = 0; g < 4; ++g)
        add(BondGrid::Spr10, 3 + g, 2, c.sk01.sngTauB[size_t(g)][0][U]);
    for (int g = 0; g < 4; ++g)
        add(BondGrid::Spr11, 2 + g, 3, c.sk4.sngTauB[U][size_t(g)]);
    for (int k = 0; k < 3; ++k)
        add(BondGrid::Spr2, 2 + k, 2, c.sk02.sngTauB[size_t(k)][U]);
    for (int g = 0; g < 5; ++g)
        add(BondGrid::SprdQSA, 2 + g, 2, c.sk09.sngTauB[U][size_t(g)]);
    for (int g = 0; g < 5; ++g)
        add(BondGrid::Spr3, 2 + g, 2, c.sk03.sngTauB[U][size_t(g)]);
    for (int s = 0; s < 3; ++s)
        for (int r = 0; r < 2; ++r)
            add(BondGrid::Spr6, 2 + s, 2 + r, c.sk06.sngTauB[U][size_t(s)][size_t(r)]);
    add(BondGrid::Spr7, 1, 1, c.sk07.sngTauB[0]);
    add(BondGrid::Spr7, 1, 2, c.sk07.sngTauB[1]);
    add(BondGrid::Spr8, 1, 1, c.sk08.sngTauB);
    return cells;
}

float* BondCellMember(BondCopies& copies, int u, BondGrid grid, int col, int row)
{
    if (BondGridIsSIOnly(grid))
        col = 1;
    for (const BondCell& cell : BondCells(copies, u))
        if (cell.grid == grid && cell.col == col && cell.row == row)
            return cell.member;
    return nullptr;
}

BondCellLook BondLookFor(BondGrid grid, int u)
{
    BondCellLook look;
    const int unit = BondGridIsSIOnly(grid) ? 1 : u;
    // Every bond cell of a unit system has the range of SK_00's entries.
    const StoredNumber& e = storedNumber("SK_00.ini", unit == 0 ? "仮設" : "仮設SI", "PC");
    look.decimals = unit == 0 ? 1 : 2;
    look.min = editorMinimum(e);
    look.max = editorMaximum(e);
    look.unitLabel = StressUnitLabel(unit);
    return look;
}

QString KindLines(const QString* lines, int count)
{
    QStringList kept;
    for (int i = 0; i < count; ++i) {
        if (lines[i].trimmed().isEmpty())
            break;
        kept << lines[i];
    }
    return kept.join(QLatin1Char('\n'));
}

bool SaveBondTables(const BondCopies& c, CriteriaValues& kept)
{
    bool all = true;
    all &= SaveCriteria(&basAncIni::WriteSK00, c.sk00, kept.pusrSK00);
    all &= SaveCriteria(&basAncIni::WriteSK01, c.sk01, kept.pusrSK01);
    all &= SaveCriteria(&basAncIni::WriteSK4, c.sk4, kept.pusrSK4);
    all &= SaveCriteria(&basAncIni::WriteSK02, c.sk02, kept.pusrSK02);
    all &= SaveCriteria(&basAncIni::WriteSK03, c.sk03, kept.pusrSK03);
    all &= SaveCriteria(&basAncIni::WriteSK06, c.sk06, kept.pusrSK06);
    all &= SaveCriteria(&basAncIni::WriteSK07, c.sk07, kept.pusrSK07);
    all &= SaveCriteria(&basAncIni::WriteSK08, c.sk08, kept.pusrSK08);
    all &= SaveCriteria(&basAncIni::WriteSK09, c.sk09, kept.pusrSK09);
    return all;
}

} // namespace lumo::criteria
